# Project-wide helpers: libraries built from a folder, resources made from a folder, tests.
include(${CMAKE_CURRENT_LIST_DIR}/WriteIfChanged.cmake)

set(KSM_WARNINGS -Wall -Wextra)

# ksm_add_library(<name> DIR <folder> [DEPS <targets>...])
# A static library from every C/C++ source of one folder (not its subfolders).
function(ksm_add_library name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS;EXTRA;EXCLUDE" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS
       ${ARG_DIR}/*.cpp ${ARG_DIR}/*.cc ${ARG_DIR}/*.c ${ARG_DIR}/*.h ${ARG_DIR}/*.hpp)
  foreach(ex ${ARG_EXCLUDE})
    list(REMOVE_ITEM srcs ${ARG_DIR}/${ex})
  endforeach()
  set(compiled ${srcs})
  list(FILTER compiled INCLUDE REGEX "\\.(cpp|cc|c)$")
  if(compiled OR ARG_EXTRA)
    add_library(${name} STATIC ${srcs} ${ARG_EXTRA})
    target_include_directories(${name} PUBLIC ${ARG_DIR})
    target_compile_options(${name} PRIVATE ${KSM_WARNINGS})
    if(ARG_DEPS)
      target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    endif()
  else()
    # Header-only (or not yet written) folder: keep the name usable by dependants.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${ARG_DIR})
    if(ARG_DEPS)
      target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    endif()
  endif()
endfunction()

# ksm_add_qrc(<target> PREFIX <prefix> DIR <folder> [SUBDIRS <sub>...] [COMPILED])
# An object library holding a resource file generated from every file of the given
# subfolders, so a new QML document or image needs no hand-kept list.
function(ksm_add_qrc target)
  cmake_parse_arguments(ARG "COMPILED" "PREFIX;DIR" "SUBDIRS" ${ARGN})
  set(entries "")
  foreach(sub ${ARG_SUBDIRS})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${ARG_DIR} ${ARG_DIR}/${sub}/*)
    list(SORT files)
    foreach(f ${files})
      if(NOT f MATCHES "(~|\\.orig|\\.swp|CMakeLists\\.txt)$")
        string(APPEND entries "    <file alias=\"${f}\">${ARG_DIR}/${f}</file>\n")
      endif()
    endforeach()
  endforeach()
  set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${target}.qrc)
  set(content "<RCC>\n  <qresource prefix=\"${ARG_PREFIX}\">\n${entries}  </qresource>\n</RCC>\n")
  ksm_write_if_changed(${qrc} "${content}")
  # COMPILED: the QML and JavaScript compiled ahead of time when the Qt Quick compiler is
  # installed, so a start-up with an empty cache does not compile the shell's documents. The
  # compiler names its loader after the build folder only: each resource gets a folder of its own.
  if(ARG_COMPILED AND COMMAND qtquick_compiler_add_resources)
    set(CMAKE_CURRENT_BINARY_DIR ${CMAKE_CURRENT_BINARY_DIR}/${target})
    file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    # Qt's macro writes the filtered resource file on every configure, which rebuilt the resource
    # and relinked the programs each time a script configured the build (and broke a demo that
    # started one of them meanwhile). The old file, time stamp and all, goes back when unchanged.
    set(filtered ${CMAKE_CURRENT_BINARY_DIR}/${target}_qmlcache.qrc)
    set(kept ${CMAKE_CURRENT_BINARY_DIR}/kept)
    if(EXISTS ${filtered})
      file(COPY ${filtered} DESTINATION ${kept})
    endif()
    qtquick_compiler_add_resources(sources ${qrc})
    if(EXISTS ${kept}/${target}_qmlcache.qrc)
      file(READ ${filtered} now)
      file(READ ${kept}/${target}_qmlcache.qrc before)
      if(now STREQUAL before)
        file(COPY ${kept}/${target}_qmlcache.qrc DESTINATION ${CMAKE_CURRENT_BINARY_DIR})
      endif()
      file(REMOVE ${kept}/${target}_qmlcache.qrc)
    endif()
    add_library(${target} OBJECT ${sources})
  else()
    add_library(${target} OBJECT ${qrc})
  endif()
  target_link_libraries(${target} PRIVATE Qt5::Core)
endfunction()

# ksm_add_system_qml_cache(<target> MODULE <folder under the Qt QML folder>)
# An object library holding the installed documents of a Qt QML module compiled ahead of time,
# with a loader that uses them only while the installed files are unchanged. Without it an empty
# cache (a first start) compiles every one of them at run time. Empty when the tool is missing.
function(ksm_add_system_qml_cache target)
  cmake_parse_arguments(ARG "" "MODULE" "" ${ARGN})
  get_target_property(qmake Qt5::qmake IMPORTED_LOCATION)
  execute_process(COMMAND ${qmake} -query QT_INSTALL_QML OUTPUT_VARIABLE qml_dir
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  get_filename_component(qt_bin ${qmake} DIRECTORY)
  find_program(KSM_QMLCACHEGEN qmlcachegen HINTS ${qt_bin})
  file(GLOB docs ${qml_dir}/${ARG_MODULE}/*.qml)
  list(SORT docs)
  if(NOT KSM_QMLCACHEGEN OR NOT docs)
    add_library(${target} INTERFACE)
    return()
  endif()
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target})
  set(outputs ${out}/system_qml_loader.cpp)
  foreach(doc ${docs})
    get_filename_component(name ${doc} NAME_WE)
    list(APPEND outputs ${out}/${name}_qml.cpp)
  endforeach()
  set(script ${PROJECT_SOURCE_DIR}/cmake/SystemQmlCache.cmake)
  add_custom_command(OUTPUT ${outputs}
                     COMMAND ${CMAKE_COMMAND} -DQMLCACHEGEN=${KSM_QMLCACHEGEN} -DOUT=${out}
                             "-DDOCS=${docs}" -P ${script}
                     DEPENDS ${docs} ${script} ${PROJECT_SOURCE_DIR}/cmake/WriteIfChanged.cmake
                     COMMENT "Compiling the QML of ${ARG_MODULE} ahead of time" VERBATIM)
  add_library(${target} OBJECT ${outputs})
  target_link_libraries(${target} PRIVATE Qt5::Core Qt5::Qml)
endfunction()

# ksm_add_test(<name> SOURCES <files>... [LIBS <targets>...] [LABELS <labels>...]
#              [FIXTURES <fixtures>...] [ARGS <args>...] [SHARDS <n>])
# A GoogleTest program run in an isolated HOME and installation root. SHARDS: the program's cases
# dealt out over n ctest tests <name>_1 ... <name>_n (GoogleTest's own sharding), so that a
# program of many cases stays well inside its time limit on a loaded machine.
function(ksm_add_test name)
  cmake_parse_arguments(ARG "NO_GTEST_MAIN" "SHARDS" "SOURCES;LIBS;LABELS;FIXTURES;ARGS;ENV" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${KSM_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} ksm_test_support GTest::gtest GTest::gmock)
  if(NOT ARG_NO_GTEST_MAIN)
    target_link_libraries(${name} PRIVATE ksm_test_main)
  endif()
  if(NOT ARG_SHARDS)
    add_test(NAME ${name}
             COMMAND ${KSM_ISOLATED} $<TARGET_FILE:${name}> ${ARG_ARGS}
             WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    ksm_test_properties(${name} ${ARGN})
    return()
  endif()
  foreach(shard RANGE 1 ${ARG_SHARDS})
    math(EXPR index "${shard} - 1")
    add_test(NAME ${name}_${shard}
             COMMAND ${KSM_ISOLATED} $<TARGET_FILE:${name}> ${ARG_ARGS}
             WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    ksm_test_properties(${name}_${shard} ${ARGN} ENV GTEST_TOTAL_SHARDS=${ARG_SHARDS}
                        GTEST_SHARD_INDEX=${index})
  endforeach()
endfunction()

# ksm_add_script_test(<name> COMMAND <cmd>... [LABELS ...] [FIXTURES ...])
function(ksm_add_script_test name)
  cmake_parse_arguments(ARG "" "" "COMMAND;LABELS;FIXTURES;ENV" ${ARGN})
  add_test(NAME ${name} COMMAND ${KSM_ISOLATED} ${ARG_COMMAND}
           WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  ksm_test_properties(${name} ${ARGN})
endfunction()

function(ksm_test_properties name)
  cmake_parse_arguments(ARG "NO_GTEST_MAIN" "SHARDS" "SOURCES;LIBS;LABELS;FIXTURES;ARGS;ENV;COMMAND" ${ARGN})
  if(ARG_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
  endif()
  if(ARG_FIXTURES)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED "${ARG_FIXTURES}")
  endif()
  set(env "KSM_SOURCE_DIR=${PROJECT_SOURCE_DIR};KSM_BINARY_DIR=${PROJECT_BINARY_DIR};KSM_TEST_STATE=${KSM_TEST_STATE}")
  # The fixtures ctest sets up for the test: their absence then fails it (tests/support/test_paths.h).
  if(ARG_FIXTURES)
    string(REPLACE ";" "," fixtures "${ARG_FIXTURES}")
    list(APPEND env "KSM_FIXTURES=${fixtures}")
  endif()
  if(ARG_ENV)
    list(APPEND env ${ARG_ENV})
  endif()
  # A sanitizer build runs every test several times slower (the QML tests most of all).
  set(timeout 300)
  if(ksm_sanitize)
    set(timeout 900)
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT ${timeout})
endfunction()
