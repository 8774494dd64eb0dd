# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT

# The Windows installer's licence page: the licence texts and notices the
# downloads' folder carries, one after the other under their file names,
# so that the page says what the folder does.
#
# Usage: cmake -DOUTPUT=FILE -P licence_page.cmake TEXT_FILE...
# (the page has Windows line ends, whatever the texts have).
set(texts "")
set(first "")
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(index RANGE ${last})
  if(first AND index GREATER_EQUAL first)
    list(APPEND texts "${CMAKE_ARGV${index}}")
  elseif(CMAKE_ARGV${index} STREQUAL "-P")
    math(EXPR first "${index} + 2")  # past the script's own name
  endif()
endforeach()
if(NOT OUTPUT OR NOT texts)
  message(FATAL_ERROR "Usage: cmake -DOUTPUT=FILE -P licence_page.cmake TEXT_FILE...")
endif()

set(rule "========================================================================")
set(names "")
foreach(text IN LISTS texts)
  get_filename_component(name ${text} NAME)
  list(APPEND names ${name})
endforeach()
list(JOIN names "\n  " listed)
set(page "The folder the programs are installed in holds their licence texts\nand notices, shown here one after the other:\n  ${listed}\n")
foreach(text IN LISTS texts)
  if(NOT EXISTS ${text})
    message(FATAL_ERROR "${text} is missing: the licence page shows it")
  endif()
  get_filename_component(name ${text} NAME)
  file(READ ${text} content)
  string(REPLACE "\r\n" "\n" content "${content}")
  string(APPEND page "\n${rule}\n${name}\n${rule}\n\n${content}")
endforeach()
string(REPLACE "\n" "\r\n" page "${page}")
# The notices name authors in UTF-8; NSIS reads a licence text as UTF-8
# only after a byte-order mark, else in the build machine's code page.
string(ASCII 239 187 191 utf8_mark)
file(WRITE ${OUTPUT} "${utf8_mark}${page}")
