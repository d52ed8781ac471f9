# ksm_add_page_qml_test(<name> SOURCE <driver.cpp> [DEFINITIONS <definition>...] [SCREENSHOTS]
#                       [PER_DOCUMENT])
# A Qt Quick test of the program's pages: the driver with the program's resources, given the
# calling area's folder for its test documents, against the catalogue and the substitute server.
# SCREENSHOTS: the documents may save shots under screenshots/<area>.
# PER_DOCUMENT: a ctest test for each tst_<doc>.qml, <name> with _<doc> before its _qml, so that
# each stays well inside its time limit on a loaded machine.
# PARTS <n>: the test functions of the area's one document and its one TestCase dealt out over n
# ctest tests, <name> with _<part> before its _qml, for the same reason.
function(ksm_add_page_qml_test name)
  cmake_parse_arguments(ARG "SCREENSHOTS;PER_DOCUMENT" "SOURCE;PARTS" "DEFINITIONS" ${ARGN})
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
  if(ARG_PARTS)
    file(GLOB doc CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.qml)
    # The parts name the document's cases: a case added or renamed deals them out anew.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${doc})
    file(STRINGS ${doc} case_name REGEX "^ *name: \"[A-Za-z0-9_]+\" *$")
    list(LENGTH case_name names)
    if(NOT names EQUAL 1)
      message(FATAL_ERROR "${name} PARTS: ${doc} must hold one TestCase name, not ${names}")
    endif()
    string(REGEX REPLACE ".*\"([A-Za-z0-9_]+)\".*" "\\1" case_name "${case_name}")
    file(STRINGS ${doc} functions REGEX "^ *function test_[A-Za-z0-9_]*\\(")
    set(index 0)
    foreach(line ${functions})
      string(REGEX REPLACE "^ *function (test_[A-Za-z0-9_]*)\\(.*" "\\1" function "${line}")
      if(NOT function MATCHES "_data$")
        math(EXPR part "${index} % ${ARG_PARTS} + 1")
        list(APPEND part_${part} "${case_name}::${function}")
        math(EXPR index "${index} + 1")
      endif()
    endforeach()
    foreach(part RANGE 1 ${ARG_PARTS})
      string(REGEX REPLACE "_qml$" "_${part}_qml" test ${name})
      add_test(NAME ${test} COMMAND ${KSM_ISOLATED} $<TARGET_FILE:${name}> -input ${doc} ${part_${part}})
      ksm_test_properties(${test} LABELS qml FIXTURES catalogue sim_server ${env})
    endforeach()
    return()
  endif()
  if(NOT ARG_PER_DOCUMENT)
    add_test(NAME ${name} COMMAND ${KSM_ISOLATED} $<TARGET_FILE:${name}> -input ${CMAKE_CURRENT_SOURCE_DIR})
    ksm_test_properties(${name} LABELS qml FIXTURES catalogue sim_server ${env})
    return()
  endif()
  file(GLOB docs RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.qml)
  foreach(doc ${docs})
    string(REGEX REPLACE "^tst_(.*)\\.qml$" "\\1" part ${doc})
    string(REGEX REPLACE "_qml$" "_${part}_qml" test ${name})
    add_test(NAME ${test}
             COMMAND ${KSM_ISOLATED} $<TARGET_FILE:${name}> -input ${CMAKE_CURRENT_SOURCE_DIR}/${doc})
    ksm_test_properties(${test} LABELS qml FIXTURES catalogue sim_server ${env})
  endforeach()
endfunction()
