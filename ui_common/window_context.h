// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// What a program's main window is given besides its tables: the random
// source it draws from, where its messages go, the data files it was loaded
// from (for "About…"), and the clocks and folder of its history. The
// programs get theirs from RunProgram (ui_common/program.h); tests build
// their own, with a scripted random source, a message recorder, fixed
// clocks and no saving.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>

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

// Hands the player a copy of a file to keep where they choose, under a
// name it suggests: a save dialog on a computer, a download in a browser.
// What to tell the player after, if anything (where the copy went, or why
// there is none).
using FileOffer = std::function<std::optional<QString>(const QByteArray& bytes,
                                                       const QString& name)>;

// The programs' offer (offer_file_desktop.cpp, offer_file_wasm.cpp). A Qt
// built without its file dialog, as the Windows one is, puts the copy in
// the user's downloads folder instead and says so.
std::optional<QString> OfferFileToPlayer(const QByteArray& bytes,
                                         const QString& name);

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
  // Where it is unset, the player is told the file's path instead: a test
  // catches the bytes with one of its own, since no dialog can be answered
  // offscreen.
  FileOffer offer_file = {};
};

}  // namespace vantor
