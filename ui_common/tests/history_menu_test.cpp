// The main window's side: Ctrl+H and the right-click menu open the one
// history window, "About…" tells name, version, licence and data files, and
// the history window neither outlives nor keeps alive the main window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "ui_common/history.h"
#include "ui_common/history/about_box.h"
#include "ui_common/testing/history_driver.h"
#include "ui_common/tests/history_fixture.h"

namespace vantor::testing {
namespace {

using HistoryMenuTest = HistoryTest;

QStringList Texts(const QMenu* menu) {
  QStringList texts;
  for (const QAction* action : menu->actions()) texts.append(action->text());
  return texts;
}

// Right-clicks the middle of `widget` through its window, as the window
// system delivers a click, and returns the menu that opened, if any.
QMenu* RightClick(QWidget* widget) {
  QWidget* window = widget->window();
  QTest::mouseClick(window->windowHandle(), Qt::RightButton, {},
                    widget->mapTo(window, widget->rect().center()));
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

void ClosePopups() {
  while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

// Keeps the main window's hide from everything watching it (an event filter
// installed later is asked first), so the history is not closed with it.
class SwallowHide : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide) return true;
    return QObject::eventFilter(watched, event);
  }
};

int HistoryWindowsShown() {
  int shown = 0;
  for (const QWidget* window : QApplication::topLevelWidgets()) {
    if (window->windowTitle() == "Broadside History" && window->isVisible()) {
      ++shown;
    }
  }
  return shown;
}

TEST_F(HistoryMenuTest, ControlHOpensTheHistoryFromAnyControl) {
  ShowMain();
  for (QWidget* control :
       {static_cast<QWidget*>(text_box_), static_cast<QWidget*>(button_)}) {
    SCOPED_TRACE(control->metaObject()->className());
    if (Window() != nullptr) Window()->close();
    QApplication::setActiveWindow(main_.get());
    control->setFocus();
    QTest::keyClick(control, Qt::Key_H, Qt::ControlModifier);
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(Window()->isVisible());
  }
  EXPECT_EQ(text_box_->text(), "");
}

TEST_F(HistoryMenuTest, ASecondControlHRaisesTheSameWindow) {
  ShowMain();
  QTest::keyClick(main_.get(), Qt::Key_H, Qt::ControlModifier);
  ASSERT_NE(Window(), nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Window()));
  QApplication::setActiveWindow(main_.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(main_.get()));

  QTest::keyClick(main_.get(), Qt::Key_H, Qt::ControlModifier);
  EXPECT_TRUE(QTest::qWaitForWindowActive(Window()));
  EXPECT_EQ(HistoryWindowsShown(), 1);
  EXPECT_EQ(main_->findChildren<HistoryWindow*>().size(), 1);
}

TEST_F(HistoryMenuTest, TheHistoryWindowUpdatesWhileOpen) {
  ShowHistory();
  AppendDraws(1);
  EXPECT_EQ(Table()->model()->rowCount(), 1);
  // The player keeps playing: the main window takes input meanwhile.
  QApplication::setActiveWindow(main_.get());
  QTest::keyClicks(text_box_, "21");
  EXPECT_EQ(text_box_->text(), "21");
  EXPECT_TRUE(Window()->isVisible());
}

TEST_F(HistoryMenuTest, RightClickOffersHistoryAndAbout) {
  ShowMain();
  for (QWidget* where : {static_cast<QWidget*>(label_),
                         static_cast<QWidget*>(button_), main_.get()}) {
    SCOPED_TRACE(where->metaObject()->className());
    QMenu* menu = RightClick(where);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), "mnuMain");
    EXPECT_EQ(Texts(menu), QStringList({"History…", "About…"}));
    EXPECT_EQ(menu->actions().at(0)->shortcut(),
              QKeySequence(Qt::CTRL | Qt::Key_H));
    ClosePopups();
  }
}

TEST_F(HistoryMenuTest, TheMenusHistoryEntryOpensTheHistory) {
  ShowMain();
  QMenu* menu = RightClick(label_);
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(ChooseEntry(menu, "History…"));
  ASSERT_NE(Window(), nullptr);
  EXPECT_TRUE(Window()->isVisible());
}

