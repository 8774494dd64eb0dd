# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT

# A static Qt (Windows, the browser) links only the default platform
# plugin into an executable; on Windows the tests and the headless runs
# need the offscreen one too, and a window the system's own look (the
# Windows 11 style, and the one before it for older Windows), and TLS for
# a table's wss:// broker: Windows' own Schannel (the backend that only
# reads certificates is of no use to a client). A page has only its own
# platform. A shared Qt finds its plugins at run time.
function(vantor_qt_plugins target)
  if(VANTOR_QT_TYPE STREQUAL "STATIC_LIBRARY" AND NOT EMSCRIPTEN)
    set(plugins Qt6::QOffscreenIntegrationPlugin)
    set(left_out)
    if(WIN32)
      # Qt Network's plugins are known where it is found; they are linked
      # only into what links Qt Network.
      find_package(Qt6 REQUIRED COMPONENTS Network)
      list(APPEND plugins Qt6::QModernWindowsStylePlugin
                          Qt6::QSchannelBackendPlugin)
      if(TARGET Qt6::QTlsBackendCertOnlyPlugin)
        list(APPEND left_out Qt6::QTlsBackendCertOnlyPlugin)
      endif()
    endif()
    foreach(plugin IN LISTS plugins)
      if(NOT TARGET ${plugin})
        message(FATAL_ERROR "${plugin} is unknown: configure with "
                "-DQT_SKIP_AUTO_PLUGIN_INCLUSION=OFF, or the program "
                "starts without it")
      endif()
    endforeach()
    if(left_out)
      qt_import_plugins(${target} INCLUDE ${plugins} EXCLUDE ${left_out})
    else()
      qt_import_plugins(${target} INCLUDE ${plugins})
    endif()
  endif()
endfunction()

# A program, from its main.cpp and window library, reading the data files
# of its rules library (vantor_data_files), and described by its record:
# everything a player, a desktop, a software centre, a package or a page
# is told about it, written once, in the call, as a KDE program fills its
# KAboutData once. The record's fields:
#   the target's name   the application name ("Broadside"), which names
#                       the executable, its page, its settings, its
#                       history folder and its lock: they are on players'
#                       disks, so it never changes;
#   DISPLAY_NAME        the name a player reads (the desktop's menu, the
#                       About box, the history's and messages' titles);
#   SUMMARY             what it does, in one line without a full stop;
#   GENERIC_NAME        what kind of program it is, for a desktop's menu;
#   DESCRIPTION         paragraphs, for the software centre;
#   KEYWORDS            words a desktop's search finds it by;
#   DESKTOP_FILE_NAME   its desktop entry's name without ".desktop", which
#                       the running program tells the desktop (Wayland's
#                       app ID), so that its window joins its launcher;
#   APPSTREAM_ID        its reverse-DNS ID: its software-centre component,
#                       and the session-bus name a running copy answers on;
#   SCREENSHOT_CAPTION  the caption of docs/<command>.png there;
#   WINDOWS_DESCRIPTION what Explorer shows for the .exe;
#   CLIENT_TWIPS        its window's designed client area, width and height;
# with the project's version, VANTOR_LICENCE and VANTOR_COPYRIGHT, the
# same for every program. The command is the name in lower case.
#
# From the record: the window library's generated headers
# <library>/program_record.h (the record for C++, k<target>Record, which
# the program's description hands to ui_common: ui_common/program_record.h)
# and <library>/client_area.h (kClientArea, in pixels), in the build
# folder, each include of them saying so; a line "<program> <width> <height> <data
# files...>" in programs.txt in the build folder, for the scripts that lay
# out the downloads and test them, and one "<program> <display name>
# <summary> <version> <licence> <desktop file name>" (tab-separated) in
# program_records.tsv there, for the browser pages'; on Windows the
# program's version resource; and, read with vantor_program_record, the
# desktop entries, software-centre metadata, manual pages and installers
# of packaging/. In a browser both programs are one module instead
# (web/CMakeLists.txt), and no executable of its own is made.
set(VANTOR_RECORD_FIELDS NAME COMMAND DISPLAY_NAME SUMMARY GENERIC_NAME
    DESCRIPTION KEYWORDS DESKTOP_FILE_NAME APPSTREAM_ID SCREENSHOT_CAPTION
    WINDOWS_DESCRIPTION VERSION LICENCE COPYRIGHT)
