# Brings the .ts files up to date with every translatable text of the sources (target
# ksm_lupdate). Arguments: LUPDATE (the tool), SOURCES (folder to scan), LANGS (folder of .ts).
file(GLOB TS_FILES ${LANGS}/*.ts)
execute_process(COMMAND ${LUPDATE} -recursive ${SOURCES} -extensions cpp,h,qml,js -locations none
                        -no-obsolete -ts ${TS_FILES}
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "lupdate failed: ${rc}")
endif()

# lupdate 5.15 unescapes QML/JS literals twice: "domain\\user" comes out as "domain", a NUL and
# "ser". Such entries never match the program's text; langs/extra_texts.js carries the right
# ones, so the misread ones are dropped. "</message>" is swapped for a one-character mark first
# because the regex engine has no lazy repetition.
string(ASCII 1 mark)
foreach(ts ${TS_FILES})
  file(READ ${ts} text)
  string(REPLACE "</message>" "${mark}" text "${text}")
  string(REGEX REPLACE "    <message[^\n]*\n[^${mark}]*<byte value=\"x0\"/>[^${mark}]*${mark}\n" "" text
                       "${text}")
  string(REPLACE "${mark}" "</message>" text "${text}")
  file(WRITE ${ts} "${text}")
endforeach()
