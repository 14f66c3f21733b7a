# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DSOURCE_DIR=<top> -P check_licence_headers.cmake
# Fails when a source file, script or build file does not say its licence in its first lines,
# so that a file copied out of the tree still carries it.
set(tag "SPDX-License-Identifier: GPL-3.0-or-later")
# The source folders only: build trees may sit beside them.
set(folders storage i18n model codec link transfer editor files service fleet app cli sim tests
            bench scripts packaging)
set(candidates CMakeLists.txt)
foreach(folder IN LISTS folders)
    file(GLOB_RECURSE found RELATIVE "${SOURCE_DIR}"
         "${SOURCE_DIR}/${folder}/*.cpp" "${SOURCE_DIR}/${folder}/*.h"
         "${SOURCE_DIR}/${folder}/*.sh" "${SOURCE_DIR}/${folder}/*.bash"
         "${SOURCE_DIR}/${folder}/*.cmake" "${SOURCE_DIR}/${folder}/*.py"
         "${SOURCE_DIR}/${folder}/CMakeLists.txt")
    list(APPEND candidates ${found})
endforeach()
set(missing "")
foreach(path IN LISTS candidates)
    file(READ "${SOURCE_DIR}/${path}" head LIMIT 400)
    string(FIND "${head}" "${tag}" at)
    if(at EQUAL -1)
        string(APPEND missing "  ${path}\n")
    endif()
endforeach()
if(missing)
    message(FATAL_ERROR "These files do not name their licence (${tag}):\n${missing}")
endif()
