// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// A main window shown with ShowMainWindow has had every event its showing
// posted by the time the call returns: no update is left for the event
// loop to deliver after the window's first exposure (where a browser
// painted the whole window again), and the exposure paints each widget
// once.
#include "ui_common/internal/show_main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <map>
#include <utility>

namespace vantor {
namespace {

// Counts the events of each kind that each of the window's widgets
// receives.
class EventCounter : public QObject {
 public:
  explicit EventCounter(QWidget* window) : window_(window) {
    qApp->installEventFilter(this);
  }
  ~EventCounter() override { qApp->removeEventFilter(this); }
  // The events of that kind the widget received.
  int Count(const QWidget* widget, QEvent::Type type) const {
    const auto found = counts_.find({widget, type});
    return found == counts_.end() ? 0 : found->second;
  }
  // The events of that kind all the window's widgets received.
  int Count(QEvent::Type type) const {
    int count = 0;
    for (const auto& [key, events] : counts_) {
      if (key.second == type) count += events;
    }
    return count;
  }
  void Reset() { counts_.clear(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget != nullptr &&
        (widget == window_ || window_->isAncestorOf(widget))) {
      ++counts_[{widget, event->type()}];
    }
    return false;
  }

 private:
  QWidget* window_;
  std::map<std::pair<const QWidget*, QEvent::Type>, int> counts_;
};

// A window as the programs' are: labels, a text box and buttons in a layout.
struct TestWindow {
  TestWindow() {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Gunnery factor"), &window));
    layout->addWidget(new QLineEdit(&window));
    layout->addWidget(new QPushButton(QStringLiteral("DRAW"), &window));
  }
  QWidget window;
};

TEST(ShowMainWindowTest, LeavesNoPostedUpdateForTheEventLoop) {
  TestWindow shown;
  EventCounter counter(&shown.window);
  ShowMainWindow(shown.window);
  EXPECT_TRUE(shown.window.isVisible());
  EXPECT_GT(counter.Count(QEvent::UpdateLater), 0)
      << "showing posts each widget an update, handed over at once";

  counter.Reset();
  QCoreApplication::processEvents();
  EXPECT_EQ(counter.Count(QEvent::UpdateLater), 0);
  EXPECT_EQ(counter.Count(QEvent::PolishRequest), 0);
}

TEST(ShowMainWindowTest, TheFirstExposurePaintsEachWidgetOnce) {
  TestWindow shown;
  EventCounter counter(&shown.window);
  ShowMainWindow(shown.window);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown.window));
  // Whatever the event loop still holds is delivered, as a browser's
  // next turns deliver it.
  for (int turn = 0; turn < 5; ++turn) QCoreApplication::processEvents();
  QList<QWidget*> widgets = shown.window.findChildren<QWidget*>();
  ASSERT_EQ(widgets.size(), 3);
  widgets.append(&shown.window);
  for (const QWidget* widget : widgets) {
    EXPECT_EQ(counter.Count(widget, QEvent::Paint), 1)
        << widget->metaObject()->className();
  }
}

}  // namespace
}  // namespace vantor
