// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The main window's side: Ctrl+H and the right-click menu open the one
// history window, "About…" tells the program's record, the Qt it runs on
// with its licence here, and the data files, and the history window
// neither outlives nor keeps alive the main window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <csignal>
#include <functional>
#include <memory>
#ifndef _WIN32
#include <sys/resource.h>
#endif

#include "ui_common/history.h"
#include "ui_common/history/history_model.h"
#include "ui_common/history/history_window.h"
#include "ui_common/testing/window_toolkit.h"
#include "ui_common/history/about_box.h"
#include "ui_common/testing/history_driver.h"
#include "ui_common/testing/message_recorder.h"
#include "ui_common/testing/stand_in_record.h"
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
       {static_cast<QWidget*>(textBox_), static_cast<QWidget*>(button_)}) {
    SCOPED_TRACE(control->metaObject()->className());
    if (Window() != nullptr) Window()->close();
    MakeActive(main_.get());
    control->setFocus();
    QTest::keyClick(control, Qt::Key_H, Qt::ControlModifier);
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(Window()->isVisible());
  }
  EXPECT_EQ(textBox_->text(), "");
}

TEST_F(HistoryMenuTest, ASecondControlHRaisesTheSameWindow) {
  ShowMain();
  QTest::keyClick(main_.get(), Qt::Key_H, Qt::ControlModifier);
  ASSERT_NE(Window(), nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Window()));
  MakeActive(main_.get());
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
  MakeActive(main_.get());
  QTest::keyClicks(textBox_, "21");
  EXPECT_EQ(textBox_->text(), "21");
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
  QMenu* menu = RightClick(textBox_);
  ASSERT_NE(menu, nullptr);
  EXPECT_NE(menu->objectName(), "mnuMain");
  const auto* ours = main_->findChild<QMenu*>(QStringLiteral("mnuMain"));
  EXPECT_TRUE(ours == nullptr || !ours->isVisible());
  ClosePopups();
}

TEST_F(HistoryMenuTest, AboutTellsTheRecordAndTheDataFiles) {
  ShowMain();
  QMenu* menu = RightClick(label_);
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(ChooseEntry(menu, "About…"));
  auto* box = main_->findChild<QMessageBox*>(QStringLiteral("frmAbout"));
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isVisible());
  EXPECT_EQ(box->windowTitle(), "About Broadside");
  const QStringList lines = box->text().split(u'\n');
  EXPECT_EQ(lines.mid(0, 5),
            QStringList({"Broadside", "Deal stand-in cards", "Version 9.8.7",
                         "Licence: MIT",
                         "Copyright (c) 2026 The stand-in's testers"}));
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
  const QString text =
      AboutText({kStandInRecord, {absolute, "BMDHexData.txt"}});
  EXPECT_TRUE(text.endsWith(QStringLiteral("\n\nData files in use:\n") +
                            absolute_shown + "\n" + relative_shown))
      << text.toStdString();
}

// Between the record and the data files: the Qt the program runs on, as
// it reports itself, and this platform's notes on its licence, whole.
TEST(AboutTextTest, TellsTheQtItRunsOnAndItsLicenceHere) {
  const QtLicenceNotes notes = PlatformQtLicenceNotes();
  ASSERT_FALSE(notes.licence.isEmpty());
  ASSERT_FALSE(notes.where.isEmpty());
  const QStringList lines =
      AboutText({kStandInRecord, {"BBData.txt"}}).split(u'\n');
  const QStringList expected =
      QStringList{"",
                  QStringLiteral("Qt %1, used under %2.")
                      .arg(QString::fromLatin1(qVersion()), notes.licence)} +
      notes.where + QStringList{"", "Data files in use:"};
  EXPECT_EQ(lines.mid(5, expected.size()), expected)
      << lines.join(u'|').toStdString();
}

