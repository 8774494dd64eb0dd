// A stand-in main window (a label, a text box, a button) with a history
// window and the Ctrl+H / right-click wiring, as a program sets them up,
// stamped by a fixed clock.
#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTableView>
#include <QWidget>
#include <memory>

#include "ui_common/history_and_about.h"
#include "ui_common/history_window.h"

namespace vantor::testing {

class HistoryTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Shows the main window and waits until it is exposed and active.
  void ShowMain();
  // Shows the history window as Ctrl+H does and waits until it is active.
  void ShowHistory();
  // Appends `count` rows "Draw", "Card n", ...
  void AppendDraws(int count);

  QTableView* Table();
  QPushButton* CopyAll();
  static QString Clipboard();
  static void SetClipboard(const QString& text);

  static const QStringList kColumns;

  std::unique_ptr<QWidget> main_;
  QLabel* label_ = nullptr;
  QLineEdit* text_box_ = nullptr;
  QPushButton* button_ = nullptr;
  HistoryWindow* history_ = nullptr;
  HistoryAndAbout* wiring_ = nullptr;
};

}  // namespace vantor::testing
