// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// A reverse SHA-256 hash chain: the secret a device spends, one element per
// result, so that what it reveals for a result was fixed before anybody
// asked for it.
//
// From a 32-byte seed, element N is the seed and element i - 1 is
// SHA-256(element i); element 0, the tip, is published first as the
// commitment. Elements are revealed in rising order 1, 2, ..., and anyone
// holding an earlier one (or the tip) checks a later one by hashing it back:
// SHA-256 applied j - i times to element j gives element i. Nobody can work
// forward from what was revealed to what comes next.
#pragma once

#include <QByteArray>
#include <QList>

namespace vantor {

inline constexpr int kHashBytes = 32;

QByteArray Sha256(const QByteArray& bytes);

class HashChain {
 public:
  // A fresh seed from the system's cryptographic generator.
  static QByteArray NewSeed();

  // Elements 0..length of the chain grown from seed (length >= 1).
  HashChain(QByteArray seed, int length);

  int Length() const { return static_cast<int>(elements_.size()) - 1; }
  const QByteArray& Seed() const { return elements_.back(); }
  const QByteArray& Tip() const { return elements_.front(); }
  // Element index, 0..Length().
  const QByteArray& Element(int index) const { return elements_.at(index); }

 private:
  QList<QByteArray> elements_;
};

// Whether hashing `element` `steps` times (steps >= 0) gives `earlier`.
bool HashesBackTo(QByteArray element, int steps, const QByteArray& earlier);

}  // namespace vantor