#if defined(Q_OS_LINUX)
// The licence files About names are there for the copy that runs: this
// test, like a program run from its build folder, has no package's
// copyright file, but the source's.
TEST(AboutTextTest, NamesLicenceFilesThatExist) {
  const QStringList where = PlatformQtLicenceNotes().where;
  ASSERT_FALSE(where.isEmpty());
  const QString prefix = "Licences and notices: ";
  ASSERT_TRUE(where[0].startsWith(prefix)) << where[0].toStdString();
  const QString files = where[0].mid(prefix.size()).section(u';', 0, 0);
  for (const QString& file : files.split(" and ")) {
    SCOPED_TRACE(file.toStdString());
    EXPECT_TRUE(QFileInfo::exists(file));
  }
}
#endif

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

// A main window whose history is saved in a folder of its own, with its
// boxes recorded.
class SavedHistoryTest : public ::testing::Test {
 public:
  QString Root() const { return root_.path(); }
  QString Folder() const { return root_.filePath("Vantor/Broadside"); }
  QString FilePath() const { return Folder() + "/history-2026-12-13.tsv"; }
  QString ShownFolder() const { return QDir::toNativeSeparators(Folder()); }

 protected:
  void SetUp() override { ASSERT_TRUE(root_.isValid()); }

  // Builds the main window and its history, not yet shown.
  void Build() {
    main_ = std::make_unique<QWidget>();
    main_->resize(300, 200);
    HistorySaving saving;
    saving.folder = Folder();
    saving.today = [] { return QDate(2026, 12, 13); };
    saving.open_folder = openFolder_;
    static const HistoryColumn kColumns[] = {{"Event", ""}, {"Card", ""}};
    history_ =
        AddHistory(main_.get(), kStandInRecord, kColumns,
                   WindowContext{.random = random_,
                                 .show_message = messages_.Sink(),
                                 .clock = [] { return QTime(19, 30, 0); },
                                 .saving = saving});
  }

  void Show() {
    main_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main_.get()));
    QCoreApplication::processEvents();
  }

  void AppendDraws(int count) {
    for (int i = 0; i < count; ++i) history_->Append({"Draw", "7"});
  }

  // The box that says saving stopped: what happened, the folder, that play
  // goes on and for how long the history is kept.
  void ExpectTheStopBox(const QString& what_happened) {
    ASSERT_EQ(messages_.Messages().size(), 1u);
    const Message& box = messages_.Messages()[0];
    EXPECT_EQ(box.title, "History Not Saved");
    EXPECT_EQ(box.icon, Message::Icon::kWarning);
    EXPECT_EQ(box.text,
              "Broadside cannot save today's history.\n\n" + what_happened +
                  " The history is kept in memory only, until the program is "
                  "closed.\n\nPlay goes on. The history folder is:\n" +
                  ShownFolder());
  }

  QTemporaryDir root_;
  std::function<bool(const QUrl&)> openFolder_;
  MessageRecorder messages_;
  ScriptedRandomSource random_{{}};
  std::unique_ptr<QWidget> main_;
  HistoryController* history_ = nullptr;
};

