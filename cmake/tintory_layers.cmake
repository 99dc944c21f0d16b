# SPDX-License-Identifier: GPL-3.0-or-later
# What every target of the project is built with, and which headers each library shows.
#
#   tintory_build_options     INTERFACE target: the warnings, and with Qt the rule that every
#                             conversion between 8-bit text and QString names its encoding.
#   tintory_use_build_options(TARGET)
#                             gives one target those options (linked PRIVATE, so they reach no
#                             one through it).
#   tintory_include_root(TARGET FOLDER [FILES HEADER...])
#                             makes src/FOLDER (or only the named headers of it) includable as
#                             "FOLDER/x.h" by TARGET and by whatever links TARGET, and by no one
#                             else: the include directory is a folder of the build tree that holds
#                             nothing but a link named FOLDER. A header of a layer above is then
#                             not found, and including one fails to compile. FOLDER may be a
#                             folder within a folder ("page_reading/html").

add_library(tintory_build_options INTERFACE)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(tintory_build_options INTERFACE -Wall -Wextra -Wpedantic)
endif()

function(tintory_use_build_options target)
    target_link_libraries(${target} PRIVATE tintory_build_options)
endfunction()

# Called once Qt is found.
function(tintory_build_options_for_qt)
    target_compile_definitions(tintory_build_options INTERFACE QT_NO_CAST_FROM_ASCII
                                                               QT_NO_CAST_TO_ASCII)
endfunction()

function(tintory_include_root target folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "FILES")
    set(source ${PROJECT_SOURCE_DIR}/src/${folder})
    if(arg_FILES)
        # A root of its own for a few headers of a folder: named after the target.
        set(root ${PROJECT_BINARY_DIR}/include_roots/${target})
        file(MAKE_DIRECTORY ${root}/${folder})
        set(links)
        foreach(header IN LISTS arg_FILES)
            list(APPEND links ${source}/${header} ${root}/${folder}/${header})
        endforeach()
    else()
        # One root a folder, shared by the libraries built from it; a folder within a folder has
        # a root of its own too ("page_reading.html"), beside the one of the folder it is in.
        string(REPLACE "/" "." name ${folder})
        set(root ${PROJECT_BINARY_DIR}/include_roots/${name})
        set(links ${source} ${root}/${folder})
    endif()
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    while(links)
        list(POP_FRONT links from to)
        if(NOT IS_SYMLINK ${to})
            file(CREATE_LINK ${from} ${to} RESULT failed SYMBOLIC)
            if(failed)
                # Where the file system has no symbolic links, the layers go unchecked.
                message(WARNING "No link ${to} (${failed}): ${target} sees all of src/")
                target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
                return()
            endif()
        endif()
    endwhile()
    target_include_directories(${target} PUBLIC ${root})
endfunction()
