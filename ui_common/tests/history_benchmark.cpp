// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// How a long evening feels: a shown history window holding 10,000 rows of
// Broadside's width, timed for adding one more row (with and without the
// repaint that follows, and with the row saved to today's file as the
// programs do), for Copy All, and for opening the window the first time
// over 10,000 and 20,000 rows (which must stay well under a second).
// Reports only; run by hand:
//   QT_QPA_PLATFORM=offscreen bin/history_benchmark
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QTemporaryDir>
#include <memory>

#include "common/testing/scripted_random_source.h"
#include "ui_common/history.h"
#include "ui_common/history/history_window.h"
#include "ui_common/internal/tab_separated_text.h"
#include "ui_common/testing/headless_platform.h"
#include "ui_common/testing/stand_in_record.h"

namespace vantor {
namespace {

constexpr int kEntries = 10000;

const HistoryColumn kColumns[] = {
    {"Event", ""},     {"Firing", ""},           {"Target", ""},
    {"Range", ""},     {"Factor", "", true},     {"Card", "", true},
    {"Row", "", true}, {"Hull boxes", "", true}, {"Special damage", ""}};

// The context the rows are recorded in: the clock fixed, saved as asked.
WindowContext Context(HistorySaving saving = {}) {
  static testing::ScriptedRandomSource random({});
  return {.random = random,
          .clock = [] { return QTime(20, 0, 0); },
          .saving = std::move(saving)};
}

QStringList Draw(int i) {
  return {QStringLiteral("Draw"),
          QStringLiteral("Heavy Cruiser (CA)"),
          QStringLiteral("Destroyer (DD)"),
          QStringLiteral("Medium"),
          QString::number(i % 60),
          QString::number(i % 30 + 1),
          QString::number(i % 6 + 1),
          QString::number(i % 9),
          i % 5 == 0 ? QStringLiteral("Fire control hit") : QString()};
}

// A shown window with kEntries rows, and the main window it belongs to;
// with `saved`, every row is also written to a day file in a temporary
// folder, as the programs save theirs.
struct Evening {
  explicit Evening(bool saved = false) {
    main.show();
    HistorySaving saving;
    if (saved) saving.folder = folder.path();
    history =
        AddHistory(&main, testing::kStandInRecord, kColumns, Context(saving));
    history->ShowWindow();
    window = main.findChild<HistoryWindow*>();
    for (int i = 0; i < kEntries; ++i) history->Append(Draw(i));
    QApplication::processEvents();
  }
  QTemporaryDir folder;
  QWidget main;
  HistoryController* history = nullptr;
  HistoryWindow* window = nullptr;
};

void AppendOneTo10000(benchmark::State& state) {
  Evening evening;
  int i = kEntries;
  for (auto _ : state) evening.history->Append(Draw(i++));
}
BENCHMARK(AppendOneTo10000)->Unit(benchmark::kMicrosecond);

void AppendOneTo10000Saved(benchmark::State& state) {
  Evening evening(true);
  int i = kEntries;
  for (auto _ : state) evening.history->Append(Draw(i++));
}
BENCHMARK(AppendOneTo10000Saved)->Unit(benchmark::kMicrosecond);

void AppendOneTo10000AndRepaint(benchmark::State& state) {
  Evening evening;
  int i = kEntries;
  for (auto _ : state) {
    evening.history->Append(Draw(i++));
    evening.window->repaint();
  }
}
BENCHMARK(AppendOneTo10000AndRepaint)->Unit(benchmark::kMicrosecond);

void CopyAllOf10000(benchmark::State& state) {
  Evening evening;
  for (auto _ : state) {
    evening.window->CopyAll();
    benchmark::DoNotOptimize(QApplication::clipboard()->text().size());
  }
}
BENCHMARK(CopyAllOf10000)->Unit(benchmark::kMillisecond);

void TabSeparatedTextOf10000(benchmark::State& state) {
  Evening evening;
  for (auto _ : state) {
    benchmark::DoNotOptimize(TabSeparatedText(evening.history->Model()));
  }
}
BENCHMARK(TabSeparatedTextOf10000)->Unit(benchmark::kMillisecond);

// The window is built the first time the player opens it, over every row
// recorded by then (each a second after the one before), and sizes its
// columns to them.
void FirstOpeningAfter(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  std::unique_ptr<QWidget> main;
  for (auto _ : state) {
    state.PauseTiming();
    main = std::make_unique<QWidget>();  // the last one goes, untimed
    main->show();
    auto seconds = std::make_shared<int>(0);
    WindowContext context = Context();
    context.clock = [seconds] { return QTime(18, 0, 0).addSecs((*seconds)++); };
    HistoryController* history =
        AddHistory(main.get(), testing::kStandInRecord, kColumns, context);
    for (int i = 0; i < rows; ++i) history->Append(Draw(i));
    state.ResumeTiming();
    history->ShowWindow();
    QApplication::processEvents();
  }
}
BENCHMARK(FirstOpeningAfter)
    ->Arg(kEntries)
    ->Arg(2 * kEntries)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantor

int main(int argc, char* argv[]) {
  vantor::testing::UseHeadlessPlatform();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
