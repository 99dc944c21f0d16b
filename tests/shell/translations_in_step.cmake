# SPDX-License-Identifier: GPL-3.0-or-later
# Runs lupdate over the sources into a copy of each catalogue and fails, naming the catalogue,
# where the copy comes out different (a text added, changed or gone) or still holds an unfinished
# translation.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(failed)
foreach(language IN LISTS LANGUAGES)
    set(ts ${SOURCE}/translations/tintory_${language}.ts)
    set(copy ${WORK}/tintory_${language}.ts)
    file(COPY_FILE ${ts} ${copy})
    execute_process(COMMAND ${LUPDATE} ${OPTIONS} ${SOURCE}/src -ts ${copy}
        WORKING_DIRECTORY ${SOURCE} RESULT_VARIABLE result)
    file(READ ${ts} before)
    file(READ ${copy} after)
    if(NOT result EQUAL 0 OR NOT before STREQUAL after)
        list(APPEND failed "${language}: not in step with the sources (run the tintory_lupdate target)")
    elseif(after MATCHES "type=\"unfinished\"")
        list(APPEND failed "${language}: unfinished translations")
    endif()
endforeach()
if(failed)
    message(FATAL_ERROR "${failed}")
endif()
message(STATUS "translations in step: ${LANGUAGES}")
