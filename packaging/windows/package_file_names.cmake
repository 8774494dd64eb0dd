# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT

# Read by CPack once per generator: the installer's file name says what it is
# (the zip keeps the plain name), and its licence page shows every licence
# text and notice the folder carries, a page the build writes once the
# programs are linked (CPACK_VANTOR_LICENCE_PAGE), which CPack cannot be
# given when it is configured: it wants the file there already.
if(CPACK_GENERATOR STREQUAL "NSIS")
  set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_FILE_NAME}-setup")
  if(NOT EXISTS "${CPACK_VANTOR_LICENCE_PAGE}")
    message(FATAL_ERROR "No licence page ${CPACK_VANTOR_LICENCE_PAGE}: build first")
  endif()
  set(CPACK_RESOURCE_FILE_LICENSE "${CPACK_VANTOR_LICENCE_PAGE}")
endif()
