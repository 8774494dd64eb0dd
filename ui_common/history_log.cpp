#include "ui_common/history_log.h"

#include <QWidget>
#include <utility>

namespace vantor {

HistoryLog::HistoryLog(const QString& title, const QStringList& columns,
                       QWidget* main_window, TimeOfDayClock clock)
    : QObject(main_window),
      title_(title),
      main_window_(main_window),
      model_(columns, std::move(clock)) {}

// The window shows the model held here: it goes first.
HistoryLog::~HistoryLog() { delete window_; }

void HistoryLog::Append(const QStringList& cells) { model_.Append(cells); }

void HistoryLog::AppendSaved(const QStringList& row) {
  model_.AppendStamped(row);
}

void HistoryLog::DescribeColumns(std::span<const HistoryColumn> columns) {
  described_.insert(described_.end(), columns.begin(), columns.end());
  if (window_) window_->DescribeColumns(columns);
}

void HistoryLog::SetStatusLines(const QStringList& lines) {
  status_lines_ = lines;
  ShowStatus();
}

void HistoryLog::AddNote(const QString& note) {
  notes_.append(note);
  ShowStatus();
}

void HistoryLog::ShowStatus() {
  // A note names a file by its full path: it wraps rather than widen the
  // window past the screen.
  if (window_) window_->ShowStatus(status_lines_ + notes_, !notes_.isEmpty());
}

void HistoryLog::ShowWindow() {
  if (!window_) {
    window_ = new HistoryWindow(title_, model_, main_window_);
    window_->DescribeColumns(described_);
    ShowStatus();
  }
  window_->ShowAndRaise();
}

void HistoryLog::CloseWindow() {
  if (window_) window_->close();
}

}  // namespace vantor
