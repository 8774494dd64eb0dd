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
#pragma once

#include <QObject>

#include "ui_common/about_box.h"
#include "ui_common/history_model.h"

class QAction;
class QMenu;
class QMessageBox;
class QWidget;

namespace vantor {

class HistoryWindow;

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

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* main_window_;
  HistoryWindow* history_;
  AboutInfo about_;
  QMenu* menu_;
};

HistoryAndAbout* InstallHistoryAndAbout(QWidget* main_window,
                                        HistoryWindow* history,
                                        AboutInfo about);

// What a program calls: builds the history window "<program> History" of
// its main window, with `columns` after "Time" and rows stamped by `clock`,
// and installs it with an About box naming `data_files`. Returns the
// history window, which belongs to the main window. (The About details are
// made here, once, not in each window's library.)
HistoryWindow* AddHistoryAndAbout(QWidget* main_window, const QString& program,
                                  const QStringList& columns,
                                  const QStringList& data_files,
                                  TimeOfDayClock clock = LocalTimeOfDay);

}  // namespace vantor