// Saving that cannot start is told once the main window is on screen, over
// it, in one box; play goes on with every row shown, and About says the
// history is not saved. A file where a folder should be stops even root.
TEST_F(SavedHistoryTest, SavingThatCannotStartIsToldInOneBox) {
  const struct {
    const char* name;
    std::function<void(const SavedHistoryTest&)> prepare;
    std::function<QString(const SavedHistoryTest&)> what_happened;
  } cases[] = {
      {"a file in the data folder's place",
       [](const SavedHistoryTest& t) {
         ASSERT_TRUE(QDir().mkpath(t.Root()));
         QFile file(t.Root() + "/Vantor");
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
       },
       [](const SavedHistoryTest& t) {
         return "Cannot make the history folder " + t.ShownFolder() + ".";
       }},
      {"today's file from a newer version",
       [](const SavedHistoryTest& t) {
         ASSERT_TRUE(QDir().mkpath(t.Folder()));
         QFile file(t.FilePath());
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         file.write("Time\tEvent\tCard\tWind\n");
       },
       [](const SavedHistoryTest& t) {
         return QDir::toNativeSeparators(t.FilePath()) +
                " does not begin with this version's column names (it may "
                "come from a newer version): it is left as it is, and its 0 "
                "lines after the first are not shown.";
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(QDir(Root()).removeRecursively());
    c.prepare(*this);
    messages_.Clear();
    Build();
    EXPECT_TRUE(messages_.Messages().empty()) << "told before it shows";
    Show();
    ExpectTheStopBox(c.what_happened(*this));
    AppendDraws(3);
    EXPECT_EQ(messages_.Messages().size(), 1u) << "told once";
    EXPECT_EQ(HistoryRows(main_.get()).size(), 3);
    EXPECT_TRUE(
        AboutBoxText(main_.get()).endsWith("Today's history file:\nnot saved"));
    main_.reset();
  }
}

TEST_F(SavedHistoryTest, ADiskThatFillsDuringPlayIsToldAtOnceAndOnce) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no file-size limit (RLIMIT_FSIZE) to stand in "
                  "for a full disk";
#else
  Build();
  Show();
  AppendDraws(1);
  EXPECT_TRUE(AboutBoxText(main_.get())
                  .endsWith("Today's history file:\n" +
                            QDir::toNativeSeparators(FilePath())));
  // A file-size limit stands in for a full disk: past it, write() fails
  // (and the signal it would also raise is ignored).
  rlimit old_limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  rlimit limit = old_limit;
  limit.rlim_cur = static_cast<rlim_t>(QFileInfo(FilePath()).size() + 5);
  auto* old_handler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  AppendDraws(1);
  const std::size_t told_at_once = messages_.Messages().size();
  AppendDraws(4);
  setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);

  EXPECT_EQ(told_at_once, 1u);
  ASSERT_EQ(messages_.Messages().size(), 1u);
  EXPECT_TRUE(messages_.Messages()[0].text.contains(
      "\n\nPlay goes on. The history folder is:\n" + ShownFolder()));
  EXPECT_EQ(HistoryRows(main_.get()).size(), 6);
  EXPECT_TRUE(
      AboutBoxText(main_.get()).endsWith("Today's history file:\nnot saved"));
#endif
}

// Lines of today's file that cannot be read leave saving on: a note, no box.
TEST_F(SavedHistoryTest, ProblemsThatLeaveSavingOnAreOnlyNoted) {
  ASSERT_TRUE(QDir().mkpath(Folder()));
  QFile file(FilePath());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("Time\tEvent\tCard\n\x01garbage\n");
  file.close();
  Build();
  Show();
  EXPECT_TRUE(messages_.Messages().empty());
  EXPECT_EQ(HistoryStatusLines(main_.get()).size(), 1);
  EXPECT_TRUE(
      AboutBoxText(main_.get()).endsWith(QDir::toNativeSeparators(FilePath())));
}

// At a shared table the rows carry a player and a check, which the window
// shows and Copy All copies, and today's file never holds; a row that
// waits for the table is written once it ends.
TEST_F(SavedHistoryTest, TheTablesColumnsAreShownAndCopiedButNeverSaved) {
  Build();
  Show();
  history_->Append({"Draw", "7"});
  history_->ShowTableColumns();
  const int own = history_->AppendAtTable({"Draw", "9"}, false);
  history_->SetTableCells(own, "Anna", "Checked");
  const int refused = history_->AppendAtTable({"Draw", "3"}, false);
  history_->SetTableCells(refused, "Bob", "Refused",
                          "an element that does not hash back");
  const int waits = history_->AppendAtTable({"Draw"}, true);
  history_->SetTableCells(waits, "Bob", "Waiting for its elements");
  const auto file_text = [this] {
    QFile file(FilePath());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromUtf8(file.readAll());
  };
  EXPECT_EQ(file_text(),
            "Time\tEvent\tCard\n19:30:00\tDraw\t7\n19:30:00\tDraw\t9\n"
            "19:30:00\tDraw\t3\n");

  history_->ShowWindow();
  auto* window = main_->findChild<HistoryWindow*>();
  ASSERT_NE(window, nullptr);
  window->CopyAll();
  EXPECT_EQ(QApplication::clipboard()->text(),
            "Time\tEvent\tCard\tPlayer\tCheck\n"
            "19:30:00\tDraw\t7\t\t\n"
            "19:30:00\tDraw\t9\tAnna\tChecked\n"
            "19:30:00\tDraw\t3\tBob\tRefused\n"
            "19:30:00\tDraw\t\tBob\tWaiting for its elements\n");
  const HistoryModel& model = history_->Model();
  EXPECT_EQ(model.data(model.index(refused, 4), Qt::ToolTipRole).toString(),
            "an element that does not hash back");

  history_->Settle(waits, {"Draw", "12"});
  history_->SetTableCells(waits, "Bob", "Checked");
  EXPECT_EQ(model.Row(waits),
            QStringList({"19:30:00", "Draw", "12", "Bob", "Checked"}));
  EXPECT_TRUE(file_text().endsWith("19:30:00\tDraw\t3\n19:30:00\tDraw\t12\n"));
  EXPECT_EQ(model.ReadyIndex(waits), 3);
}

