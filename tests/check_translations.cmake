# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DSOURCE_DIR=<top> -DWORK_DIR=<scratch> -P check_translations.cmake
# Fails when a text the user sees has no English translation, or when the translation file
# holds texts the code no longer has: lupdate reads the sources into a copy of the file, as
# scripts/update-translations.sh does into the file itself, and the copy must come out complete.
cmake_minimum_required(VERSION 3.25)
file(MAKE_DIRECTORY "${WORK_DIR}")
set(copy "${WORK_DIR}/zq572_en.ts")
file(COPY_FILE "${SOURCE_DIR}/i18n/zq572_en.ts" "${copy}")
execute_process(COMMAND "${SOURCE_DIR}/scripts/update-translations.sh" "${copy}"
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${result})")
endif()

file(READ "${copy}" ts)
# One message per match: its source and its translation element.
string(REGEX MATCHALL "<source>[^<]*</source>[ \t\r\n]*<translation[^>]*>[^<]*</translation>"
       messages "${ts}")
list(LENGTH messages count)
set(problems "")
foreach(message IN LISTS messages)
    string(REGEX REPLACE "^<source>([^<]*)</source>.*" "\\1" source "${message}")
    if(message MATCHES "type=\"unfinished\"")
        string(APPEND problems "  not translated: ${source}\n")
    elseif(message MATCHES "type=\"(vanished|obsolete)\"")
        string(APPEND problems "  no longer in the code: ${source}\n")
    elseif(message MATCHES "<translation>[ \t]*</translation>")
        string(APPEND problems "  empty translation: ${source}\n")
    endif()
endforeach()
if(count EQUAL 0)
    message(FATAL_ERROR "no texts found in ${copy}")
endif()
if(problems)
    message(FATAL_ERROR "The English translation is not up to date (run "
                        "scripts/update-translations.sh, then translate):\n${problems}")
endif()
message(STATUS "${count} texts, every one translated")
