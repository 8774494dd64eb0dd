// The evening's history as a program records it: the rows, the status lines
// above the table, the notes below them and what each column holds.
//
// Rows are recorded (and, through the model's rowsInserted, saved) from the
// program's first event; the history window that shows them
// (ui_common/history_window.h) is built only the first time the player
// opens it, so a start that never looks back pays nothing for the table,
// and everything recorded before shows the moment it opens.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <span>
#include <vector>

#include "ui_common/history_model.h"
#include "ui_common/history_window.h"

class QWidget;

namespace vantor {

class HistoryLog : public QObject {
  Q_OBJECT

 public:
  // `title` is the window's caption ("Broadside History"); `columns` the
  // program's column names after "Time". The log and its window belong to
  // `main_window`.
  HistoryLog(const QString& title, const QStringList& columns,
             QWidget* main_window, TimeOfDayClock clock = LocalTimeOfDay);
  ~HistoryLog() override;

  // Adds a row, stamped with the time (see HistoryModel::Append).
  void Append(const QStringList& cells);
  // Adds a row saved earlier and read back, with its own time.
  void AppendSaved(const QStringList& row);

  // What each column holds (HistoryWindow::DescribeColumns).
  void DescribeColumns(std::span<const HistoryColumn> columns);

  // The lines above the table, replaced as a whole; none hides the area.
  void SetStatusLines(const QStringList& lines);
  // Adds a note below the status lines, for good (a problem with saving
  // the history, say).
  void AddNote(const QString& note);

  // The rows; the saving reads each one as it is added.
  const HistoryModel& Model() const { return model_; }

  // Builds the window the first time, then shows it or brings it to the
  // front.
  void ShowWindow();
  // Closes the window if it was ever built.
  void CloseWindow();

 private:
  void ShowStatus();

  QString title_;
  QWidget* main_window_;
  HistoryModel model_;
  std::vector<HistoryColumn> described_;
  QStringList status_lines_;
  QStringList notes_;
  // Null until first opened; the main window deletes it with itself.
  QPointer<HistoryWindow> window_;
};

}  // namespace vantor
