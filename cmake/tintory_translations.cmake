# SPDX-License-Identifier: GPL-3.0-or-later
# The program's translations: translations/tintory_LANG.ts, written with Qt Linguist and kept in
# step with the sources by lupdate, are compiled by lrelease into .qm catalogues that the program
# carries as resources under :/i18n.

set(TINTORY_LANGUAGES de fr es ja)
find_program(TINTORY_LUPDATE lupdate HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} /usr/lib/qt6/bin)
find_program(TINTORY_LRELEASE lrelease HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} /usr/lib/qt6/bin)
if(NOT TINTORY_LUPDATE OR NOT TINTORY_LRELEASE)
    message(FATAL_ERROR "lupdate and lrelease are needed (Debian: qt6-l10n-tools)")
endif()

# The options lupdate is run with, here and in the test that the catalogues are complete: no
# source locations (they would change with every edit of a line) and no vanished texts.
set(TINTORY_LUPDATE_OPTIONS -silent -no-obsolete -locations none -extensions cpp,h)

# tintory_add_translations(TARGET): the catalogues as resources of TARGET.
function(tintory_add_translations target)
    set(catalogues)
    foreach(language IN LISTS TINTORY_LANGUAGES)
        set(ts ${PROJECT_SOURCE_DIR}/translations/tintory_${language}.ts)
        set(qm ${CMAKE_CURRENT_BINARY_DIR}/i18n/tintory_${language}.qm)
        add_custom_command(OUTPUT ${qm}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/i18n
            COMMAND ${TINTORY_LRELEASE} -silent ${ts} -qm ${qm}
            DEPENDS ${ts}
            VERBATIM)
        list(APPEND catalogues ${qm})
    endforeach()
    qt_add_resources(${target} tintory_translations
        PREFIX /i18n
        BASE ${CMAKE_CURRENT_BINARY_DIR}/i18n
        FILES ${catalogues})
endfunction()

# Brings translations/*.ts in step with the sources: cmake --build build --target tintory_lupdate.
set(lupdate_commands)
foreach(language IN LISTS TINTORY_LANGUAGES)
    list(APPEND lupdate_commands COMMAND ${TINTORY_LUPDATE} ${TINTORY_LUPDATE_OPTIONS}
         ${PROJECT_SOURCE_DIR}/src -ts ${PROJECT_SOURCE_DIR}/translations/tintory_${language}.ts)
endforeach()
add_custom_target(tintory_lupdate ${lupdate_commands}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Bringing translations/*.ts in step with the sources"
    VERBATIM)
