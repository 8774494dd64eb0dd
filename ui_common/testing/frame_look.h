// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Checking the frame look as drawn: the caption on the frame's top border
// line (ui_common/controls.h, ApplyFrameLook).
#pragma once

#include "common/testing/test_only.h"

#include <gtest/gtest.h>

class QGroupBox;

namespace vantor::testing {

// Success when frame, as laid out and drawn now, has its caption on its top
// border line: the line runs through the caption's box and is drawn left
// and right of the caption but not through it, and the left border is one
// line of the same colour. The frame must be shown.
::testing::AssertionResult CaptionOnTopBorderLine(QGroupBox& frame);

}  // namespace vantor::testing
