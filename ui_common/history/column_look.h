// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The history's cells as its table shows them: numbers right-aligned, text
// left, and each header's tooltip saying what its column holds, as on a
// score sheet.
#pragma once

#include <QIdentityProxyModel>
#include <QList>
#include <QStringList>

namespace vantor {

class HistoryColumnLook : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  // Column `column` stands right-aligned when `numeric`; its header shows
  // `tooltip` (none when empty).
  void Describe(int column, bool numeric, const QString& tooltip);

  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role) const override;

 private:
  QList<bool> numeric_;
  QStringList tooltips_;
};

}  // namespace vantor
