#include "gunnery_ui/startup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QLockFile>
#include <QStandardPaths>
#include <filesystem>

#include "common/random_source.h"
#include "common/result.h"
#include "gunnery/card_table.h"
#include "gunnery/load_card_data.h"
#include "gunnery_ui/fonts.h"
#include "gunnery_ui/frm_main.h"

namespace vantor {
namespace {

const Message kAlreadyRunning{QStringLiteral("Application already running"),
                              QStringLiteral("Multiple Instance Error")};

std::filesystem::path ProgramDirectory() {
  return std::filesystem::path(
      QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
}

}  // namespace

void ConfigureApplication(QApplication& app) {
  QCoreApplication::setOrganizationName(QStringLiteral("Vantor"));
  QCoreApplication::setApplicationName(QStringLiteral("Broadside"));
  QApplication::setFont(BaseFont());
  app.setWindowIcon(QIcon(QStringLiteral(":/vantor.png")));
}

QString RunningCopyLockPath() {
  QString directory =
      QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  QString name = QStringLiteral("Broadside.lock");
  if (directory.isEmpty()) {
    // The temporary directory is shared by all users: name the user.
    directory = QDir::tempPath();
    name = QStringLiteral("Broadside-%1.lock")
               .arg(qEnvironmentVariable("USER", QStringLiteral("user")));
  }
  return QDir(directory).filePath(name);
}

int Main(const MessageSink& show_message) {
  QLockFile running_copy(RunningCopyLockPath());
  // Only a live copy holds the lock: a lock left by a copy that crashed
  // names a process that is gone, and QLockFile takes it over. Age alone
  // never makes a lock stale, however long the first copy runs.
  running_copy.setStaleLockTime(0);
  if (!running_copy.tryLock(0)) {
    if (running_copy.error() == QLockFile::LockFailedError) {
      show_message(nullptr, kAlreadyRunning);
      return 0;
    }
    // The lock file cannot be written (no such directory, no permission):
    // nothing tells a running copy, so this one runs unguarded.
  }

  const Result<CardTable> cards =
      LoadCardData(ProgramDirectory(), ProgramRandomSource());
  if (!cards) {
    show_message(nullptr,
                 {QString::fromStdString(cards.error()),
                  QStringLiteral("Broadside"), Message::Icon::kCritical});
    return 1;
  }

  FrmMain window(cards.value(), ProgramRandomSource(), show_message);
  window.show();
  return QApplication::exec();
}

}  // namespace vantor
