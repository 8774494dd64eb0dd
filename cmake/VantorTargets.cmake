# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT

# Strict warnings for every target of ours.
function(vantor_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic
                                           $<$<BOOL:${VANTOR_WERROR}>:-Werror>)
endfunction()

# A GoogleTest suite: one executable per target, discovered by CTest. It
# gets exactly one main: GoogleTest's own, or with WINDOW_MAIN the window
# suites' main (ui_common/testing/window_test_main.cpp), which makes the one
# QApplication that every window test needs before any test runs, or the
# file MAIN names. With PRIVATE_NETWORK each test runs in a network
# namespace of its own with only loopback (table/testing/private_network.sh),
# as every test that starts a broker must.
function(vantor_gtest name)
  cmake_parse_arguments(ARG "WINDOW_MAIN;PRIVATE_NETWORK" "MAIN" "SOURCES;LIBS"
                        ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_PRIVATE_NETWORK)
    set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR bash
      ${PROJECT_SOURCE_DIR}/table/testing/private_network.sh)
  endif()
  if(ARG_MAIN)
    target_sources(${name} PRIVATE ${ARG_MAIN})
    set(main_library "")
  elseif(ARG_WINDOW_MAIN)
    set(window_main ${PROJECT_SOURCE_DIR}/ui_common/testing/window_test_main.cpp)
    target_sources(${name} PRIVATE ${window_main})
    # ui_common's own test support: it sets the application up as
    # ui_common's insides do.
    set_source_files_properties(${window_main} TARGET_DIRECTORY ${name}
      PROPERTIES COMPILE_DEFINITIONS VANTOR_INSIDE_UI_COMMON)
    set(main_library "")
  else()
    set(main_library GTest::gtest_main)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock
                                        ${main_library})
  vantor_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 30)
endfunction()

# A rules library's data files: `constant` is the C++ name of the list
# (a generated header, <target>/data_file_names.h, which the library's
# loader includes), and the names, in the loader's order, are the target's
# VANTOR_DATA_FILES property, which the programs, their tests and the
# scripts take them from. The one place each name is written.
function(vantor_data_files target constant)
  set_property(TARGET ${target} PROPERTY VANTOR_DATA_FILES ${ARGN})
  list(LENGTH ARGN count)
  list(JOIN ARGN "\", \"" names)
  set(header ${CMAKE_CURRENT_BINARY_DIR}/generated/${target}/data_file_names.h)
  file(CONFIGURE OUTPUT ${header} CONTENT
"// Made by vantor_data_files(${target}) (cmake/VantorTargets.cmake), called in ${target}/CMakeLists.txt.
#pragma once

#include <array>

namespace vantor {

inline constexpr std::array<const char*, ${count}> ${constant} = {
    \"${names}\"};

}  // namespace vantor
")
  target_include_directories(${target} PUBLIC
                             ${CMAKE_CURRENT_BINARY_DIR}/generated)
endfunction()
