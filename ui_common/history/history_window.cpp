// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "ui_common/history/history_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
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

#include "ui_common/controls.h"
#include "ui_common/history/column_look.h"
#include "ui_common/internal/tab_separated_text.h"

namespace vantor {
namespace {

// Room around a cell's text, and the widest a column grows by itself (the
// player can still drag it wider): about 60 characters of the base font,
// room for any gunnery card's special damage.
constexpr int kCellPadding = 12;
constexpr int kWidestColumn = 360;

}  // namespace

// The steps depend on their order: the shortcuts attach to the table, LayOut places the widgets
// made before it, and the first FitColumnsTo needs the layout's table and the wanted_ widths that
// CreateTable fills. With no rows yet that call is FitColumnsTo(0, -1), which measures nothing but
// still applies the header widths.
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
  resize(480, 320);
  // The rows recorded before the window was first opened.
  FitColumnsTo(0, model_.rowCount() - 1);
  table_->scrollToBottom();
}

void HistoryWindow::CreateStatus() {
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("lblStatus"));
  status_->setAccessibleName(QStringLiteral("Status"));
  // Plain text keeps a "<" or "&" in a status line or file path from being read as markup.
  status_->setTextFormat(Qt::PlainText);
  status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  status_->hide();
}

void HistoryWindow::CreateTable() {
  table_ = new QTableView(this);
  table_->setObjectName(QStringLiteral("tblHistory"));
  table_->setAccessibleName(QStringLiteral("History"));
  look_ = new HistoryColumnLook(this);
  // The table reads the model through look_, which adds alignment and header tooltips.
  // CopySelected passes the table's row numbers straight to model_, so look_ must keep the model's
  // rows in their order.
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
  // One fixed height for all rows, a line of text plus 6 pixels, spares the table from sizing rows
  // by their contents as the history grows.
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  table_->horizontalHeader()->setHighlightSections(false);
  // A text longer than its column ends in an ellipsis; the cell's tooltip
  // holds it whole.
  table_->setTextElideMode(Qt::ElideRight);
  // Header names are measured in the header's own font, which may differ from the cells'. They set
  // the starting value of wanted_, which later only grows, so a column always asks for room for
  // its name: a name 30 pixels wide asks for 42.
  const QFontMetrics header_metrics(table_->horizontalHeader()->font());
  for (const QString& name : model_.Columns()) {
    wanted_.append(header_metrics.horizontalAdvance(name) + kCellPadding);
    table_->setColumnWidth(static_cast<int>(wanted_.size()) - 1,
                           wanted_.back());
  }
  // The last column fills what room the window has left.
  table_->viewport()->installEventFilter(this);
}

void HistoryWindow::CreateCopyAll() {
  copyAll_ = new QPushButton(QStringLiteral("Copy All"), this);
  copyAll_->setObjectName(QStringLiteral("cmdCopyAll"));
  copyAll_->setAccessibleName(QStringLiteral("Copy all rows"));
  copyAll_->setAutoDefault(false);
  PressedByEnter(copyAll_);
}

