// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The fixture both window suites derive from: a program's main window,
// built by the suite's Open() with a context of its own (the suite's random
// source, messages recorded instead of shown, the history's rows stamped
// with a fixed time, saved only when a test says), and used as a player
// uses it: find a control by name, pick an option on its round button,
// click a button. Every test starts and ends with an empty settings store.
#pragma once

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTime>
#include <memory>

#include "common/random_source.h"
#include "common/testing/test_only.h"
#include "ui_common/controls.h"
#include "ui_common/testing/message_recorder.h"
#include "ui_common/testing/window_toolkit.h"
#include "ui_common/window_context.h"

namespace vantor::testing {

template <class MainWindow>
class WindowFixture : public ::testing::Test {
 protected:
  void SetUp() override { QSettings().clear(); }
  void TearDown() override {
    window_.reset();
    QSettings().clear();
  }

  // The context Open() builds the window with: `random`, the recorder's
  // sink, `data_files` for "About…", historyTime_ and saving_.
  WindowContext Context(RandomSource& random,
                        const QStringList& data_files = {}) {
    const QTime time = historyTime_;
    return {.random = random,
            .show_message = messages_.Sink(),
            .data_files = data_files,
            .clock = [time] { return time; },
            .saving = saving_};
  }

  // Shows the window the suite built and waits until it is exposed.
  MainWindow& Shown(std::unique_ptr<MainWindow> window) {
    window_ = std::move(window);
    window_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    return *window_;
  }
  MainWindow& Window() { return *window_; }

  // The control named `name` (its objectName); a test failure when none.
  template <class Control>
  Control* Find(const char* name) const {
    return FindControl<Control>(*window_, QString::fromLatin1(name));
  }
  QLineEdit* Box(const char* name) const { return Find<QLineEdit>(name); }
  QPushButton* Button(const char* name) const {
    return Find<QPushButton>(name);
  }
  // Option `index` of the option array `group` ("optRules", 1).
  QRadioButton* Option(const char* group, int index) const {
    return FindControl<QRadioButton>(
        *window_, ArrayName(QString::fromLatin1(group), index));
  }

  // Clicks as a player does: an option on its round button.
  void Click(QRadioButton* option) const { ClickOption(option); }
  void Click(QPushButton* button) const {
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
  }

  MessageRecorder messages_;
  // The time the window's history rows are stamped with.
  QTime historyTime_{20, 15, 0};
  // How the window saves its history: not at all unless a test says.
  HistorySaving saving_;
  std::unique_ptr<MainWindow> window_;
};

}  // namespace vantor::testing
