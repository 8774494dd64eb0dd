// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "table/hash_chain.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <stdexcept>

namespace vantor {

QByteArray Sha256(const QByteArray& bytes) {
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

QByteArray HashChain::NewSeed() {
  QByteArray seed(kHashBytes, Qt::Uninitialized);
  // The generator fills whole 32-bit words, so the 32-byte seed is written as 8 of them.
  QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(seed.data()),
                                        kHashBytes / 4);
  return seed;
}

HashChain::HashChain(QByteArray seed, int length) {
  if (length < 1 || seed.size() != kHashBytes) {
    throw std::invalid_argument("a hash chain needs a 32-byte seed");
  }
  // One element more than the length, because the tip at index 0 is never spent.
  elements_.resize(length + 1);
  elements_[length] = std::move(seed);
  // Runs downward, as each element is the hash of the one above it.
  for (int i = length; i > 0; --i) elements_[i - 1] = Sha256(elements_[i]);
}

bool HashesBackTo(QByteArray element, int steps, const QByteArray& earlier) {
  // With 0 steps the element is compared as it is; an `earlier` of another size simply does not
  // match.
  if (steps < 0 || element.size() != kHashBytes) return false;
  for (int i = 0; i < steps; ++i) element = Sha256(element);
  return element == earlier;
}

}  // namespace vantor
