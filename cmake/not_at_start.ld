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
 * runs, costs a start a block again: bench/startup/not_at_start.py names
 * any that a start of each program runs.
 */
SECTIONS
{
  .text.not_at_start :
  {
    /* The shared table's, but for what every start runs of it
       (table_start.cpp, each window's CreateTable): its control once the
       dialog opens, the dialog, the plugin's loader, its records, and
       the history's columns and rows at a table. */
    *:table_control.cpp.o(.text._Z* .text.unlikely._Z*)
    *:table_dialog.cpp.o(.text._Z* .text.unlikely._Z*)
    *:table_plugin_loader.cpp.o(.text._Z* .text.unlikely._Z*)
    *:gunnery_records.cpp.o(.text._Z* .text.unlikely._Z*)
    *:movement_records.cpp.o(.text._Z* .text.unlikely._Z*)
    *:history_at_table.cpp.o(.text._Z* .text.unlikely._Z*)
    /* Of each window's table part, what the table calls back: the
       lambdas of CreateTable and the file's own helpers. */
    *:*_window_table.cpp.o(.text._ZZN6vantor* .text.unlikely._ZZN6vantor*
        .text._ZN6vantor12_GLOBAL__N_1* .text.unlikely._ZN6vantor12_GLOBAL__N_1*)
    /* Their meta-object code, which the one file of each library's
       generated code holds beside that of the classes a start uses. */
    *:mocs_compilation.cpp.o(.text._ZN6vantor12TableControl*
        .text._ZNK6vantor12TableControl* .text._ZN6vantor11TableDialog*
        .text._ZNK6vantor11TableDialog* .text._ZN6vantor13HistoryWindow*
        .text._ZNK6vantor13HistoryWindow*)
    /* The history window, built the first time it is opened. */
    *:history_window.cpp.o(.text._Z* .text.unlikely._Z*)
    *:column_look.cpp.o(.text._Z* .text.unlikely._Z*)
    /* The rules of a movement turn, run by Get Result. */
    *:basic_rules.cpp.o(.text._Z* .text.unlikely._Z*)
    *:standard_rules.cpp.o(.text._Z* .text.unlikely._Z*)
    *:zone_orders.cpp.o(.text._Z* .text.unlikely._Z*)
    *:movement_state.cpp.o(.text._Z* .text.unlikely._Z*)
    /* A card drawn, by DRAW. */
    *:draw_record.cpp.o(.text._Z* .text.unlikely._Z*)
    /* About, and the message boxes. */
    *:about_box.cpp.o(.text._Z* .text.unlikely._Z*)
    *:about_box_unix.cpp.o(.text._Z* .text.unlikely._Z*)
    *:message.cpp.o(.text._Z* .text.unlikely._Z*)
    /* Of every file, the parts of functions the compiler found unlikely
       to run (exceptions thrown, errors told), which it would otherwise
       put ahead of the code a start runs, and the functions marked
       [[gnu::cold]]: the texts of errors, a second copy's call to the
       first, Copy, the history folder, the numbers of a placement
       written as it is stored. */
    *(.text.unlikely .text.unlikely.*)
  }
}
INSERT AFTER .text;
