// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "table/table_random_source.h"

#include <QMessageAuthenticationCode>
#include <QtEndian>

namespace vantor {

// Turns the elements, joined in list order into one key, and the request's hash into a repeatable
// run of numbers, made a block at a time as NextUniform needs them.
TableRandomSource::TableRandomSource(const QList<QByteArray>& elements,
                                     QByteArray requestHash)
    : requestHash_(std::move(requestHash)) {
  for (const QByteArray& element : elements) key_ += element;
}

float TableRandomSource::NextUniform() {
  // used_ starts at 8, so the first call makes block 0.
  if (used_ == 8) {
    QByteArray counter(4, Qt::Uninitialized);
    qToBigEndian(block_++, counter.data());
    current_ = QMessageAuthenticationCode::hash(requestHash_ + counter, key_,
                                                QCryptographicHash::Sha256);
    used_ = 0;
  }
  const quint32 word =
      qFromBigEndian<quint32>(current_.constData() + 4 * used_);
  ++used_;
  // Dropping the low 8 bits leaves 24, which a float holds exactly: 0xFFFFFFFF gives 16777215 /
  // 16777216, still below 1.
  return static_cast<float>(word >> 8) / 16777216.0f;
}

}  // namespace vantor
