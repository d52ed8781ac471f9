# Brings a copy of TS up to date with the texts of SOURCES as the maintainer step does (LUPDATE),
# fails listing each text left without a translation, and runs LOOKUP against the copy built with
# LRELEASE. Works in the test's temporary folder (KSM_TEST_TMP).
set(LANGS $ENV{KSM_TEST_TMP}/langs)
file(MAKE_DIRECTORY ${LANGS})
file(COPY ${TS} DESTINATION ${LANGS})
include(${CMAKE_CURRENT_LIST_DIR}/../../../src/common_gui/gui_rc/lupdate.cmake)

get_filename_component(name ${TS} NAME)
get_filename_component(base ${TS} NAME_WE)
set(failures "")

file(READ ${LANGS}/${name} text)
# Semicolons would split the list of messages: held as another mark until reported.
string(ASCII 1 mark)
string(ASCII 2 semicolon)
string(REPLACE ";" "${semicolon}" text "${text}")
string(REPLACE "</message>" "${mark}" text "${text}")
string(REGEX MATCHALL "<message[^${mark}]*type=\"unfinished\"[^${mark}]*${mark}" unfinished "${text}")
list(LENGTH unfinished count)
if(count GREATER 0)
  set(report "")
  foreach(m ${unfinished})
    string(REGEX MATCH "<source>[^<]*</source>" source "${m}")
    string(REPLACE "${semicolon}" ";" source "${source}")
    string(APPEND report "\n  ${source}")
  endforeach()
  string(APPEND failures "${count} texts of ${name} have no translation:${report}\n")
endif()

# Texts the code writes in ways lupdate may read wrongly must still be found after the update, and
# each term keeps one Russian word (LOOKUP reads the updated copy as KSM_TS).
execute_process(COMMAND ${LRELEASE} -silent ${LANGS}/${name} -qm ${LANGS}/${base}.qm RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "lrelease failed: ${rc}")
endif()
set(ENV{KSM_TRANSLATION} ${LANGS}/${base}.qm)
set(ENV{KSM_TS} ${LANGS}/${name})
execute_process(COMMAND ${LOOKUP} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  string(APPEND failures "The updated ${name} fails ${LOOKUP} (its output is above)\n")
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