TEST_F(HistoryMenuTest, TextBoxesKeepTheirOwnMenu) {
  ShowMain();
  QMenu* menu = RightClick(text_box_);
  ASSERT_NE(menu, nullptr);
  EXPECT_NE(menu->objectName(), "mnuMain");
  const auto* ours = main_->findChild<QMenu*>(QStringLiteral("mnuMain"));
  EXPECT_TRUE(ours == nullptr || !ours->isVisible());
  ClosePopups();
}

TEST_F(HistoryMenuTest, AboutTellsNameVersionLicenceAndDataFiles) {
  ShowMain();
  QMenu* menu = RightClick(label_);
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(ChooseEntry(menu, "About…"));
  auto* box = main_->findChild<QMessageBox*>(QStringLiteral("frmAbout"));
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isVisible());
  EXPECT_EQ(box->windowTitle(), "About Broadside");
  const QStringList lines = box->text().split(u'\n');
  EXPECT_EQ(lines.at(0), "Broadside");
  EXPECT_TRUE(lines.contains("Version " VANTOR_VERSION));
  EXPECT_TRUE(lines.contains("Licence: MIT"));
  // The full path as the platform writes it: on Windows on the current
  // drive, with backslashes.
  EXPECT_TRUE(lines.contains(QDir::toNativeSeparators(
      QFileInfo("/games/set A/BBData.txt").absoluteFilePath())));
  box->accept();
}

TEST_F(HistoryMenuTest, TheMenusAboutEntryOpensTheBoxWithoutWaiting) {
  ShowMain();
  QMenu* menu = RightClick(button_);
  ASSERT_NE(menu, nullptr);
  // Returns: the box does not block.
  ASSERT_TRUE(ChooseEntry(menu, "About…"));
  auto* box = main_->findChild<QMessageBox*>(QStringLiteral("frmAbout"));
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isVisible());
  EXPECT_TRUE(box->text().contains("Licence: MIT"));
}

// Full paths in the platform's own form: a Windows player reads
// backslashes only, whatever separators the program's directory came with.
TEST(AboutTextTest, ListsEveryDataFileAsAFullPath) {
#ifdef Q_OS_WIN
  const char* const absolute = "C:/Games/Helmplot/BMDOrdersData.txt";
  const char* const absolute_shown = "C:\\Games\\Helmplot\\BMDOrdersData.txt";
  const QString relative_shown =
      QDir::currentPath().replace(u'/', u'\\') + "\\BMDHexData.txt";
#else
  const char* const absolute = "/opt/helmplot/BMDOrdersData.txt";
  const char* const absolute_shown = absolute;
  const QString relative_shown = QDir::currentPath() + "/BMDHexData.txt";
#endif
  const QString text = AboutText({"Helmplot", {absolute, "BMDHexData.txt"}});
  EXPECT_EQ(ProgramVersion(), VANTOR_VERSION);
  EXPECT_EQ(text, QStringLiteral("Helmplot\nVersion " VANTOR_VERSION
                                 "\nLicence: MIT\n\nData files in use:\n") +
                      absolute_shown + "\n" + relative_shown);
}

TEST_F(HistoryMenuTest, ClosingTheMainWindowClosesTheHistory) {
  ShowMain();
  ShowHistory();
  main_->close();
  EXPECT_FALSE(Window()->isVisible());
}

TEST_F(HistoryMenuTest, TheOpenHistoryDoesNotKeepTheProgramRunning) {
  ShowMain();
  ShowHistory();
  // The program's own loop ends when its last window that counts closes;
  // the history window must not count even while it is still open.
  SwallowHide swallow;
  main_->installEventFilter(&swallow);
  ASSERT_TRUE(QApplication::quitOnLastWindowClosed());
  QSignalSpy last_closed(qApp, &QGuiApplication::lastWindowClosed);
  bool history_open = false;
  QObject::connect(
      qApp, &QGuiApplication::lastWindowClosed, main_.get(),
      [this, &history_open] { history_open = Window()->isVisible(); });
  QTimer::singleShot(0, main_.get(), [this] { main_->close(); });
  QTimer kept_alive;
  kept_alive.setSingleShot(true);
  QObject::connect(&kept_alive, &QTimer::timeout,
                   [] { QCoreApplication::exit(1); });
  kept_alive.start(5000);
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_EQ(last_closed.count(), 1);
  EXPECT_TRUE(history_open);
}

}  // namespace
}  // namespace vantor::testing