function(vantor_program target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG ""
    "LIBRARY;RULES;DISPLAY_NAME;SUMMARY;GENERIC_NAME;DESKTOP_FILE_NAME;APPSTREAM_ID;SCREENSHOT_CAPTION;WINDOWS_DESCRIPTION"
    "CLIENT_TWIPS;DESCRIPTION;KEYWORDS")
  set(ARG_NAME ${target})
  string(TOLOWER ${target} ARG_COMMAND)
  set(ARG_VERSION ${PROJECT_VERSION})
  set(ARG_LICENCE ${VANTOR_LICENCE})
  set(ARG_COPYRIGHT ${VANTOR_COPYRIGHT})
  foreach(field IN LISTS VANTOR_RECORD_FIELDS)
    if("${ARG_${field}}" STREQUAL "")
      message(FATAL_ERROR "vantor_program(${target}) has no ${field}")
    endif()
    # Every file made from the record holds a field on one line, as it
    # is: no quoting is needed in C++, XML, a desktop entry or a manual
    # page, and the pages' scripts split the fields at tabs. (A list's
    # own escaped semicolons are not the text's.)
    string(REPLACE "\\;" ";" text "${ARG_${field}}")
    if(text MATCHES "[\t\n\"\\<>&]")
      message(FATAL_ERROR "vantor_program(${target}): ${field} holds a tab, "
              "a line break, a quote, a backslash or a markup character")
    endif()
    set_property(GLOBAL PROPERTY VANTOR_RECORD_${target}_${field}
                 "${ARG_${field}}")
  endforeach()
  set_property(GLOBAL APPEND PROPERTY VANTOR_PROGRAMS ${target})

  list(GET ARG_CLIENT_TWIPS 0 width)
  list(GET ARG_CLIENT_TWIPS 1 height)
  math(EXPR width_pixels "${width} / 15")
  math(EXPR height_pixels "${height} / 15")
  set(generated ${CMAKE_CURRENT_BINARY_DIR}/generated/${ARG_LIBRARY})
  file(CONFIGURE OUTPUT ${generated}/client_area.h
    CONTENT "// Made by vantor_program(${target}) (cmake/VantorProgram.cmake), called in ${ARG_LIBRARY}/CMakeLists.txt.
#pragma once

#include <QSize>

namespace vantor {

// The window's client area as designed (${width} x ${height} twips), in pixels.
inline constexpr QSize kClientArea(${width_pixels}, ${height_pixels});

}  // namespace vantor
")
  file(CONFIGURE OUTPUT ${generated}/program_record.h
    CONTENT "// Made by vantor_program(${target}) (cmake/VantorProgram.cmake), called in ${ARG_LIBRARY}/CMakeLists.txt.
#pragma once

#include \"ui_common/program_record.h\"

namespace vantor {

inline constexpr ProgramRecord k${target}Record{
    .name = \"${target}\",
    .display_name = \"${ARG_DISPLAY_NAME}\",
    .summary = \"${ARG_SUMMARY}\",
    .version = \"${ARG_VERSION}\",
    .licence = \"${ARG_LICENCE}\",
    .copyright = \"${ARG_COPYRIGHT}\",
    .desktop_file_name = \"${ARG_DESKTOP_FILE_NAME}\",
    .application_id = \"${ARG_APPSTREAM_ID}\",
};

}  // namespace vantor
")
  target_include_directories(${ARG_LIBRARY} PRIVATE
                             ${CMAKE_CURRENT_BINARY_DIR}/generated)
  # For the test that checks the installed files against what the
  # program was built with (packaging/tests/).
  set_property(GLOBAL PROPERTY VANTOR_RECORD_HEADER_${target}
               ${generated}/program_record.h)
  get_target_property(data_files ${ARG_RULES} VANTOR_DATA_FILES)
  list(JOIN data_files " " listed)
  set_property(GLOBAL APPEND PROPERTY VANTOR_PROGRAM_LINES
               "${target} ${width_pixels} ${height_pixels} ${listed}")
  get_property(lines GLOBAL PROPERTY VANTOR_PROGRAM_LINES)
  list(JOIN lines "\n" text)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/programs.txt CONTENT "${text}\n")
  set_property(GLOBAL APPEND PROPERTY VANTOR_RECORD_LINES
    "${target}\t${ARG_DISPLAY_NAME}\t${ARG_SUMMARY}\t${ARG_VERSION}\t${ARG_LICENCE}\t${ARG_DESKTOP_FILE_NAME}")
  get_property(lines GLOBAL PROPERTY VANTOR_RECORD_LINES)
  list(JOIN lines "\n" text)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/program_records.tsv
       CONTENT "${text}\n")
  if(EMSCRIPTEN)
    return()
  endif()

  qt_add_executable(${target} WIN32 main.cpp)
  target_link_libraries(${target} PRIVATE ${ARG_LIBRARY})
  # The code no start runs, after the code a start runs: see the script.
  if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    set(not_at_start ${PROJECT_SOURCE_DIR}/cmake/not_at_start.ld)
    target_link_options(${target} PRIVATE "LINKER:-T,${not_at_start}")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${not_at_start})
  endif()
  vantor_warnings(${target})
  vantor_qt_plugins(${target})
  # A static Qt's program carries its table plugin inside (linking it
  # registers it); a shared one's loads it from beside the program.
  if(TARGET vantor_table_plugin)
    get_target_property(table_plugin_type vantor_table_plugin TYPE)
  endif()
  if(table_plugin_type STREQUAL "STATIC_LIBRARY")
    target_link_libraries(${target} PRIVATE vantor_table_plugin)
  endif()
  set_property(TARGET ${target} PROPERTY VANTOR_DATA_FILES ${data_files})
  if(WIN32)
    # A statically linked program's symbol table is much of its size, and
    # no player's Windows reads it.
    if(MINGW)
      target_link_options(${target} PRIVATE
                          "$<$<NOT:$<CONFIG:Debug>>:LINKER:--strip-all>")
    endif()
    vantor_program_record(${target})
    set(VANTOR_ICON ${PROJECT_SOURCE_DIR}/data/icons/vantor.ico)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/program.rc.in
                   ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc @ONLY)
    target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  endif()
