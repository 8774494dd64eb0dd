// What both main windows offer beside their own controls: Ctrl+H for the
// history window, and a right-click menu with "History…" and "About…".
//
// A program calls InstallHistoryAndAbout once, with its main window, the
// history window it built for it (ui_common/history_window.h) and what its
// About box shows. Then:
// - Ctrl+H anywhere in the main window opens the history window, or brings
//   it to the front when it is open already (there is only ever one);
// - a right click on the main window opens the menu, wherever the clicked
//   control has no menu of its own (text boxes keep theirs);
// - closing the main window closes the history window too.
// The returned object belongs to the main window.
#pragma once

#include <QObject>

#include "ui_common/about_box.h"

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
// The same for the program called `program` that loaded `data_files`, with
// this version. (The About box's details are then made here, once, not in
// each window's library.)
HistoryAndAbout* InstallHistoryAndAbout(QWidget* main_window,
                                        HistoryWindow* history,
                                        const QString& program,
                                        const QStringList& data_files);

}  // namespace vantor
