#include "ui_common/internal/tab_separated_text.h"

#include <QAbstractItemModel>
#include <algorithm>

namespace vantor {
namespace {

bool BreaksTheTable(QChar c) {
  switch (c.unicode()) {
    case u'\t':
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x0085:  // next line
    case 0x2028:  // line separator
    case 0x2029:  // paragraph separator
      return true;
    default:
      return false;
  }
}

void AppendLine(QString& text, const QAbstractItemModel& model, int row) {
  const int columns = model.columnCount();
  for (int column = 0; column < columns; ++column) {
    if (column > 0) text += u'\t';
    const QVariant cell = row < 0 ? model.headerData(column, Qt::Horizontal)
                                  : model.data(model.index(row, column));
    text += TabSafeCell(cell.toString());
  }
  text += u'\n';
}

}  // namespace

QString TabSafeCell(QString text) {
  for (QChar& c : text) {
    if (BreaksTheTable(c)) c = u' ';
  }
  return text;
}

QString TabSeparatedLine(const QStringList& cells) {
  QString line;
  for (qsizetype i = 0; i < cells.size(); ++i) {
    if (i > 0) line += u'\t';
    line += TabSafeCell(cells.at(i));
  }
  line += u'\n';
  return line;
}

QString TabSeparatedText(const QAbstractItemModel& model) {
  QString text;
  AppendLine(text, model, -1);
  const int rows = model.rowCount();
  for (int row = 0; row < rows; ++row) AppendLine(text, model, row);
  return text;
}

QString TabSeparatedText(const QAbstractItemModel& model, QList<int> rows) {
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  QString text;
  AppendLine(text, model, -1);
  for (int row : rows) {
    if (row >= 0 && row < model.rowCount()) AppendLine(text, model, row);
  }
  return text;
}

}  // namespace vantor
