// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Whether the programs can find a display before Qt is asked for one.
//
// On Linux and the other X11 and Wayland systems, a desktop session tells
// the programs it starts where to draw through DISPLAY (X11) or
// WAYLAND_DISPLAY (Wayland). Started without either, from a text console or
// a remote login without X forwarding, Qt's X11 or Wayland plugin cannot
// connect, and Qt ends the program with abort() and a message that blames
// the installation. The programs check first and say what is missing.
// Windows and macOS always have a display; there the check is not made.
#pragma once

#include "ui_common/internal/inside_ui_common.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace vantor {

// The value of an environment variable; empty when it is unset.
using EnvironmentLookup = std::function<QString(const char* name)>;

// The process's own environment.
QString ProcessEnvironment(const char* name);

// Whether a program started with `arguments` (its argv, the program first)
// in `environment` would ask Qt for an X11 or Wayland display that is not
// there. A platform chosen with "-platform NAME" (or "--platform NAME") or
// QT_QPA_PLATFORM, such as "offscreen", is used as chosen; only when every
// platform chosen is X11's ("xcb") or Wayland's, or none is chosen (Qt then
// picks one of those two), must DISPLAY or WAYLAND_DISPLAY be set.
bool DisplayMissing(const QStringList& arguments,
                    const EnvironmentLookup& environment);

// What the program `program` says when DisplayMissing: that no display was
// found, and that it needs a desktop session.
QString NoDisplayText(const QString& program);

// The platforms Qt is to try, in order, for a program started with
// `arguments` in `environment`, when the player chose none: on a Wayland
// session (WAYLAND_DISPLAY set) "wayland;xcb", Wayland first and X11 (its
// Xwayland) when Qt's Wayland platform is not installed or cannot connect.
// Empty when the player chose a platform (-platform, QT_QPA_PLATFORM), or
// on X11 alone, where Qt's own choice, X11, serves, and a Wayland platform
// tried first would only warn that it found no Wayland.
QString PlatformsToTry(const QStringList& arguments,
                       const EnvironmentLookup& environment);

// What the program `program` says when a display was named but none of the
// platforms Qt tried could open it (no server at DISPLAY, no socket at
// WAYLAND_DISPLAY, no Wayland platform installed): which displays it
// tried, and that it needs a desktop session.
QString NoDisplayOpenedText(const QString& program,
                            const EnvironmentLookup& environment);

}  // namespace vantor