// Where no file manager opens the folder (none installed, a browser page),
// "History folder…" shows its full path in a box.
TEST_F(SavedHistoryTest, HistoryFolderShowsThePathWhenNothingOpensIt) {
  const struct {
    const char* name;
    std::function<bool(const QUrl&)> open_folder;
  } cases[] = {
      {"opening fails", [](const QUrl&) { return false; }},
      {"nothing to open with", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    openFolder_ = c.open_folder;
    messages_.Clear();
    Build();
    Show();
    ASSERT_TRUE(ChooseFromMenu(main_.get(), "History folder…"));
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].title, "History Folder");
    EXPECT_EQ(messages_.Messages()[0].text,
              "No file manager could be opened. The history folder is:\n\n" +
                  ShownFolder());
    main_.reset();
  }
}

// A folder that cannot be made or opened (a file in its way, a read-only
// home) is never handed to a file manager, which would say nothing the
// player sees: a box shows the path and why.
TEST_F(SavedHistoryTest, HistoryFolderThatCannotBeOpenedShowsThePathAndWhy) {
  const struct {
    const char* name;
    std::function<bool(const SavedHistoryTest&)> prepare;  // false: skip
  } cases[] = {
      {"a file in the data folder's place",
       [](const SavedHistoryTest& t) {
         QFile file(t.Root() + "/Vantor");
         return file.open(QIODevice::WriteOnly);
       }},
      {"a read-only home",
       [](const SavedHistoryTest& t) {
         QFile::setPermissions(t.Root(), QFile::ReadOwner | QFile::ExeOwner);
         // Root, and Windows, write into read-only folders.
         return !QDir().mkpath(t.Folder());
       }},
  };
  bool opened = false;
  openFolder_ = [&opened](const QUrl&) { return opened = true; };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(QDir(Root()).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(Root()));
    if (!c.prepare(*this)) {
      QFile::setPermissions(Root(), QFile::ReadOwner | QFile::WriteOwner |
                                        QFile::ExeOwner);
      continue;
    }
    Build();
    Show();
    messages_.Clear();  // the box that saving stopped
    ASSERT_TRUE(ChooseFromMenu(main_.get(), "History folder…"));
    EXPECT_FALSE(opened);
    ASSERT_EQ(messages_.Messages().size(), 1u);
    const Message& box = messages_.Messages()[0];
    EXPECT_EQ(box.title, "History Folder");
    EXPECT_TRUE(box.text.startsWith("The history folder cannot be opened: "))
        << box.text.toStdString();
    EXPECT_TRUE(box.text.endsWith(". The history folder is:\n\n" + ShownFolder()))
        << box.text.toStdString();
    // The reason is the system's, between the two.
    EXPECT_GT(box.text.size(),
              QString("The history folder cannot be opened: . The history "
                      "folder is:\n\n").size() + ShownFolder().size() + 3);
    main_.reset();
    QFile::setPermissions(Root(), QFile::ReadOwner | QFile::WriteOwner |
                                      QFile::ExeOwner);
  }
}

}  // namespace
}  // namespace vantor::testing
