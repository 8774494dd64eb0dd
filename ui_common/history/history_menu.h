// The main window's side of the history (ui_common/history.h): Ctrl+H and
// the right-click menu open it, "About…" tells about the program, "History
// folder…" shows where the history is saved, and closing the main window
// closes the history. AddHistory makes one per main window.
#pragma once

#include <QList>
#include <QObject>
#include <memory>

#include "ui_common/history/about_box.h"
#include "ui_common/history/day_file.h"
#include "ui_common/window_context.h"

class QAction;
class QMenu;
class QPoint;
class QWidget;

namespace vantor {

class HistoryController;

class HistoryMenu : public QObject {
 public:
  // Belongs to main_window.
  HistoryMenu(QWidget* main_window, HistoryController* history,
              AboutInfo about);

  // Writes every row added from now on to `file`, and offers "History
  // folder…", which opens `saving.folder` with `saving.open_folder`.
  void SaveTo(std::unique_ptr<DayFile> file, HistorySaving saving);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QAction* AddAction(const QString& text, const char* name);
  // Built the first time it is asked for, with the actions as they are.
  void PopUpMenu(const QPoint& at);
  void OpenHistoryFolder();

  QWidget* main_window_;
  HistoryController* history_;
  AboutInfo about_;
  QList<QAction*> entries_;
  QMenu* menu_ = nullptr;
  std::unique_ptr<DayFile> file_;
  HistorySaving saving_;
};

}  // namespace vantor
