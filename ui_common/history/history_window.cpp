#include "ui_common/history/history_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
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

#include "ui_common/history/column_look.h"
#include "ui_common/internal/tab_separated_text.h"

namespace vantor {
namespace {

// Room around a cell's text, and the widest a column grows by itself (the
// player can still drag it wider).
constexpr int kCellPadding = 12;
constexpr int kWidestColumn = 360;

}  // namespace

HistoryWindow::HistoryWindow(const QString& title, HistoryModel& model,
                             QWidget* main_window)
    : QWidget(main_window, Qt::Window), model_(model) {
  setWindowTitle(title);
  setObjectName(QStringLiteral("frmHistory"));
  // Only the main window keeps the program running.
  setAttribute(Qt::WA_QuitOnClose, false);
  CreateStatus();
  CreateTable();
  CreateCopyAll();
  CreateShortcuts();
  LayOut();
  ConnectHandlers();
  // The rows recorded before the window was first opened.
  FitColumnsTo(0, model_.rowCount() - 1);
  table_->scrollToBottom();
  resize(480, 320);
}

void HistoryWindow::CreateStatus() {
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("lblStatus"));
  status_->setAccessibleName(QStringLiteral("Status"));
  status_->setTextFormat(Qt::PlainText);
  status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  status_->hide();
}

void HistoryWindow::CreateTable() {
  table_ = new QTableView(this);
  table_->setObjectName(QStringLiteral("tblHistory"));
  table_->setAccessibleName(QStringLiteral("History"));
  look_ = new HistoryColumnLook(this);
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
  const QFontMetrics header_metrics(table_->horizontalHeader()->font());
  for (int column = 0; column < model_.columnCount(); ++column) {
    table_->setColumnWidth(
        column, header_metrics.horizontalAdvance(model_.Columns().at(column)) +
                    kCellPadding);
  }
}

void HistoryWindow::CreateCopyAll() {
  copy_all_ = new QPushButton(QStringLiteral("Copy All"), this);
  copy_all_->setObjectName(QStringLiteral("cmdCopyAll"));
  copy_all_->setAccessibleName(QStringLiteral("Copy all rows"));
  copy_all_->setAutoDefault(false);
}

void HistoryWindow::CreateShortcuts() {
  // The table's own Ctrl+C copies a single cell: these replace it, and
  // serve its right-click menu too.
  copy_ = new QAction(QStringLiteral("Copy"), this);
  copy_->setShortcut(QKeySequence::Copy);
  copy_->setShortcutContext(Qt::WindowShortcut);
  select_all_ = new QAction(QStringLiteral("Select All"), this);
  select_all_->setShortcut(QKeySequence::SelectAll);
  select_all_->setShortcutContext(Qt::WindowShortcut);
  table_->addActions({copy_, select_all_});
  table_->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void HistoryWindow::LayOut() {
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(copy_all_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(status_);
  layout->addWidget(table_, 1);
  layout->addLayout(buttons);
  setTabOrder(table_, copy_all_);
}

void HistoryWindow::ConnectHandlers() {
  connect(copy_all_, &QPushButton::clicked, this, &HistoryWindow::CopyAll);
  connect(copy_, &QAction::triggered, this, &HistoryWindow::CopySelected);
  connect(select_all_, &QAction::triggered, table_, &QTableView::selectAll);
  auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(close, &QShortcut::activated, this, &QWidget::close);
  connect(&model_, &QAbstractItemModel::rowsInserted, this,
          [this](const QModelIndex&, int first, int last) {
            FitColumnsTo(first, last);
            table_->scrollToBottom();
          });
}

void HistoryWindow::showEvent(QShowEvent* event) {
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
    int wanted = std::max(columns + chrome, width());
    if (const QScreen* screen = this->screen()) {
      wanted = std::min(wanted, screen->availableGeometry().width() * 9 / 10);
    }
    resize(wanted, height());
  }
  QWidget::showEvent(event);
}

void HistoryWindow::DescribeColumns(std::span<const HistoryColumn> columns) {
  const QStringList& names = model_.Columns();
  for (const HistoryColumn& column : columns) {
    const int at = static_cast<int>(names.indexOf(column.name));
    if (at <= 0) continue;
    look_->Describe(at, column.numeric,
                    column.name + QStringLiteral(": ") + column.meaning);
  }
}

void HistoryWindow::ShowStatus(const QStringList& lines, bool wrapped) {
  status_->setWordWrap(wrapped);
  status_->setText(lines.join(u'\n'));
  status_->setVisible(!lines.isEmpty());
}

void HistoryWindow::ShowAndRaise() {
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

void HistoryWindow::FitColumnsTo(int first, int last) {
  const QFontMetrics metrics(table_->font());
  for (int row = first; row <= last; ++row) {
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
}

}  // namespace vantor
