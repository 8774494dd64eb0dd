// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include <QApplication>
#include <QFile>
#include <QLockFile>
#include <utility>

#include "common/text_file.h"
#include "ui_common/internal/application.h"
#include "ui_common/internal/data_folder.h"
#include "ui_common/internal/running_copy.h"
#include "ui_common/internal/running_copy_call.h"
#include "ui_common/internal/show_main_window.h"
#include "ui_common/program.h"

namespace vantor {
namespace {

const Message kAlreadyRunning{QStringLiteral("Application already running"),
                              QStringLiteral("Multiple Instance Error")};

}  // namespace

QStringList DataFilePaths(const std::filesystem::path& folder,
                          DataFileNames names) {
  QStringList paths;
  for (const char* name : names) {
    paths.append(QFile::decodeName(DataFilePath(folder, name).c_str()));
  }
  return paths;
}

[[gnu::cold]]
void ReportLoadFailure(const ProgramRecord& program, const std::string& error,
                       const MessageSink& show_message) {
  show_message(nullptr, {QString::fromStdString(error),
                         QString::fromUtf8(program.display_name),
                         Message::Icon::kCritical});
}

int RunProgramInApplication(const ProgramRun& program,
                            const MessageSink& show_message) {
  const QString name = QString::fromUtf8(program.record.name);
  const RunningCopyAddress address{
      .application_id = QString::fromUtf8(program.record.application_id),
      .lock_path = RunningCopyLockPath(name)};
  QLockFile running_copy(address.lock_path);
  bool locked = false;
  if (program.one_copy_at_a_time) {
    // Only a live copy holds the lock: a lock left by a copy that crashed
    // names a process that is gone, and QLockFile takes it over. Age alone
    // never makes a lock stale, however long the first copy runs.
    running_copy.setStaleLockTime(0);
    locked = running_copy.tryLock(0);
    if (!locked && running_copy.error() == QLockFile::LockFailedError) {
      show_message(nullptr, kAlreadyRunning);
      const int status = ExitAfterMessages(0);
      // The player wanted the window: after OK, the running copy's.
      CallRunningCopyToTheFront(address);
      return status;
    }
    // A lock file that cannot be written (no such directory, no
    // permission) tells no running copy, so this one runs unguarded.
  }

  const std::filesystem::path folder =
      DataFolder(name, program.data_files, program.check);
  // On the heap, tables and all, and released by hand once exec() has
  // returned: in a browser exec() never returns but unwinds this frame for
  // good (see RunApplication), and the program lives on in the page's event
  // handlers, so nothing the window uses may depend on this frame.
  QWidget* const window =
      program
          .open(folder, WindowContext{.random = ProgramRandomSource(),
                                      .show_message = show_message,
                                      .saving = ProgramHistorySaving(),
                                      .offer_file = OfferFileToPlayer})
          .release();
  if (!window) return ExitAfterMessages(1);
  ShowMainWindow(*window);
  if (locked) AnswerCallsToTheFront(window, address);
  const int status = QApplication::exec();
  delete window;
  return status;
}

int RunProgram(int argc, char* argv[], const ProgramRun& program) {
  return RunApplication(argc, argv, program.record, [&program] {
    return RunProgramInApplication(program);
  });
}

}  // namespace vantor
