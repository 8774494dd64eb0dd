// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Included first by every header in ui_common/internal/: these are the
// library's insides, which a program never includes. Only ui_common, its
// test support and its own tests are built with VANTOR_INSIDE_UI_COMMON, so
// a program or another library that includes one by mistake fails to
// compile here instead of coming to depend on it.
#pragma once

#ifndef VANTOR_INSIDE_UI_COMMON
#error "ui_common/internal/ is ui_common's own: use the headers at the top of ui_common/"
#endif
