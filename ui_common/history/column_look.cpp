// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "ui_common/history/column_look.h"

namespace vantor {

// Lays an alignment flag and a tooltip per column over what the source model answers. Describe
// fills the two lists and announces the header change; data and headerData answer the roles these
// cover and pass other requests on to QIdentityProxyModel.
void HistoryColumnLook::Describe(int column, bool numeric,
                                 const QString& tooltip) {
  // Both lists grow together: describing column 3 first makes each 4 long, with columns 0 to 2
  // left-aligned and without a tooltip.
  if (column >= numeric_.size()) {
    numeric_.resize(column + 1);
    tooltips_.resize(column + 1);
  }
  numeric_[column] = numeric;
  tooltips_[column] = tooltip;
  emit headerDataChanged(Qt::Horizontal, column, column);
}

QVariant HistoryColumnLook::data(const QModelIndex& index, int role) const {
  if (role == Qt::TextAlignmentRole && index.isValid()) {
    // The default keeps a column that was never described left-aligned.
    const bool numeric = numeric_.value(index.column(), false);
    return QVariant::fromValue(Qt::AlignVCenter |
                               (numeric ? Qt::AlignRight : Qt::AlignLeft));
  }
  return QIdentityProxyModel::data(index, role);
}

QVariant HistoryColumnLook::headerData(int section, Qt::Orientation orientation,
                                       int role) const {
  if (orientation == Qt::Horizontal && role == Qt::ToolTipRole) {
    const QString tooltip = tooltips_.value(section);
    if (!tooltip.isEmpty()) return tooltip;
  }
  return QIdentityProxyModel::headerData(section, orientation, role);
}

}  // namespace vantor
