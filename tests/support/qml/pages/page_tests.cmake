# ksm_add_page_qml_test(<name> SOURCE <driver.cpp> [DEFINITIONS <definition>...] [SCREENSHOTS]
#                       [PER_DOCUMENT] [PARTS <n>] [ROW_PARTS])
# A Qt Quick test of the program's pages: the driver with the program's resources, given the
# calling area's folder for its test documents, against the catalogue and the substitute server.
# SCREENSHOTS: the documents may save shots under screenshots/<area>.
# PER_DOCUMENT: a ctest test for each tst_<doc>.qml, <name> with _<doc> before its _qml, so that
# each stays well inside its time limit on a loaded machine.
# PARTS <n>: the test functions of the area's one document and its one TestCase dealt out over n
# ctest tests, <name> with _<part> before its _qml, for the same reason. With PER_DOCUMENT, each
# document's functions are dealt out so, the part after the document's name.
# DOCUMENT_PARTS <doc>:<n>...: with PER_DOCUMENT, only the named documents (without tst_ and .qml)
# are dealt out so, each over its own n.
# ROW_PARTS: the area's one document holds one TestCase with one data-driven test function whose
# rows are tagged "part 1" to "part <n>", each a share of a long list, with <n> given in the
# document as "rowParts: <n>"; each row is a ctest test of its own, <name> with _<part> before
# its _qml.

# Adds ctest tests for <doc>'s test functions dealt out over at most <parts> parts (never one
# without a function, which would run the whole document), <test> with _<part> before its _qml;
# the further arguments go to ksm_test_properties (FIXTURES, ENV).
function(ksm_add_page_qml_parts target test doc parts)
  # The parts name the document's cases: a case added or renamed deals them out anew.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${doc})
  file(STRINGS ${doc} case_name REGEX "^ *name: \"[A-Za-z0-9_]+\" *$")
  list(LENGTH case_name names)
  if(NOT names EQUAL 1)
    message(FATAL_ERROR "${test} PARTS: ${doc} must hold one TestCase name, not ${names}")
  endif()
  string(REGEX REPLACE ".*\"([A-Za-z0-9_]+)\".*" "\\1" case_name "${case_name}")
  file(STRINGS ${doc} functions REGEX "^ *function test_[A-Za-z0-9_]*\\(")
  list(FILTER functions EXCLUDE REGEX "_data\\(")
  list(LENGTH functions count)
  if(count EQUAL 0)
    message(FATAL_ERROR "${test} PARTS: ${doc} holds no test function")
  elseif(count LESS parts)
    set(parts ${count})
  endif()
  set(index 0)
  foreach(line ${functions})
    string(REGEX REPLACE "^ *function (test_[A-Za-z0-9_]*)\\(.*" "\\1" function "${line}")
    math(EXPR part "${index} % ${parts} + 1")
    list(APPEND part_${part} "${case_name}::${function}")
    math(EXPR index "${index} + 1")
  endforeach()
  foreach(part RANGE 1 ${parts})
    string(REGEX REPLACE "_qml$" "_${part}_qml" part_test ${test})
    add_test(NAME ${part_test} COMMAND ${KSM_ISOLATED} $<TARGET_FILE:${target}> -input ${doc} ${part_${part}})
    ksm_test_properties(${part_test} LABELS qml ${ARGN})
  endforeach()
endfunction()

# Adds a ctest test for each row "part 1" to "part <n>" of <doc>'s one data-driven function.
function(ksm_add_page_qml_row_parts target test doc)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${doc})
  file(STRINGS ${doc} parts REGEX "rowParts: [0-9]+")
  if(NOT parts)
    message(FATAL_ERROR "${test} ROW_PARTS: ${doc} names no \"rowParts: <n>\"")
  endif()
  string(REGEX REPLACE ".*rowParts: ([0-9]+).*" "\\1" parts "${parts}")
  file(STRINGS ${doc} case_name REGEX "^ *name: \"[A-Za-z0-9_]+\" *$")
  file(STRINGS ${doc} functions REGEX "^ *function test_[A-Za-z0-9_]*\\(")
  list(FILTER functions EXCLUDE REGEX "_data\\(")
  list(LENGTH case_name names)
  list(LENGTH functions count)
  if(NOT names EQUAL 1 OR NOT count EQUAL 1)
    message(FATAL_ERROR "${test} ROW_PARTS: ${doc} must hold one TestCase name and one test function")
  endif()
  string(REGEX REPLACE ".*\"([A-Za-z0-9_]+)\".*" "\\1" case_name "${case_name}")
  string(REGEX REPLACE "^ *function (test_[A-Za-z0-9_]*)\\(.*" "\\1" function "${functions}")
  foreach(part RANGE 1 ${parts})
    string(REGEX REPLACE "_qml$" "_${part}_qml" part_test ${test})
    add_test(NAME ${part_test} COMMAND ${KSM_ISOLATED} $<TARGET_FILE:${target}> -input ${doc}
                                       "${case_name}::${function}:part ${part}")
    ksm_test_properties(${part_test} LABELS qml FIXTURES catalogue sim_server ${ARGN})
  endforeach()
