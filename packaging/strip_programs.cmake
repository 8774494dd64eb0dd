# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT

# Run by CPack on the staged files before it builds the package: strips the
# two programs, the table's checking command and its plugin as Debian's own
# packaging would, also dropping the compiler's .comment and .note sections
# that plain stripping keeps.
file(GLOB_RECURSE programs
     "${CPACK_TEMPORARY_DIRECTORY}/*/lib/vantor/Broadside"
     "${CPACK_TEMPORARY_DIRECTORY}/*/lib/vantor/Helmplot"
     "${CPACK_TEMPORARY_DIRECTORY}/*/lib/vantor/vantor-table-check"
     "${CPACK_TEMPORARY_DIRECTORY}/*/lib/vantor/table/*.so")
if(NOT programs)
  message(FATAL_ERROR "No programs to strip under ${CPACK_TEMPORARY_DIRECTORY}")
endif()
foreach(program IN LISTS programs)
  execute_process(
    COMMAND ${CPACK_VANTOR_STRIP} --strip-unneeded --remove-section=.comment
            --remove-section=.note ${program}
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
