# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT

# WebAssembly with Debian's emscripten, run under Node.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# The rules report broken tables with C++ exceptions, which emscripten
# compiles without a working catch unless told otherwise.
# (CMake passes the compile flags on to the link too.)
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")

# NODERAWFS: the tests see the real file system, so they read the shipped
# data files and write their temporary files as on Linux. Memory grows for
# the largest test inputs. SINGLE_FILE embeds the WebAssembly in the .js, so
# plain `node test.js` runs it (Node's own fetch cannot load a file path).
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sSINGLE_FILE=1")
