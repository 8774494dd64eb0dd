/*
 * Shows the recorded rows in a table with status text above it and copying to the clipboard. Rows
 * enter through the model held here, and its rowsInserted signal drives the widening of columns
 * and the scroll to the newest row. The table reads the model through an identity proxy that adds
 * alignment and header tooltips, while copying and measuring read the model directly. Status lines
 * and notes are kept apart and joined for one label. The first show picks the window's width from
 * the columns as they then stand.
 */
#include "ui_common/history_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "ui_common/tab_separated_text.h"

namespace vantor {
namespace {

// Room around a cell's text, and the widest a column grows by itself (the
// player can still drag it wider).
constexpr int kCellPadding = 12;
// A cap on automatic widening only: a column whose header needs more, or that was dragged wider,
// keeps its width.
constexpr int kWidestColumn = 360;

}  // namespace

// The model's cells as the table shows them: numbers right-aligned, text
// left, and each header's tooltip saying what its column holds.
class HistoryColumnLook : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  // Both lists grow together, so one size check serves them. Describing column 3 when only column
  // 0 is known resizes them to 4, leaving columns 1 and 2 as text without a tooltip until they are
  // described.
  void Describe(int column, bool numeric, const QString& tooltip) {
    if (column >= numeric_.size()) {
      numeric_.resize(column + 1);
      tooltips_.resize(column + 1);
    }
    numeric_[column] = numeric;
    tooltips_[column] = tooltip;
    emit headerDataChanged(Qt::Horizontal, column, column);
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (role == Qt::TextAlignmentRole && index.isValid()) {
      // The default covers columns beyond the end of the list, which nobody has described yet:
      // they align left like text.
      const bool numeric = numeric_.value(index.column(), false);
      return QVariant::fromValue(Qt::AlignVCenter |
                                 (numeric ? Qt::AlignRight : Qt::AlignLeft));
    }
    return QIdentityProxyModel::data(index, role);
  }

  QVariant headerData(int section, Qt::Orientation orientation,
                      int role) const override {
    if (orientation == Qt::Horizontal && role == Qt::ToolTipRole) {
      const QString tooltip = tooltips_.value(section);
      if (!tooltip.isEmpty()) return tooltip;
    }
    return QIdentityProxyModel::headerData(section, orientation, role);
  }

 private:
  // Both are indexed by column and equally long, but may be shorter than the model is wide, so
  // reads go through value() with a fallback.
  QList<bool> numeric_;
  QStringList tooltips_;
};

HistoryWindow::HistoryWindow(const QString& title, const QStringList& columns,
                             QWidget* main_window, TimeOfDayClock clock)
    : QWidget(main_window, Qt::Window), model_(columns, std::move(clock)) {
  setWindowTitle(title);
  setObjectName(QStringLiteral("frmHistory"));
  // Only the main window keeps the program running.
  setAttribute(Qt::WA_QuitOnClose, false);

  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("lblStatus"));
  status_->setAccessibleName(QStringLiteral("Status"));
  // Plain text keeps a "<" or "&" in a path or message from being read as markup.
  status_->setTextFormat(Qt::PlainText);
  status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  status_->hide();

  table_ = new QTableView(this);
  table_->setObjectName(QStringLiteral("tblHistory"));
  table_->setAccessibleName(QStringLiteral("History"));
  look_ = new HistoryColumnLook(this);
  // An identity proxy keeps row and column numbers unchanged, which lets CopySelected use the
  // table's row numbers on model_ directly.
  look_->setSourceModel(&model_);
  look_->Describe(0, false,
                  model_.Columns().at(0) +
                      QStringLiteral(": the time of day the row was added"));
  table_->setModel(look_);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab leaves the table for the next control instead of walking cells.
  table_->setTabKeyNavigation(false);
  table_->setWordWrap(false);
  table_->verticalHeader()->hide();
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  table_->horizontalHeader()->setHighlightSections(false);
  table_->horizontalHeader()->setStretchLastSection(true);
  // Columns start as wide as their header text plus padding; from then on FitColumnsTo only widens
  // them.
  const QFontMetrics header_metrics(table_->horizontalHeader()->font());
  for (int column = 0; column < model_.columnCount(); ++column) {
    table_->setColumnWidth(
        column, header_metrics.horizontalAdvance(model_.Columns().at(column)) +
                    kCellPadding);
  }

  copy_all_ = new QPushButton(QStringLiteral("Copy All"), this);
  copy_all_->setObjectName(QStringLiteral("cmdCopyAll"));
  copy_all_->setAccessibleName(QStringLiteral("Copy all rows"));
  copy_all_->setAutoDefault(false);
  connect(copy_all_, &QPushButton::clicked, this, &HistoryWindow::CopyAll);

  // The table's own Ctrl+C copies a single cell: these replace it, and
  // serve its right-click menu too.
  auto* copy = new QAction(QStringLiteral("Copy"), this);
  copy->setShortcut(QKeySequence::Copy);
  copy->setShortcutContext(Qt::WindowShortcut);
  connect(copy, &QAction::triggered, this, &HistoryWindow::CopySelected);
  auto* select_all = new QAction(QStringLiteral("Select All"), this);
  select_all->setShortcut(QKeySequence::SelectAll);
  select_all->setShortcutContext(Qt::WindowShortcut);
  connect(select_all, &QAction::triggered, table_, &QTableView::selectAll);
  table_->addActions({copy, select_all});
  table_->setContextMenuPolicy(Qt::ActionsContextMenu);

  auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(close, &QShortcut::activated, this, &QWidget::close);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(copy_all_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(status_);
  layout->addWidget(table_, 1);
  layout->addLayout(buttons);
  setTabOrder(table_, copy_all_);

  // Connected after the proxy and table are attached to the model, so they have taken in the new
  // row by the time this runs and the scroll reaches it.
  connect(&model_, &QAbstractItemModel::rowsInserted, this,
          [this](const QModelIndex&, int, int last) {
            FitColumnsTo(last);
            table_->scrollToBottom();
          });

  resize(480, 320);
}

