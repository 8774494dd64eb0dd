// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// A RandomSource for tests that replays the values it is given.
//
// ScriptedRandomSource::ForDice({1, 7}, 10) makes the next two RollDie(…, 10)
// calls return 1 and then 7. Running out of script fails the test loudly
// (an exception), so a rule that rolls more often than expected is caught.
#pragma once

#include "common/testing/test_only.h"

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <vector>

#include "common/random_source.h"

namespace vantor::testing {

class ScriptedRandomSource final : public RandomSource {
 public:
  explicit ScriptedRandomSource(std::vector<float> uniforms)
      : uniforms_(std::move(uniforms)) {}

  // The u that makes 1 + floor(u * n) equal face: the middle of its slot.
  static float UniformForFace(int face, int n) {
    return (static_cast<float>(face) - 0.5f) / static_cast<float>(n);
  }

  static ScriptedRandomSource ForDice(std::initializer_list<int> faces, int n) {
    std::vector<float> uniforms;
    for (int face : faces) uniforms.push_back(UniformForFace(face, n));
    return ScriptedRandomSource(std::move(uniforms));
  }

  void Reseed() override { ++reseeds_; }

  float NextUniform() override {
    if (next_ >= uniforms_.size()) {
      throw std::logic_error("ScriptedRandomSource ran out of values");
    }
    return uniforms_[next_++];
  }

  std::size_t Used() const { return next_; }
  std::size_t Remaining() const { return uniforms_.size() - next_; }
  int Reseeds() const { return reseeds_; }

 private:
  std::vector<float> uniforms_;
  std::size_t next_ = 0;
  int reseeds_ = 0;
};

}  // namespace vantor::testing
