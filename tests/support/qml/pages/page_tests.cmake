# ksm_add_page_qml_test(<name> SOURCE <driver.cpp> [DEFINITIONS <definition>...] [SCREENSHOTS]
#                       [PER_DOCUMENT])
# A Qt Quick test of the program's pages: the driver with the program's resources, given the
# calling area's folder for its test documents, against the catalogue and the substitute server.
# SCREENSHOTS: the documents may save shots under screenshots/<area>.
# PER_DOCUMENT: a ctest test for each tst_<doc>.qml, <name> with _<doc> before its _qml, so that
# each stays well inside its time limit on a loaded machine.
function(ksm_add_page_qml_test name)
  cmake_parse_arguments(ARG "SCREENSHOTS;PER_DOCUMENT" "SOURCE" "DEFINITIONS" ${ARGN})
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
