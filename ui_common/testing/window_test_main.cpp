// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The main of every window test suite: one QApplication for all its tests,
// set up as the programs set themselves up (names, base font, icon), on the
// headless platform unless another is asked for, with a settings store of
// its own (on Windows a registry key of its own, removed at the end).
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "ui_common/internal/application.h"
#include "ui_common/testing/headless_platform.h"

int main(int argc, char* argv[]) {
  vantor::testing::UseHeadlessPlatform();
  // Never the player's settings: before the first QSettings, redirect the
  // store to a directory that lives as long as this process.
  QStandardPaths::setTestModeEnabled(true);
  QTemporaryDir settings_directory;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                     settings_directory.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                     settings_directory.path());

  QApplication app(argc, argv);
  // Named after the suite's executable, as QApplication names it.
  vantor::ConfigureApplication(app, QCoreApplication::applicationName());
  ::testing::InitGoogleTest(&argc, argv);
  const int status = RUN_ALL_TESTS();
#ifdef Q_OS_WIN
  // Windows keeps the store in the registry, which setPath cannot move: the
  // suite wrote under its own name (never a program's), and that key goes
  // when the suite ends, with Vantor's key if nothing else is left in it.
  QSettings vantor(QStringLiteral("HKEY_CURRENT_USER\\Software\\Vantor"),
                   QSettings::NativeFormat);
  vantor.remove(QCoreApplication::applicationName());
  if (vantor.allKeys().isEmpty() && vantor.childGroups().isEmpty()) {
    QSettings(QStringLiteral("HKEY_CURRENT_USER\\Software"),
              QSettings::NativeFormat)
        .remove(QStringLiteral("Vantor"));
  }
#endif
  return status;
}
