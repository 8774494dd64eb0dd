#include "gunnery_ui/startup.h"

#include <QApplication>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "common/random_source.h"
#include "common/result.h"
#include "gunnery/card_table.h"
#include "gunnery/load_card_data.h"
#include "gunnery_ui/running_copy_call.h"
#include "ui_common/data_directory.h"
#include "ui_common/program_directory.h"

namespace vantor {
namespace {

const Message kAlreadyRunning{QStringLiteral("Application already running"),
                              QStringLiteral("Multiple Instance Error")};

}  // namespace

QString RunningCopyLockPath() {
#ifdef Q_OS_WIN
  // Qt's runtime location on Windows is the home folder, where a player
  // would find the lock among their own files; the temporary folder is the
  // user's own there and is where such files belong.
  return QDir(QDir::tempPath())
      .filePath(QString::fromLatin1(kBroadside) + QStringLiteral(".lock"));
#else
  QString directory =
      QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  QString name = QString::fromLatin1(kBroadside) + QStringLiteral(".lock");
  if (directory.isEmpty()) {
    // The temporary directory is shared by all users: name the user.
    directory = QDir::tempPath();
    name = QStringLiteral("%1-%2.lock")
               .arg(QString::fromLatin1(kBroadside),
                    qEnvironmentVariable("USER", QStringLiteral("user")));
  }
  return QDir(directory).filePath(name);
#endif
}

QString RunningCopySocketName() {
#ifdef Q_OS_WIN
  // Pipes are seen by every user of the machine: name the user.
  return QStringLiteral("%1-%2").arg(
      QString::fromLatin1(kBroadside),
      qEnvironmentVariable("USERNAME", QStringLiteral("user")));
#else
  QString path = RunningCopyLockPath();
  path.chop(QStringLiteral(".lock").size());
  return path + QStringLiteral(".socket");
#endif
}

std::unique_ptr<FrmMain> OpenBroadside(
    const std::filesystem::path& data_directory, RandomSource& random,
    const MessageSink& show_message, HistorySaving saving) {
  Result<CardTable> cards = LoadCardData(data_directory, random);
  if (!cards) {
    show_message(nullptr, {QString::fromStdString(cards.error()),
                           QString::fromLatin1(kBroadside),
                           Message::Icon::kCritical});
    return nullptr;
  }
  return std::make_unique<FrmMain>(
      std::move(cards).value(), random, show_message,
      DataFilePaths(data_directory, kCardFileNames), LocalTimeOfDay,
      std::move(saving));
}

int RunBroadside(const MessageSink& show_message) {
  QLockFile running_copy(RunningCopyLockPath());
  // Only a live copy holds the lock: a lock left by a copy that crashed
  // names a process that is gone, and QLockFile takes it over. Age alone
  // never makes a lock stale, however long the first copy runs.
  running_copy.setStaleLockTime(0);
  const bool locked = running_copy.tryLock(0);
  if (!locked && running_copy.error() == QLockFile::LockFailedError) {
    show_message(nullptr, kAlreadyRunning);
    const int status = ExitAfterMessages(0);
    // The player wanted the window: after OK, the running copy's.
    CallRunningCopyToTheFront(RunningCopySocketName());
    return status;
  }
  // Otherwise, when the lock file cannot be written (no such directory, no
  // permission), nothing tells a running copy, so this one runs unguarded.

  QStringList names;
  for (const char* name : kCardFileNames)
    names.append(QString::fromLatin1(name));
  const std::filesystem::path directory = DataDirectory(
      QString::fromLatin1(kBroadside), names,
      [](const std::filesystem::path& folder) -> std::optional<std::string> {
        const Result<CardTable> cards =
            LoadCardData(folder, ProgramRandomSource());
        if (cards) return std::nullopt;
        return cards.error();
      });
  // On the heap, cards and all: in a browser exec() leaves this frame for
  // good and the program lives on in the page's event handlers, so nothing
  // the window uses may depend on this frame's memory.
  const std::unique_ptr<FrmMain> window =
      OpenBroadside(directory, ProgramRandomSource(), show_message,
                    ProgramHistorySaving());
  if (!window) return ExitAfterMessages(1);
  if (locked) AnswerCallsToTheFront(window.get(), RunningCopySocketName());
  window->show();
  return QApplication::exec();
}

}  // namespace vantor
