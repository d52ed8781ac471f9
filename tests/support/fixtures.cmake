# CTest fixtures that start the substitute peers once per ctest run:
#   catalogue  - PostgreSQL 15 cluster with the schema in template ksm_template (catalogue.env)
#   sim_server - kestrova-sim-server with a fresh PKI root (server.env); needs catalogue
# Tests name them with ksm_add_test(... FIXTURES catalogue) or FIXTURES catalogue sim_server.
set(_fx ${CMAKE_CURRENT_LIST_DIR})

target_link_libraries(ksm_test_support PUBLIC Qt5::Sql PostgreSQL::PostgreSQL)

add_test(NAME fixture_catalogue_start
         COMMAND ${_fx}/catalogue-fixture start ${KSM_TEST_STATE} ${PROJECT_SOURCE_DIR})
add_test(NAME fixture_catalogue_stop COMMAND ${_fx}/catalogue-fixture stop ${KSM_TEST_STATE})
set_tests_properties(fixture_catalogue_start PROPERTIES FIXTURES_SETUP catalogue TIMEOUT 300)
set_tests_properties(fixture_catalogue_stop PROPERTIES FIXTURES_CLEANUP catalogue)

add_test(NAME fixture_sim_server_start
         COMMAND ${_fx}/sim-server-fixture start ${KSM_TEST_STATE} $<TARGET_FILE:kestrova-sim-server>)
add_test(NAME fixture_sim_server_stop COMMAND ${_fx}/sim-server-fixture stop ${KSM_TEST_STATE})
set_tests_properties(fixture_sim_server_start PROPERTIES
                     FIXTURES_SETUP sim_server FIXTURES_REQUIRED catalogue TIMEOUT 300)
set_tests_properties(fixture_sim_server_stop PROPERTIES
                     FIXTURES_CLEANUP sim_server FIXTURES_REQUIRED catalogue)
