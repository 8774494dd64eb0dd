/*
 * SPDX-FileCopyrightText: 2026 The Vantor table aids developers
 * SPDX-License-Identifier: MIT
 *
 * Added to the linker's own script when a Linux program is linked
 * (vantor_program, cmake/VantorProgram.cmake): the code of the source
 * files that no start runs, in a section of its own after the program's
 * other code. Linux maps a program's code into memory in blocks of
 * several pages around each page a start runs, so code among the start's
 * costs its pages at every start, run or not; kept together after the
 * rest, it costs a start nothing until it first runs.
 *
 * Each file's functions, and the templates of Qt's and of the C++ library
 * the linker keeps of its copy; never a static initialiser
 * (.text.startup), which every start runs. A function here that a start
 * comes to run, or a template a file here shares with the code a start
 * runs, costs a start a block again: callgrind on a start
 * (docs/BENCHMARKS.md) lists what it runs.
 */
SECTIONS
{
  .text.not_at_start :
  {
    /* The shared table's, but for what every start runs of it
       (table_start.cpp, each window's CreateTable): its control once the
       dialog opens, the dialog, the plugin's loader, and its records. */
    *:table_control.cpp.o(.text._Z* .text.unlikely._Z*)
    *:table_dialog.cpp.o(.text._Z* .text.unlikely._Z*)
    *:table_plugin_loader.cpp.o(.text._Z* .text.unlikely._Z*)
    *:gunnery_records.cpp.o(.text._Z* .text.unlikely._Z*)
    *:movement_records.cpp.o(.text._Z* .text.unlikely._Z*)
    /* Of each window's table part, what the table calls back: the
       lambdas of CreateTable and the file's own helpers. */
    *:*_window_table.cpp.o(.text._ZZN6vantor* .text.unlikely._ZZN6vantor*
        .text._ZN6vantor12_GLOBAL__N_1* .text.unlikely._ZN6vantor12_GLOBAL__N_1*)
    /* The history window, built the first time it is opened. */
    *:history_window.cpp.o(.text._Z* .text.unlikely._Z*)
    *:column_look.cpp.o(.text._Z* .text.unlikely._Z*)
    /* About, and the message boxes. */
    *:about_box.cpp.o(.text._Z* .text.unlikely._Z*)
    *:about_box_unix.cpp.o(.text._Z* .text.unlikely._Z*)
    *:message.cpp.o(.text._Z* .text.unlikely._Z*)
  }
}
INSERT AFTER .text;
