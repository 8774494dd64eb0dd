// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "common/random_source.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <random>

#include "common/local_time.h"

namespace vantor {
namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

std::uint64_t RotateLeft(std::uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

std::uint64_t SeedFromDevice() {
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

// The bit pattern of a float (IEEE 754 single precision on every platform we
// build for).
std::uint32_t FloatBits(float value) {
  static_assert(sizeof value == sizeof(std::uint32_t));
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

}  // namespace

float SecondsSinceMidnight() {
  const std::tm local = LocalTime(std::time(nullptr));
  const auto since_second =
      std::chrono::system_clock::now().time_since_epoch() %
      std::chrono::seconds(1);
  const double fraction = std::chrono::duration<double>(since_second).count();
  return static_cast<float>(local.tm_hour * 3600 + local.tm_min * 60 +
                            local.tm_sec + fraction);
}

std::int16_t DieFromUniform(float u, int n) {
  n = std::clamp(n, 1, 30000);
  // A float in [0, 1) has at most 24 significant bits, so u * n is exact in
  // double and floor() cannot round up to n. The clamp guards callers that
  // hand in a u outside [0, 1).
  const double scaled = static_cast<double>(u) * n;
  const int face = 1 + static_cast<int>(std::floor(std::max(scaled, 0.0)));
  return static_cast<std::int16_t>(std::clamp(face, 1, n));
}

std::int16_t RollDie(RandomSource& source, int n) {
  source.Reseed();
  return DieFromUniform(source.NextUniform(), n);
}

DefaultRandomSource::DefaultRandomSource()
    : DefaultRandomSource(SeedFromDevice()) {}

DefaultRandomSource::DefaultRandomSource(std::uint64_t seed, Clock clock)
    : clock_(std::move(clock)) {
  for (auto& word : state_) word = SplitMix64(seed);
}

void DefaultRandomSource::Reseed() {
  // Fold the clock into the running state; what came before still counts,
  // so a clock that has not moved changes nothing about independence.
  std::uint64_t mix = FloatBits(clock_());
  for (auto& word : state_) word ^= SplitMix64(mix);
  if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) state_[0] = 1;
  Next64();
}

std::uint64_t DefaultRandomSource::Next64() {
  const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = RotateLeft(state_[3], 45);
  return result;
}

float DefaultRandomSource::NextUniform() {
  // The top 24 bits fill a float's significand exactly: the largest value is
  // 1 - 2^-24, never 1.
  return static_cast<float>(Next64() >> 40) * 0x1.0p-24f;
}

RandomSource& ProgramRandomSource() {
  static DefaultRandomSource source;
  return source;
}

}  // namespace vantor