endfunction()

function(ksm_add_page_qml_test name)
  cmake_parse_arguments(ARG "SCREENSHOTS;PER_DOCUMENT;ROW_PARTS" "SOURCE;PARTS" "DEFINITIONS;DOCUMENT_PARTS" ${ARGN})
  add_executable(${name} ${ARG_SOURCE} $<TARGET_OBJECTS:common_gui_res> $<TARGET_OBJECTS:ksm_qml_res>)
  target_compile_options(${name} PRIVATE ${KSM_WARNINGS})
  target_compile_definitions(${name} PRIVATE QUICK_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
                             ${ARG_DEFINITIONS})
  target_link_libraries(${name} PRIVATE ksm_qml_page_test_support Qt5::QuickTest Qt5::Quick Qt5::Qml
                        Qt5::Widgets)
  add_dependencies(${name} ksm_gui_rc)
  set(env "")
  if(ARG_SCREENSHOTS)
    get_filename_component(area ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    set(env ENV "KSM_SCREENSHOT_DIR=${CMAKE_BINARY_DIR}/screenshots/${area}")
  endif()
  if(ARG_ROW_PARTS)
    file(GLOB doc CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.qml)
    ksm_add_page_qml_row_parts(${name} ${name} ${doc} ${env})
    return()
  endif()
  if(ARG_PARTS AND NOT ARG_PER_DOCUMENT)
    file(GLOB doc CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.qml)
    ksm_add_page_qml_parts(${name} ${name} ${doc} ${ARG_PARTS} FIXTURES catalogue sim_server ${env})
    return()
  endif()
  if(NOT ARG_PER_DOCUMENT)
    add_test(NAME ${name} COMMAND ${KSM_ISOLATED} $<TARGET_FILE:${name}> -input ${CMAKE_CURRENT_SOURCE_DIR})
    ksm_test_properties(${name} LABELS qml FIXTURES catalogue sim_server ${env})
    return()
  endif()
  if(NOT ARG_PARTS AND NOT ARG_DOCUMENT_PARTS)
    ksm_add_qml_document_tests(${name} LABELS qml FIXTURES catalogue sim_server ${env})
    return()
  endif()
  file(GLOB docs RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.qml)
  foreach(doc ${docs})
    string(REGEX REPLACE "^tst_(.*)\\.qml$" "\\1" part ${doc})
    string(REGEX REPLACE "_qml$" "_${part}_qml" test ${name})
    set(parts ${ARG_PARTS})
    set(named ${ARG_DOCUMENT_PARTS})
    list(FILTER named INCLUDE REGEX "^${part}:")
    if(named)
      string(REGEX REPLACE "^.*:" "" parts "${named}")
    endif()
    if(parts)
      ksm_add_page_qml_parts(${name} ${test} ${CMAKE_CURRENT_SOURCE_DIR}/${doc} ${parts}
                             FIXTURES catalogue sim_server ${env})
    else()
      add_test(NAME ${test} COMMAND ${KSM_ISOLATED} $<TARGET_FILE:${name}> -input ${CMAKE_CURRENT_SOURCE_DIR}/${doc})
      ksm_test_properties(${test} LABELS qml FIXTURES catalogue sim_server ${env})
    endif()
  endforeach()
endfunction()

# ksm_add_qml_document_tests(<target> <ksm_test_properties arguments>...)
# A ctest test running <target> on each tst_<doc>.qml of the calling folder, named <target> with
# _<doc> before its _qml, so that each stays well inside its time limit on a loaded machine.
function(ksm_add_qml_document_tests target)
  file(GLOB docs RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.qml)
  foreach(doc ${docs})
    string(REGEX REPLACE "^tst_(.*)\\.qml$" "\\1" part ${doc})
    string(REGEX REPLACE "_qml$" "_${part}_qml" test ${target})
    add_test(NAME ${test}
             COMMAND ${KSM_ISOLATED} $<TARGET_FILE:${target}> -input ${CMAKE_CURRENT_SOURCE_DIR}/${doc})
    ksm_test_properties(${test} ${ARGN})
  endforeach()
endfunction()
