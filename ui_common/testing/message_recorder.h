// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// A message sink for window tests: records every message instead of showing
// a modal box, which would block a test that runs without a screen.
#pragma once

#include "common/testing/test_only.h"

#include <vector>

#include "ui_common/message.h"

namespace vantor::testing {

class MessageRecorder {
 public:
  // A sink that appends to this recorder, which must outlive it.
  MessageSink Sink();

  const std::vector<Message>& Messages() const { return messages_; }
  void Clear() { messages_.clear(); }

 private:
  std::vector<Message> messages_;
};

}  // namespace vantor::testing
