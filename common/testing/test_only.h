// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Included first by every test-support header. Test support is built only
// into tests: linking a *_testing target defines VANTOR_TEST_SUPPORT, so
// program code that includes a test-support header by mistake fails to
// compile here.
#pragma once

#ifndef VANTOR_TEST_SUPPORT
#error "test-support header: only tests may include it (link a *_testing target)"
#endif
