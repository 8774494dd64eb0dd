// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// A program described once, and run the same way for both: a program's
// main.cpp hands its description to RunProgram, which
//   - answers --help and --version (-h, -v) from the program's record and
//     ends, status 0, before anything else;
//   - ends with a plain message on standard error when no display can be
//     found (an X11 or Wayland system started from a text console);
//   - sets up the application from the record: its name, which addresses
//     the settings store, its version and its desktop entry; then the
//     8-point base font and the icon;
//   - refuses, in a message, status 1, any argument left once Qt has taken
//     its own (-platform NAME, -style NAME, ...);
//   - with one_copy_at_a_time, refuses to run beside a running copy
//     ("Application already running", status 0, nothing loaded) and, once
//     that message is dismissed, calls the running copy's window to the
//     front (over the session bus on Linux, through the window system on
//     Windows; not in a browser);
//   - finds the data folder: the program's own directory, or in a browser
//     the player's own files kept in the browser's storage;
//   - loads the data files with the description's loader; a failure shows
//     the loader's message (critical, titled with the program's name) and
//     ends with status 1, no window ever shown;
//   - makes the window with the tables and a WindowContext (the program's
//     random source and messages, the data files' paths, the real clocks,
//     the history saved in the program's data folder), shows it and runs
//     until it is closed.
#pragma once

#include <QString>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "common/result.h"
#include "ui_common/message.h"
#include "ui_common/program_record.h"
#include "ui_common/window_context.h"

namespace vantor {

// A program's data-file names, as the rules library that reads them lists
// them ("BBData.txt", ...).
using DataFileNames = std::span<const char* const>;

// Loads the data files in a folder with the program's own loader: nothing
// when they load, else the loader's message.
using DataCheck =
    std::function<std::optional<std::string>(const std::filesystem::path&)>;

// A program: `Tables` is what its loader makes of the data files, `Window`
// its main window, built as Window(Tables, WindowContext).
template <class Tables, class Window>
struct ProgramDescription {
  // Its name, the title of its messages, the name its settings and history
  // are kept under, its version and licence: kBroadsideRecord, made by
  // CMake (ui_common/program_record.h).
  ProgramRecord record;
  DataFileNames data_files;
  // Loads the tables from the data files in a folder; an error names the
  // file and what was found. Loading needs no chance: a check of a
  // player's files (DataCheck) leaves the program's random source alone.
  Result<Tables> (*load)(const std::filesystem::path& folder);
  bool one_copy_at_a_time = false;
};

// The full paths of the data files `names` in folder, written as the
// loaders' messages write them, for "About…".
QStringList DataFilePaths(const std::filesystem::path& folder,
                          DataFileNames names);

// Reports a load failure of `program`: a critical message titled with its
// display name.
void ReportLoadFailure(const ProgramRecord& program, const std::string& error,
                       const MessageSink& show_message);

// Loads the tables from `folder` and builds the program's window with them,
// unshown; context.data_files is set to the files' paths. When they cannot
// be loaded, reports the loader's error and returns null.
template <class Tables, class Window>
std::unique_ptr<Window> OpenProgramWindow(
    const ProgramDescription<Tables, Window>& program,
    const std::filesystem::path& folder, WindowContext context) {
  Result<Tables> tables = program.load(folder);
  if (!tables) {
    ReportLoadFailure(program.record, tables.error(), context.show_message);
    return nullptr;
  }
  context.data_files = DataFilePaths(folder, program.data_files);
  return std::make_unique<Window>(std::move(tables).value(),
                                  std::move(context));
}

// Whether the program runs in a browser page (Qt's "wasm" platform): there
// no window manager places or activates windows, and the page's tab, not
// the program, ends it. Needs a QGuiApplication.
bool InBrowserPage();

// A description with its types put aside, as RunProgram runs it.
struct ProgramRun {
  ProgramRecord record;
  DataFileNames data_files;
  bool one_copy_at_a_time;
  DataCheck check;
  std::function<std::unique_ptr<QWidget>(const std::filesystem::path& folder,
                                         WindowContext context)>
      open;
};

// Runs the program after the application is set up (see above); returns
// the exit status. Messages go to show_message.
int RunProgramInApplication(const ProgramRun& program,
                            const MessageSink& show_message = ReportMessage);

// The whole of a program's main: makes the application and runs it.
int RunProgram(int argc, char* argv[], const ProgramRun& program);

// The description as RunProgram takes it.
template <class Tables, class Window>
ProgramRun Runnable(const ProgramDescription<Tables, Window>& program) {
  return {
      program.record,
      program.data_files,
      program.one_copy_at_a_time,
      [load = program.load](
          const std::filesystem::path& folder) -> std::optional<std::string> {
        const Result<Tables> tables = load(folder);
        if (tables) return std::nullopt;
        return tables.error();
      },
      [program](const std::filesystem::path& folder,
                WindowContext context) -> std::unique_ptr<QWidget> {
        return OpenProgramWindow(program, folder, std::move(context));
      },
  };
}

template <class Tables, class Window>
int RunProgram(int argc, char* argv[],
               const ProgramDescription<Tables, Window>& program) {
  return RunProgram(argc, argv, Runnable(program));
}

}  // namespace vantor
