// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "ui_common/testing/message_recorder.h"

namespace vantor::testing {

MessageSink MessageRecorder::Sink() {
  return [this](QWidget*, const Message& message) {
    messages_.push_back(message);
  };
}

}  // namespace vantor::testing