void HistoryWindow::CreateShortcuts() {
  // The table's own Ctrl+C copies a single cell: these replace it, and
  // serve its right-click menu too.
  copy_ = new QAction(QStringLiteral("Copy"), this);
  copy_->setShortcut(QKeySequence::Copy);
  copy_->setShortcutContext(Qt::WindowShortcut);
  selectAll_ = new QAction(QStringLiteral("Select All"), this);
  selectAll_->setShortcut(QKeySequence::SelectAll);
  selectAll_->setShortcutContext(Qt::WindowShortcut);
  table_->addActions({copy_, selectAll_});
  table_->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void HistoryWindow::LayOut() {
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(copyAll_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(status_);
  layout->addWidget(table_, 1);
  layout->addLayout(buttons);
  setTabOrder(table_, copyAll_);
}

void HistoryWindow::ConnectHandlers() {
  connect(copyAll_, &QPushButton::clicked, this, &HistoryWindow::CopyAll);
  connect(copy_, &QAction::triggered, this, &HistoryWindow::CopySelected);
  connect(selectAll_, &QAction::triggered, table_, &QTableView::selectAll);
  auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(close, &QShortcut::activated, this, &QWidget::close);
  connect(&model_, &QAbstractItemModel::rowsInserted, this,
          [this](const QModelIndex&, int first, int last) {
            FitColumnsTo(first, last);
            table_->scrollToBottom();
          });
  // At a shared table: a row that waited is whole, a check changed, the
  // table's own columns came.
  connect(&model_, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex& top, const QModelIndex& bottom) {
            FitColumnsTo(top.row(), bottom.row());
          });
  connect(&model_, &QAbstractItemModel::columnsInserted, this, [this] {
    const QFontMetrics header_metrics(table_->horizontalHeader()->font());
    for (auto column = wanted_.size(); column < model_.Columns().size();
         ++column) {
      wanted_.append(header_metrics.horizontalAdvance(
                         model_.Columns().at(column)) +
                     kCellPadding);
    }
    FitColumnsTo(0, model_.rowCount() - 1);
  });
}

void HistoryWindow::showEvent(QShowEvent* event) {
  if (fittedWidth_ < 0) {
    // Wide enough for every column, on the screen it opens on.
    fittedWidth_ = std::max(WidthForColumns(), width());
    resize(fittedWidth_, height());
  }
  QWidget::showEvent(event);
}

// The width includes the vertical scroll bar even while none is shown, so its appearance later
// does not cover the last column. Columns of 70, 120 and 360 with margins of 9 each side, a frame
// of 1 and a bar of 16 give 550 + 36 = 586. The margins come from the layout, so LayOut must have
// run.
int HistoryWindow::WidthForColumns() const {
  int columns = 0;
  for (const int width : wanted_) columns += width;
  const QMargins margins = layout()->contentsMargins();
  const int chrome = margins.left() + margins.right() +
                     2 * table_->frameWidth() +
                     table_->verticalScrollBar()->sizeHint().width();
  int wanted = columns + chrome;
  if (const QScreen* screen = this->screen()) {
    // On a narrower screen the result is the screen's usable width, and the table scrolls
    // sideways.
    wanted = std::min(wanted, screen->availableGeometry().width());
  }
  return wanted;
}

bool HistoryWindow::eventFilter(QObject* watched, QEvent* event) {
  // The viewport is watched rather than the window because it also shrinks when a scroll bar
  // appears. The event is passed on, so the table still handles it.
  if (watched == table_->viewport() && event->type() == QEvent::Resize) {
    FillLastColumn();
  }
  return QWidget::eventFilter(watched, event);
}

void HistoryWindow::DescribeColumns(std::span<const HistoryColumn> columns) {
  const QStringList& names = model_.Columns();
  for (const HistoryColumn& column : columns) {
    const int at = static_cast<int>(names.indexOf(column.name));
    // indexOf gives -1 for a name the model lacks and 0 for "Time", which CreateTable has
    // described already; both are skipped.
    if (at <= 0) continue;
    look_->Describe(at, column.numeric,
                    column.name + QStringLiteral(": ") + column.meaning);
  }
}

void HistoryWindow::ShowStatus(const QStringList& lines, bool wrapped) {
  status_->setWordWrap(wrapped);
  status_->setText(lines.join(u'\n'));
  // A hidden label takes no room in the layout, so without lines the table gets its space.
  status_->setVisible(!lines.isEmpty());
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
  // selectedRows gives one index for each wholly selected row, so a row counts once however many
  // columns it has.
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

int HistoryWindow::TextWidth(const QString& text) {
  auto known = textWidths_.constFind(text);
  if (known == textWidths_.constEnd()) {
    known = textWidths_.insert(
        text, table_->fontMetrics().horizontalAdvance(text) + kCellPadding);
  }
  return *known;
}

void HistoryWindow::FitColumnsTo(int first, int last) {
  bool widened = false;
  for (int row = first; row <= last; ++row) {
    const QStringList& cells = model_.Row(row);
    for (int column = 0; column < cells.size(); ++column) {
      if (wanted_[column] >= kWidestColumn) continue;
      const int wanted = std::min(TextWidth(cells.at(column)), kWidestColumn);
      if (wanted > wanted_[column]) {
        wanted_[column] = wanted;
        widened = true;
      }
    }
  }
  if (!widened && first > 0) return;
  ApplyColumnWidths();
  // A new text widened a column: the window follows, unless the player
  // sized it.
  if (isVisible() && width() == fittedWidth_) {
    const int wanted = WidthForColumns();
    if (wanted > width()) {
      fittedWidth_ = wanted;
      resize(fittedWidth_, height());
    }
  }
}

void HistoryWindow::ApplyColumnWidths() {
  // The loop stops before the last column, whose width depends on the others and is set by
  // FillLastColumn once they are final.
  for (int column = 0; column + 1 < wanted_.size(); ++column) {
    // A column the player dragged wider stays so.
    if (wanted_[column] > table_->columnWidth(column)) {
      table_->setColumnWidth(column, wanted_[column]);
    }
  }
  FillLastColumn();
}

// With a viewport of 500, other columns taking 320 and a last column wanting 100, the last one
// gets 180. In a viewport of 380 only 60 would be left, so it keeps its 100 and the table scrolls
// sideways. The others are read from the table, not from wanted_, so widths the player dragged
// count.
void HistoryWindow::FillLastColumn() {
  const int last = static_cast<int>(wanted_.size()) - 1;
  int others = 0;
  for (int column = 0; column < last; ++column) {
    others += table_->columnWidth(column);
  }
  table_->setColumnWidth(
      last, std::max(wanted_[last], table_->viewport()->width() - others));
}

}  // namespace vantor
