// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Whether a program would ask Qt for a display that is not there, from its
// arguments and an environment given here (never the test's own).
#include "ui_common/internal/display_session.h"

#include <gtest/gtest.h>

#include <QMap>

namespace vantor {
namespace {

// The environment a case names, looked up as the program looks its own up.
EnvironmentLookup From(const QMap<QString, QString>& environment) {
  // The lookup holds a reference to the map, not a copy, so the map must outlive it. The tests
  // pass a case's own map or a named local, and both last past the call that uses the lookup.
  return [&environment](const char* name) {
    // A name that is not in the map gives a default QString, which is empty, so an unset variable
    // reads here like one set to nothing.
    return environment.value(QString::fromLatin1(name));
  };
}

// One start of a program. `arguments` has the program's name first, as argv does, so a case with
// nothing after it passes no option; `missing` is the answer expected from DisplayMissing.
struct Case {
  const char* name;
  QStringList arguments;
  QMap<QString, QString> environment;
  bool missing;
};

// The cases fix the order of decision: a -platform argument comes before QT_QPA_PLATFORM, and that
// before the plain look for a display. A list lacks its display only if each entry needs one:
// "wayland-egl;xcb:nograb" with no display set is missing, while "xcb;offscreen" is not, because
// offscreen can still start.
const Case kCases[] = {
    {"a server's terminal: nothing set", {"Broadside"}, {}, true},
    {"set but empty",
     {"Broadside"},
     {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}},
     true},
    {"an X11 desktop", {"Broadside"}, {{"DISPLAY", ":0"}}, false},
    {"a Wayland desktop",
     {"Helmplot"},
     {{"WAYLAND_DISPLAY", "wayland-0"}},
     false},
    {"headless by the environment",
     {"Broadside"},
     {{"QT_QPA_PLATFORM", "offscreen"}},
     false},
    {"headless by the argument",
     {"Broadside", "-platform", "offscreen"},
     {},
     false},
    {"headless by the double-dash argument",
     {"Broadside", "--platform", "minimal"},
     {},
     false},
    {"the argument wins over the environment",
     {"Broadside", "-platform", "offscreen"},
     {{"QT_QPA_PLATFORM", "xcb"}},
     false},
    {"X11 chosen without a display",
     {"Broadside"},
     {{"QT_QPA_PLATFORM", "xcb"}},
     true},
    {"X11 chosen by argument without a display",
     {"Broadside", "-platform", "xcb"},
     {{"QT_QPA_PLATFORM", "offscreen"}},
     true},
    {"Wayland then X11, with their options, without a display",
     {"Helmplot"},
     {{"QT_QPA_PLATFORM", "wayland-egl;xcb:nograb"}},
     true},
    {"a list that ends with a headless platform",
     {"Helmplot"},
     {{"QT_QPA_PLATFORM", "xcb;offscreen"}},
     false},
    {"X11 chosen, with a display",
     {"Helmplot"},
     {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":1"}},
     false},
    {"-platform without a name is no choice",
     {"Broadside", "-platform"},
     {},
     true},
    {"a file named like the option is no choice",
     {"Broadside", "offscreen"},
     {},
     true},
};

TEST(DisplayMissingTest, FromArgumentsAndEnvironment) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DisplayMissing(c.arguments, From(c.environment)), c.missing);
  }
}

TEST(DisplayMissingTest, TheTextSaysWhatIsMissingAndWhatIsNeeded) {
  const QString text = NoDisplayText(QStringLiteral("Helmplot"));
  EXPECT_TRUE(text.startsWith("No display was found")) << text.toStdString();
  EXPECT_TRUE(
      text.contains("Helmplot shows a window, so it needs a desktop "
                    "session"))
      << text.toStdString();
  // Qt's own message for a platform plugin that fails to start suggests reinstalling the
  // application, which would not bring a display. The match is case-sensitive.
  EXPECT_FALSE(text.contains("Reinstall")) << text.toStdString();
}

// Wayland first, then X11, where the session is Wayland's and the player
// chose nothing; the player's own choice is left alone.
TEST(PlatformsToTryTest, WaylandThenX11OnlyWhereNoneWasChosen) {
  const struct {
    const char* name;
    QStringList arguments;
    QMap<QString, QString> environment;
    // The expected list has the form of QT_QPA_PLATFORM, its entries parted by semicolons and
    // tried from left to right: with "wayland;xcb", xcb is used if wayland fails.
    const char* platforms;
  } cases[] = {
      {"a Wayland session",
       {"Broadside"},
       {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}},
       "wayland;xcb"},
      {"X11 alone", {"Broadside"}, {{"DISPLAY", ":0"}}, ""},
      {"chosen in the environment",
       {"Broadside"},
       {{"WAYLAND_DISPLAY", "wayland-0"}, {"QT_QPA_PLATFORM", "xcb"}},
       ""},
      {"chosen by argument",
       {"Broadside", "-platform", "offscreen"},
       {{"WAYLAND_DISPLAY", "wayland-0"}},
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PlatformsToTry(c.arguments, From(c.environment)), c.platforms);
  }
}

TEST(DisplayMissingTest, TheTextNamesTheDisplaysThatCouldNotBeOpened) {
  // QMap sorts its keys, so DISPLAY comes first here, yet the text expected below names
  // WAYLAND_DISPLAY first: the order is the function's, not the map's.
  const QMap<QString, QString> set{{"DISPLAY", ":97"},
                                   {"WAYLAND_DISPLAY", "wayland-97"}};
  const QString text =
      NoDisplayOpenedText(QStringLiteral("Broadside"), From(set));
  EXPECT_EQ(text,
            "No display could be opened (WAYLAND_DISPLAY is \"wayland-97\", "
            "DISPLAY is \":97\"). Broadside shows a window, so it needs a "
            "desktop session: start it from the desktop's menu, or from a "
            "terminal window on the desktop.");
}

}  // namespace
}  // namespace vantor
