// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// A stand-in main window (a label, a text box, a button) with its history
// and the Ctrl+H / right-click wiring, as a program sets them up, stamped
// by a fixed clock.
#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTableView>
#include <QWidget>
#include <memory>

#include "common/testing/scripted_random_source.h"
#include "ui_common/history.h"
#include "ui_common/history/history_window.h"

namespace vantor::testing {

class HistoryTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Shows the main window and waits until it is exposed and active.
  void ShowMain();
  // Opens the history window with Ctrl+H (showing the main window first if
  // need be) and waits until it is active.
  void ShowHistory();
  // Appends `count` rows "Draw", "Card n", ...
  void AppendDraws(int count);

  // The history window, once it was first opened; null before.
  HistoryWindow* Window() const;
  QTableView* Table() const;
  QPushButton* CopyAll() const;
  static QString Clipboard();
  static void SetClipboard(const QString& text);

  // After "Time"; the numbers stand right-aligned.
  static const HistoryColumn kColumns[3];

  // The context a window is built with; its history draws no chance.
  ScriptedRandomSource random_{{}};
  std::unique_ptr<QWidget> main_;
  QLabel* label_ = nullptr;
  QLineEdit* textBox_ = nullptr;
  QPushButton* button_ = nullptr;
  HistoryController* history_ = nullptr;
};

}  // namespace vantor::testing
