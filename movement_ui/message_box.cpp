#include "movement_ui/message_box.h"

#include <QGuiApplication>

namespace vantor {

void ShowModalMessageBox(QWidget* parent, QMessageBox::Icon icon,
                         const QString& title, const QString& text) {
  // On a platform with no screen a player can see, nobody can press OK, and
  // the box would keep the program waiting for ever.
  const QString platform = QGuiApplication::platformName();
  if (platform == QLatin1String("offscreen") ||
      platform == QLatin1String("minimal")) {
    return;
  }
  QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
  box.exec();
}

}  // namespace vantor
