// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "ui_common/internal/display_session.h"

#include <QtGlobal>

namespace vantor {
namespace {

// The platform a program asks Qt for: the last -platform argument, else
// QT_QPA_PLATFORM; empty when neither chooses one.
QString ChosenPlatform(const QStringList& arguments,
                       const EnvironmentLookup& environment) {
  QString chosen;
  // Starting at 1 skips the program's name, and stopping one short of the end means a last
  // "-platform" with no value after it chooses nothing.
  for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
    // Qt reads "--platform" as "-platform".
    if (arguments.at(i) == QLatin1String("-platform") ||
        arguments.at(i) == QLatin1String("--platform")) {
      // Stepping over the value keeps it from being read as an option itself. A later choice
      // replaces an earlier one: "-platform xcb -platform offscreen" gives "offscreen".
      chosen = arguments.at(++i);
    }
  }
  // An empty value on the command line counts as no choice, so the environment decides then too.
  return chosen.isEmpty() ? environment("QT_QPA_PLATFORM") : chosen;
}

// Qt takes a list of platforms to try, "wayland;xcb", each with its own
// options after a colon, "xcb:foo=1".
bool NeedsADisplay(const QString& platforms) {
  // With no platform chosen the list is empty, the loop never runs and the answer is true. One
  // entry of another kind is enough for false: "xcb;offscreen" needs no display.
  for (const QString& entry : platforms.split(u';', Qt::SkipEmptyParts)) {
    const QString name = entry.section(u':', 0, 0).trimmed();
    // The prefix also takes in Wayland's variants, such as "wayland-egl".
    if (name != QLatin1String("xcb") &&
        !name.startsWith(QLatin1String("wayland"))) {
      return false;
    }
  }
  return true;
}

}  // namespace

QString ProcessEnvironment(const char* name) {
  return qEnvironmentVariable(name);
}

bool DisplayMissing(const QStringList& arguments,
                    const EnvironmentLookup& environment) {
  if (!NeedsADisplay(ChosenPlatform(arguments, environment))) return false;
  // This only asks whether a display is named and connects to nothing; a named display that will
  // not open is NoDisplayOpenedText's case.
  return environment("DISPLAY").isEmpty() &&
         environment("WAYLAND_DISPLAY").isEmpty();
}

QString PlatformsToTry(const QStringList& arguments,
                       const EnvironmentLookup& environment) {
  if (!ChosenPlatform(arguments, environment).isEmpty()) return {};
  if (environment("WAYLAND_DISPLAY").isEmpty()) return {};
  return QStringLiteral("wayland;xcb");
}

[[gnu::cold]]
QString NoDisplayOpenedText(const QString& program,
                            const EnvironmentLookup& environment) {
  QStringList tried;
  for (const char* name : {"WAYLAND_DISPLAY", "DISPLAY"}) {
    const QString value = environment(name);
    if (!value.isEmpty()) {
      tried.append(QStringLiteral("%1 is \"%2\"")
                       .arg(QString::fromLatin1(name), value));
    }
  }
  // Both texts go in through one arg() call, so a "%2" inside a variable's value is not mistaken
  // for the program's place.
  return QStringLiteral(
             "No display could be opened (%1). %2 shows a window, so it "
             "needs a desktop session: start it from the desktop's menu, "
             "or from a terminal window on the desktop.")
      .arg(tried.join(QStringLiteral(", ")), program);
}

[[gnu::cold]]
QString NoDisplayText(const QString& program) {
  return QStringLiteral(
             "No display was found (neither DISPLAY nor WAYLAND_DISPLAY is "
             "set). %1 shows a window, so it needs a desktop session: start "
             "it from the desktop's menu, or from a terminal window on the "
             "desktop.")
      .arg(program);
}

}  // namespace vantor
