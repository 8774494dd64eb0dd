// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "ui_common/message.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <algorithm>
#include <QPointer>
#include <QWidget>
#include <cstdio>
#include <memory>
#include <vector>

#include "ui_common/browser_page.h"

namespace vantor {
namespace {

QMessageBox::Icon BoxIcon(Message::Icon icon) {
  switch (icon) {
    case Message::Icon::kWarning:
      return QMessageBox::Warning;
    case Message::Icon::kCritical:
      return QMessageBox::Critical;
    case Message::Icon::kNone:
      break;
  }
  return QMessageBox::NoIcon;
}

// A window manager writes a box's title in a font of its own, often bold and
// larger than the box's text, between the title bar's icon and buttons;
// a box only as wide as a short text ("Application already running") left
// its title cut to "Mult… rror". The box is made wide enough for the title
// in a bold 11-point font with room for the icon and three buttons.
constexpr double kTitleBarPoints = 11;
constexpr int kTitleBarControlsWidth = 120;

void MakeRoomForTitle(QMessageBox* box) {
  auto* grid = qobject_cast<QGridLayout*>(box->layout());
  if (grid == nullptr) return;
  QFont font = QApplication::font();
  font.setBold(true);
  font.setPointSizeF(std::max(font.pointSizeF(), kTitleBarPoints));
  const int width = QFontMetrics(font).horizontalAdvance(box->windowTitle()) +
                    kTitleBarControlsWidth;
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum,
                                QSizePolicy::Fixed),
                grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

QMessageBox* ShowMessageBox(QWidget* parent, const Message& message) {
  auto* box = new QMessageBox(BoxIcon(message.icon), message.title,
                              message.text, QMessageBox::Ok, parent);
  box->setAttribute(Qt::WA_DeleteOnClose);
  // Messages name files and folders, which a player may want to copy.
  box->setTextFormat(Qt::PlainText);
  box->setTextInteractionFlags(Qt::TextSelectableByMouse);
  MakeRoomForTitle(box);
  // A browser page has no window manager to give the window the keyboard
  // back when the box closes, and a tap never does: without this, nothing
  // typed would reach the window again.
  if (parent != nullptr && InBrowserPage()) {
    QWidget* window = parent->window();
    QObject::connect(box, &QDialog::finished, window,
                     [window] { window->activateWindow(); });
  }
  box->open();
  return box;
}

int ExitAfterMessages(int status) {
  auto open_boxes = std::make_shared<std::vector<QPointer<QMessageBox>>>();
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* box = qobject_cast<QMessageBox*>(widget);
    if (box != nullptr && box->isVisible()) open_boxes->emplace_back(box);
  }
  if (open_boxes->empty()) return status;
  // Closing the last box must not end the loop with status 0 first.
  QApplication::setQuitOnLastWindowClosed(false);
  for (const QPointer<QMessageBox>& box : *open_boxes) {
    QObject::connect(box.data(), &QDialog::finished, [open_boxes, status] {
      for (const QPointer<QMessageBox>& other : *open_boxes) {
        if (other && other->isVisible()) return;
      }
      QCoreApplication::exit(status);
    });
  }
  return QApplication::exec();
}

void WriteMessageToStandardError(const Message& message) {
  // One line a message, whatever breaks the box lays its text out with.
  QStringList parts;
  for (const QString& part : message.text.split(u'\n', Qt::SkipEmptyParts)) {
    if (!part.trimmed().isEmpty()) parts.append(part.trimmed());
  }
  const QByteArray line =
      (message.title + QStringLiteral(": ") + parts.join(u' ')).toLocal8Bit();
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
