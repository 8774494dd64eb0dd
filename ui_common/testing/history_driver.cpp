#include "ui_common/testing/history_driver.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMessageBox>
#include <QTableView>
#include <QTest>

#include "ui_common/history_window.h"

namespace vantor::testing {
namespace {

// The right-click menu that opens at the main window's lower right corner.
QMenu* OpenMenu(QWidget* main_window) {
  QApplication::setActiveWindow(main_window);
  const QPoint corner = main_window->rect().bottomRight() - QPoint(2, 2);
  QTest::mouseClick(main_window->windowHandle(), Qt::RightButton, {}, corner);
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

}  // namespace

HistoryWindow* PressControlH(QWidget* main_window) {
  QApplication::setActiveWindow(main_window);
  QTest::keyClick(main_window, Qt::Key_H, Qt::ControlModifier);
  for (HistoryWindow* history : main_window->findChildren<HistoryWindow*>()) {
    if (history->isVisible()) return history;
  }
  return nullptr;
}

QStringList RightClickMenuEntries(QWidget* main_window) {
  QStringList entries;
  QMenu* menu = OpenMenu(main_window);
  if (menu == nullptr) return entries;
  for (const QAction* action : menu->actions()) entries.append(action->text());
  menu->close();
  return entries;
}

QString AboutBoxText(QWidget* main_window) {
  QMenu* menu = OpenMenu(main_window);
  if (menu == nullptr) return {};
  for (QAction* action : menu->actions()) {
    if (action->text() == QStringLiteral("About…")) action->trigger();
  }
  menu->close();
  auto* box = main_window->findChild<QMessageBox*>(QStringLiteral("frmAbout"));
  if (box == nullptr) return {};
  const QString text = box->text();
  box->accept();
  return text;
}

QList<QStringList> CopiedWithKeys(QWidget* main_window) {
  HistoryWindow* history = PressControlH(main_window);
  if (history == nullptr || !QTest::qWaitForWindowExposed(history)) return {};
  auto* table = history->findChild<QTableView*>(QStringLiteral("tblHistory"));
  if (table == nullptr) return {};
  // Nothing left over from before can pass for the copy.
  QApplication::clipboard()->clear();
  QApplication::setActiveWindow(history);
  table->setFocus();
  QTest::keyClick(table, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
  QList<QStringList> lines;
  const QString text = QApplication::clipboard()->text();
  for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
    lines.append(line.split(u'\t'));
  }
  return lines;
}

}  // namespace vantor::testing
