#include "ui_common/message.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QWidget>
#include <cstdio>

namespace vantor {

void ShowMessageBox(QWidget* parent, const Message& message) {
  QMessageBox box(message.icon == Message::Icon::kCritical
                      ? QMessageBox::Critical
                      : QMessageBox::NoIcon,
                  message.title, message.text, QMessageBox::Ok, parent);
  box.exec();
}

void WriteMessageToStandardError(const Message& message) {
  const QByteArray line =
      (message.title + QStringLiteral(": ") + message.text).toLocal8Bit();
  std::fprintf(stderr, "%s\n", line.constData());
  std::fflush(stderr);
}

bool CanShowMessageBoxes() {
  const QString platform = QGuiApplication::platformName();
  return platform != QLatin1String("offscreen") &&
         platform != QLatin1String("minimal");
}

void ReportMessage(QWidget* parent, const Message& message) {
  WriteMessageToStandardError(message);
  if (CanShowMessageBoxes()) ShowMessageBox(parent, message);
}

}  // namespace vantor
