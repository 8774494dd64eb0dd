// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The randomness of one result at a table, as the RandomSource the rules
// already take: every device computes the same numbers from what the log
// holds, and nobody knew them before the last element was revealed.
//
// The numbers are an HMAC-SHA256 stream keyed by the elements of the result
// (the requester's first, then the answers in the order the request names
// the answering devices): block i (from 0) is HMAC(key, request hash ||
// i as 4 bytes big-endian), and each block gives eight numbers, each the top
// 24 bits of one of its big-endian 32-bit words over 2^24, so every u is
// exact at single precision and 0 <= u < 1.
//
// Reseed() does nothing: mixing in the clock would make a result that no
// other device could compute.
#pragma once

#include <QByteArray>
#include <QList>

#include "common/random_source.h"

namespace vantor {

class TableRandomSource final : public RandomSource {
 public:
  TableRandomSource(const QList<QByteArray>& elements, QByteArray requestHash);

  void Reseed() override {}
  float NextUniform() override;

 private:
  QByteArray key_;
  QByteArray requestHash_;
  quint32 block_ = 0;
  QByteArray current_;
  int used_ = 8;
};

}  // namespace vantor
