// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// A program's record: who it is, as its desktop entry, its software-centre
// metadata, its manual page, its installer and its page tell it too. Each
// program's comes from its vantor_program() call (cmake/VantorProgram.cmake)
// in its window library's CMakeLists.txt, which writes it into the generated
// header <library>/program_record.h (k<Program>Record) and every other file
// made from it; nothing here is typed a second time. The program's description
// (program.h) carries it to RunProgram, which gives it to Qt, and the main
// window's history (history.h) to the About box. Static strings.
#pragma once

namespace vantor {

struct ProgramRecord {
  // The application name ("Broadside"): it names the settings store, the
  // history folder and the lock, which are on players' disks, so it never
  // changes.
  const char* name;
  // The name a player reads ("Broadside"): the About box, the history's
  // and the messages' titles.
  const char* display_name;
  // What the program does, in one line ("Deal gunnery cards for ...").
  const char* summary;
  // The project's version ("1.0.0").
  const char* version;
  // The program's own licence, as SPDX names it ("MIT").
  const char* licence;
  // As LICENSE writes it ("Copyright (c) 2026 ...").
  const char* copyright;
  // The installed desktop entry's name without ".desktop"
  // ("vantor-broadside"), which the window tells a Wayland desktop, so
  // that it joins its launcher.
  const char* desktop_file_name;
  // Its reverse-DNS ID ("vantor.table_aids.broadside"): its software-centre
  // component, and on Linux the session-bus name on which a running copy
  // answers a refused one.
  const char* application_id;
};

}  // namespace vantor
