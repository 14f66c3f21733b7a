# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack on the staged package, after its plain strip: the programs also lose the
# compiler's version strings (.comment) and the .note section, as Debian's own packages do
# (dh_strip), since they mean nothing at run time.
file(GLOB_RECURSE zq_programs LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/*")
foreach(program IN LISTS zq_programs)
    execute_process(COMMAND strip --remove-section=.comment --remove-section=.note ${program}
                    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
