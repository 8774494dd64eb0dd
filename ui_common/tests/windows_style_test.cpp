// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The Windows programs are linked statically: a window has the system's own
// look only if Qt's Windows styles were linked in with it. Without them it
// falls back to the plain style of old Windows versions.
#include <QStringList>
#include <QStyleFactory>

#include <gtest/gtest.h>

namespace {

TEST(WindowsStyleTest, TheSystemsOwnStylesAreThere) {
  const QStringList keys = QStyleFactory::keys();
  for (const char* style : {"windows11", "windowsvista"}) {
    EXPECT_TRUE(keys.contains(QLatin1String(style), Qt::CaseInsensitive))
        << style << " is missing; there are: " << keys.join(", ").toStdString();
  }
}

}  // namespace
