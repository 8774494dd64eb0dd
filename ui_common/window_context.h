// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// What a program's main window is given besides its tables: the random
// source it draws from, where its messages go, the data files it was loaded
// from (for "About…"), and the clocks and folder of its history. The
// programs get theirs from RunProgram (ui_common/program.h); tests build
// their own, with a scripted random source, a message recorder, fixed
// clocks and no saving.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

#include "common/random_source.h"
#include "ui_common/clocks.h"
#include "ui_common/message.h"

namespace vantor {

// Where and how a program saves its history.
struct HistorySaving {
  // The folder of the day files; empty keeps the history in memory only.
  QString folder;
  DayClock today = LocalToday;
  // Shows a folder in the desktop's file manager ("History folder…"):
  // false when none could be opened. Where it is false or unset, a box
  // shows the folder's path instead.
  std::function<bool(const QUrl&)> open_folder;
};

// The program's own saving: its data folder, the real day, the desktop's
// file manager (none in a browser).
HistorySaving ProgramHistorySaving();

struct WindowContext {
  // Must outlive the window.
  RandomSource& random;
  MessageSink show_message = ReportMessage;
  // The full paths of the data files the tables came from, for "About…".
  QStringList data_files = {};
  // Stamps the history's rows.
  TimeOfDayClock clock = LocalTimeOfDay;
  // By default the history is not saved.
  HistorySaving saving = {};
};

}  // namespace vantor