void HistoryWindow::showEvent(QShowEvent* event) {
  // Only the first show sets the width, so a size the player chose survives closing and reopening.
  if (!sized_) {
    sized_ = true;
    // Wide enough for every column seen so far, within the screen.
    int columns = 0;
    for (int column = 0; column < model_.columnCount(); ++column) {
      columns += table_->columnWidth(column);
    }
    const QMargins margins = layout()->contentsMargins();
    const int chrome = margins.left() + margins.right() +
                       2 * table_->frameWidth() +
                       table_->verticalScrollBar()->sizeHint().width();
    // The screen limit is applied last and wins over the current width. Columns of 600 with 40 of
    // chrome ask for 640; where 500 is available, the limit of 450 holds even against the initial
    // 480.
    int wanted = std::max(columns + chrome, width());
    if (const QScreen* screen = this->screen()) {
      wanted = std::min(wanted, screen->availableGeometry().width() * 9 / 10);
    }
    resize(wanted, height());
  }
  QWidget::showEvent(event);
}

void HistoryWindow::Append(const QStringList& cells) { model_.Append(cells); }

QStringList HistoryColumnNames(std::span<const HistoryColumn> columns) {
  QStringList names;
  for (const HistoryColumn& column : columns) names.append(column.name);
  return names;
}

void HistoryWindow::DescribeColumns(std::span<const HistoryColumn> columns) {
  const QStringList& names = model_.Columns();
  for (const HistoryColumn& column : columns) {
    const int at = static_cast<int>(names.indexOf(column.name));
    // Skips both a name the model doesn't have (-1) and column 0, whose description the
    // constructor has already set.
    if (at <= 0) continue;
    look_->Describe(at, column.numeric,
                    column.name + QStringLiteral(": ") + column.meaning);
  }
}

void HistoryWindow::AppendSaved(const QStringList& row) {
  model_.AppendStamped(row);
}

void HistoryWindow::SetStatusLines(const QStringList& lines) {
  status_lines_ = lines;
  // Notes follow whatever lines are set, so replacing the lines never drops a note; the label
  // hides only when both lists are empty.
  const QStringList shown = status_lines_ + notes_;
  status_->setText(shown.join(u'\n'));
  status_->setVisible(!shown.isEmpty());
}

void HistoryWindow::AddNote(const QString& note) {
  notes_.append(note);
  // A note names a file by its full path: it wraps rather than widen the
  // window past the screen.
  status_->setWordWrap(true);
  // Passing the stored lines back in leaves them as they are and rebuilds the label with the new
  // note.
  SetStatusLines(status_lines_);
}

void HistoryWindow::ShowAndRaise() {
  // show() alone would leave a minimised window minimised.
  if (isMinimized()) {
    showNormal();
  } else {
    show();
  }
  raise();
  activateWindow();
}

void HistoryWindow::CopySelected() {
  QList<int> rows;
  for (const QModelIndex& index : table_->selectionModel()->selectedRows()) {
    rows.append(index.row());
  }
  // Nothing selected: what the player copied before stays on the clipboard.
  if (rows.isEmpty()) return;
  QApplication::clipboard()->setText(TabSeparatedText(model_, rows));
}

void HistoryWindow::CopyAll() {
  QApplication::clipboard()->setText(TabSeparatedText(model_));
}

// Widens columns for one row and never narrows them. Text 100 pixels wide asks for 112; text of
// 400 asks for 412 and gets 360, and a column already dragged to 380 stays there.
void HistoryWindow::FitColumnsTo(int row) {
  const QFontMetrics metrics(table_->font());
  const QStringList& cells = model_.Row(row);
  for (int column = 0; column < cells.size(); ++column) {
    const int wanted =
        std::min(metrics.horizontalAdvance(cells.at(column)) + kCellPadding,
                 kWidestColumn);
    if (wanted > table_->columnWidth(column)) {
      table_->setColumnWidth(column, wanted);
    }
  }
}

}  // namespace vantor
