// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The call to the front over Qt's local sockets: a Unix domain socket, or a
// named pipe on Windows. The caller writes one line and the running copy
// answers with one line once its window is in front.
#include <QByteArray>
#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <QWidget>

#include "ui_common/internal/foreground_permission.h"
#include "ui_common/internal/running_copy_call.h"

namespace vantor {
namespace {

const QByteArray kCall = QByteArrayLiteral("to the front\n");
const QByteArray kAnswer = QByteArrayLiteral("in front\n");
// Longer than any line of ours: anything longer is not a call.
constexpr qint64 kLongestLine = 64;

void BringToFront(QWidget* window) {
  if (window->isMinimized()) {
    window->showNormal();
  } else {
    window->show();
  }
  window->raise();
  window->activateWindow();
}

// Answers one caller, who has a second to say what it wants.
void Answer(QLocalSocket* caller, QWidget* window) {
  QObject::connect(caller, &QLocalSocket::disconnected, caller,
                   &QObject::deleteLater);
  QTimer::singleShot(std::chrono::seconds(1), caller,
                     [caller] { caller->abort(); });
  QObject::connect(caller, &QLocalSocket::readyRead, caller, [caller, window] {
    if (!caller->canReadLine() && caller->bytesAvailable() < kLongestLine) {
      return;  // the rest of the line is on its way
    }
    if (caller->readLine(kLongestLine) == kCall) {
      BringToFront(window);
      caller->write(kAnswer);
    }
    caller->disconnectFromServer();
  });
}

}  // namespace

void AnswerCallsToTheFront(QWidget* window, const QString& name) {
  auto* server = new QLocalServer(window);
  // Only this user's own copies may call.
  server->setSocketOptions(QLocalServer::UserAccessOption);
  // The caller holds the lock: a socket of this name belonged to a copy
  // that is gone.
  QLocalServer::removeServer(name);
  if (!server->listen(name)) {
    delete server;
    return;
  }
  QObject::connect(
      server, &QLocalServer::newConnection, server, [server, window] {
        while (QLocalSocket* caller = server->nextPendingConnection()) {
          Answer(caller, window);
        }
      });
}

bool CallRunningCopyToTheFront(const QString& name,
                               std::chrono::milliseconds timeout) {
  const QDeadlineTimer deadline(timeout);
  const auto left = [&deadline] {
    return static_cast<int>(deadline.remainingTime());
  };
  // The player just pressed OK here, so this copy may hand the front on.
  LetAnotherProgramComeToTheFront();
  QLocalSocket socket;
  socket.connectToServer(name);
  if (!socket.waitForConnected(left())) return false;
  socket.write(kCall);
  if (!socket.waitForBytesWritten(left())) return false;
  while (!socket.canReadLine()) {
    if (deadline.hasExpired() || !socket.waitForReadyRead(left())) {
      return false;
    }
  }
  return socket.readLine(kLongestLine) == kAnswer;
}

}  // namespace vantor
