// What both main windows offer beside their own controls: Ctrl+H for the
// history window, and a right-click menu with "History…" and "About…".
//
// A program calls AddHistoryAndAbout once, with its main window, which
// builds the history window (ui_common/history_window.h) and calls
// InstallHistoryAndAbout with it and what the About box shows. Then:
// - Ctrl+H anywhere in the main window opens the history window, or brings
//   it to the front when it is open already (there is only ever one);
// - a right click on the main window opens the menu, wherever the clicked
//   control has no menu of its own (text boxes keep theirs);
// - closing the main window closes the history window too.
// The returned object belongs to the main window.
//
// Given a folder to save in, every row is also written to today's file
// there as it is added (ui_common/history_file.h). The window then opens
// with the rows today's file already holds, above a row that says
// "— started again —" where this start began, followed by the new rows;
// the menu offers "History folder…", and About names today's file. A
// problem with the file is written to standard error and noted in the
// history window, once, and play goes on.
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

#include "ui_common/about_box.h"
#include "ui_common/history_file.h"
#include "ui_common/history_model.h"

class QAction;
class QMenu;
class QMessageBox;
class QWidget;

namespace vantor {

class HistoryWindow;

// Where and how a program saves its history.
struct HistorySaving {
  // Made once, here, rather than inline in each window library that passes
  // one on.
  HistorySaving();
  HistorySaving(const HistorySaving&);
  HistorySaving(HistorySaving&&) noexcept;
  HistorySaving& operator=(const HistorySaving&);
  HistorySaving& operator=(HistorySaving&&) noexcept;
  ~HistorySaving();

  // The folder of the day files; empty keeps the history in memory only.
  QString folder;
  DayClock today = LocalToday;
  // Shows a folder in the desktop's file manager ("History folder…").
  std::function<bool(const QUrl&)> open_folder;
};

// The program's own saving: its data folder, the real day, the desktop's
// file manager.
HistorySaving ProgramHistorySaving();

// The first program column of the row that marks where a later start of
// the day began: "— started again —".
QString StartedAgainText();

class HistoryAndAbout : public QObject {
  Q_OBJECT

 public:
  HistoryAndAbout(QWidget* main_window, HistoryWindow* history,
                  AboutInfo about);

  // What Ctrl+H and "History…" do.
  void OpenHistory();
  // What "About…" does; returns the open box.
  QMessageBox* OpenAbout();

  // The right-click menu, for tests and for a program that wants to add to
  // it.
  QMenu* Menu() const { return menu_; }

  // Writes every row added from now on to `file`, and offers "History
  // folder…", which opens `saving.folder` with `saving.open_folder`.
  void SaveTo(std::unique_ptr<HistoryFile> file, HistorySaving saving);
  // What "History folder…" does.
  void OpenHistoryFolder();
  // Today's file; null when the history is not saved.
  const HistoryFile* File() const { return file_.get(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* main_window_;
  HistoryWindow* history_;
  AboutInfo about_;
  QMenu* menu_;
  std::unique_ptr<HistoryFile> file_;
  HistorySaving saving_;
};

HistoryAndAbout* InstallHistoryAndAbout(QWidget* main_window,
                                        HistoryWindow* history,
                                        AboutInfo about);

// What a program calls: builds the history window "<program> History" of
// its main window, with `columns` after "Time" and rows stamped by `clock`,
// and installs it with an About box naming `data_files`; with a folder in
// `saving`, the history is saved there and today's earlier rows come back.
// Returns the history window, which belongs to the main window. (The About
// details are made here, once, not in each window's library.)
HistoryWindow* AddHistoryAndAbout(QWidget* main_window, const QString& program,
                                  const QStringList& columns,
                                  const QStringList& data_files,
                                  TimeOfDayClock clock = LocalTimeOfDay,
                                  HistorySaving saving = {});

}  // namespace vantor