endfunction()

# The programs' records in the order they were made, and each field of
# one as RECORD_<FIELD> in the caller's scope (DESCRIPTION and KEYWORDS
# as lists), for the files made from it.
function(vantor_programs out)
  get_property(programs GLOBAL PROPERTY VANTOR_PROGRAMS)
  set(${out} ${programs} PARENT_SCOPE)
endfunction()
function(vantor_program_record target)
  foreach(field IN LISTS VANTOR_RECORD_FIELDS)
    get_property(value GLOBAL PROPERTY VANTOR_RECORD_${target}_${field})
    set(RECORD_${field} "${value}" PARENT_SCOPE)
  endforeach()
endfunction()

# A module for the browser: the pages' (web/CMakeLists.txt) and the
# load-time benchmark's floor (bench/load_time/), built alike. Its start
# function is vantorEntry, which a page hands to Qt's loader, and the
# page's settings (the scale factor) reach it through its environment,
# which Qt's loader needs exported. VANTOR_WEB_LINK_OPTIONS are the
# options the module is linked with: -Oz (emscripten's optimiser for
# size) in place of the -O3 of a Release build, which makes a smaller
# module; a further pass of binaryen's wasm-opt -Oz saves next to
# nothing, so there is none.
set(VANTOR_WEB_LINK_OPTIONS "-Oz" CACHE STRING
    "Options the browser modules are linked with (scripts/web.sh)")
function(vantor_web_module target)
  set_property(TARGET ${target} PROPERTY QT_WASM_EXTRA_EXPORTED_METHODS ENV)
  set_property(TARGET ${target} PROPERTY QT_WASM_EXPORT_NAME vantorEntry)
  target_link_options(${target} PRIVATE ${VANTOR_WEB_LINK_OPTIONS})
endfunction()
