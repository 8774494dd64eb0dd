// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The random source behind every die roll and every shuffle.
//
// The rules never own a generator: they take a RandomSource& parameter, so
// the programs pass ProgramRandomSource() and tests pass a scripted source
// (common/testing/scripted_random_source.h) that says exactly which u comes
// next.
//
// Each roll and each shuffle first reseeds from the clock (seconds since
// midnight), so a result depends on the moment the player asks for it and
// not only on the results before it. Reseed() mixes that value into the
// running state instead of restarting from it, so rolls made within one tick
// of the clock are still independent of each other.
#pragma once

#include <cstdint>
#include <functional>

namespace vantor {

class RandomSource {
 public:
  virtual ~RandomSource() = default;

  // Mixes the clock into the generator's state.
  virtual void Reseed() = 0;

  // The next uniform number u, 0 <= u < 1, at single precision.
  virtual float NextUniform() = 0;
};

// Seconds since local midnight, at single precision: the clock value each
// reseed mixes in.
float SecondsSinceMidnight();

// 1 + floor(u * n) for u in [0, 1) and n in 1..30000: always in 1..n, also
// for the largest float below 1. Values of u outside [0, 1) are clamped.
std::int16_t DieFromUniform(float u, int n);

// Reseeds from the clock, then returns DieFromUniform(NextUniform(), n).
std::int16_t RollDie(RandomSource& source, int n);

// xoshiro256** seeded from std::random_device, so two copies started in the
// same second differ. The clock is injectable so tests can freeze it.
class DefaultRandomSource final : public RandomSource {
 public:
  using Clock = std::function<float()>;

  DefaultRandomSource();
  explicit DefaultRandomSource(std::uint64_t seed,
                               Clock clock = SecondsSinceMidnight);

  void Reseed() override;
  float NextUniform() override;

  // The raw 64-bit output; NextUniform() uses its top 24 bits.
  std::uint64_t Next64();

 private:
  std::uint64_t state_[4];
  Clock clock_;
};

// The source the programs use; created on first use.
RandomSource& ProgramRandomSource();

}  // namespace vantor
