// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// A RandomSource for tests that passes every call on to another source and
// writes it down: "R" for a reseed, the u it handed out for a uniform. What
// it wrote can be played again with a ScriptedRandomSource.
#pragma once

#include <string>
#include <vector>

#include "common/random_source.h"
#include "common/testing/test_only.h"

namespace vantor::testing {

class RecordingRandomSource final : public RandomSource {
 public:
  explicit RecordingRandomSource(RandomSource& source) : source_(source) {}

  void Reseed() override {
    source_.Reseed();
    calls_.push_back("R");
  }

  float NextUniform() override {
    const float u = source_.NextUniform();
    uniforms_.push_back(u);
    calls_.push_back("U");
    return u;
  }

  // "R" and "U" in the order they were called.
  const std::vector<std::string>& Calls() const { return calls_; }
  // The uniforms handed out, in order; Take() hands them over and forgets
  // them, so each turn's numbers can be kept apart.
  const std::vector<float>& Uniforms() const { return uniforms_; }
  std::vector<float> Take() {
    std::vector<float> taken;
    taken.swap(uniforms_);
    return taken;
  }

 private:
  RandomSource& source_;
  std::vector<std::string> calls_;
  std::vector<float> uniforms_;
};

}  // namespace vantor::testing
