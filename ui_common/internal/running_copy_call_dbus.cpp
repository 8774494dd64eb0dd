// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The call to the front over the session bus. The running copy holds the
// program's ID as its bus name and answers org.freedesktop.Application
// (the desktop's interface for bringing a program forward) at the object
// path made from that ID; the refused copy calls its Activate with the
// start-up token its launcher gave it, so that a Wayland desktop lets the
// window take the front.
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>

#include "ui_common/internal/running_copy_call.h"

namespace vantor {
namespace {

const QString kInterface = QStringLiteral("org.freedesktop.Application");
const QString kActivationToken = QStringLiteral("activation-token");
const QString kStartupId = QStringLiteral("desktop-startup-id");

// The object path of a reverse-DNS ID, the one desktops call
// org.freedesktop.Application on: "vantor.table_aids.broadside" is at
// "/vantor/table_aids/broadside".
QString ObjectPath(const QString& application_id) {
  QString path = QLatin1Char('/') + application_id;
  path.replace(QLatin1Char('.'), QLatin1Char('/'));
  path.replace(QLatin1Char('-'), QLatin1Char('_'));
  return path;
}

// Whether this session has a bus: an address given, or the user's bus in
// the runtime folder. Without one, libdbus would start a bus of its own for
// the display, only for this program to talk to itself on it.
bool SessionBusIsThere() {
  if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return true;
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  return !runtime.isEmpty() && QFileInfo::exists(QDir(runtime).filePath(
                                   QStringLiteral("bus")));
}

// What the running copy exports: Activate and Open bring the window to the
// front (the programs open no files); the programs have no actions.
class FrontDoor : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

 public:
  explicit FrontDoor(QWidget* window) : QObject(window), window_(window) {}

 public Q_SLOTS:
  void Activate(const QVariantMap& platform_data) {
    // A Wayland desktop lets a window take the front only with a token
    // from the launch the player just made; Qt hands it on when the window
    // asks to be activated.
    const QString token = platform_data.value(kActivationToken).toString();
    if (!token.isEmpty()) qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
    if (window_->isMinimized()) {
      window_->showNormal();
    } else {
      window_->show();
    }
    window_->raise();
    window_->activateWindow();
  }
  void Open(const QStringList&, const QVariantMap& platform_data) {
    Activate(platform_data);
  }
  void ActivateAction(const QString&, const QVariantList&,
                      const QVariantMap&) {}

 private:
  QWidget* window_;
};

}  // namespace

void AnswerCallsToTheFront(QWidget* window,
                           const RunningCopyAddress& address) {
  if (!SessionBusIsThere()) return;
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return;
  auto* door = new FrontDoor(window);
  if (!bus.registerObject(ObjectPath(address.application_id), door,
                          QDBusConnection::ExportAllSlots)) {
    delete door;
    return;
  }
  // Asked for without waiting for the answer: the window is up at once,
  // and a refused copy started in the same instant finds no one and ends.
  // The bus lets the name go when this process ends, however it ends.
  bus.interface()->asyncCall(QStringLiteral("RequestName"),
                             address.application_id,
                             QVariant::fromValue(uint{0x4}));  // do not queue
}

[[gnu::cold]]
bool CallRunningCopyToTheFront(const RunningCopyAddress& address,
                               std::chrono::milliseconds timeout) {
  if (!SessionBusIsThere()) return false;
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return false;
  QDBusMessage call = QDBusMessage::createMethodCall(
      address.application_id, ObjectPath(address.application_id), kInterface,
      QStringLiteral("Activate"));
  // Only a running copy answers; never a program the bus would start.
  call.setAutoStartService(false);
  QVariantMap platform_data;
  const QByteArray token = qgetenv("XDG_ACTIVATION_TOKEN");
  if (!token.isEmpty()) platform_data.insert(kActivationToken, token);
  const QByteArray startup_id = qgetenv("DESKTOP_STARTUP_ID");
  if (!startup_id.isEmpty()) platform_data.insert(kStartupId, startup_id);
  call << platform_data;
  const QDBusMessage reply =
      bus.call(call, QDBus::Block, static_cast<int>(timeout.count()));
  return reply.type() == QDBusMessage::ReplyMessage;
}

}  // namespace vantor

#include "running_copy_call_dbus.moc"
