# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DSOURCE_DIR=<top> -P check_layers.cmake
# Fails when a file of one layer includes a header of a layer it may not use, as
# cmake/layers.cmake lists them.
cmake_minimum_required(VERSION 3.25)
include("${SOURCE_DIR}/cmake/layers.cmake")

set(violations "")
foreach(layer IN LISTS zq_layers)
    file(GLOB_RECURSE sources "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
    foreach(source IN LISTS sources)
        file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z_]+/")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([a-z_]+)/.*" "\\1" used "${line}")
            if(NOT used IN_LIST zq_layers OR used STREQUAL layer)
                continue()
            endif()
            if(NOT used IN_LIST zq_layer_uses_${layer})
                file(RELATIVE_PATH where "${SOURCE_DIR}" "${source}")
                string(APPEND violations "  ${where}: ${layer}/ may not use ${used}/\n")
            endif()
        endforeach()
    endforeach()
endforeach()

if(violations)
    message(FATAL_ERROR "Layering broken:\n${violations}")
endif()
message(STATUS "Layering holds")
