// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The set-up both programs start with: who they are (from the record),
// names, base font, icon; and the command line they answer.
#include "ui_common/internal/application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include "ui_common/fonts.h"
#include "ui_common/testing/stand_in_record.h"

namespace vantor {
namespace {

TEST(ApplicationTest, ConfigureSetsNamesFontAndIcon) {
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  ASSERT_NE(app, nullptr);
  const QString suite = QCoreApplication::applicationName();
  ConfigureApplication(*app, QStringLiteral("Helmplot"));
  EXPECT_EQ(QCoreApplication::organizationName(), "Vantor");
  EXPECT_EQ(QCoreApplication::applicationName(), "Helmplot");
  EXPECT_EQ(QApplication::font(), BaseFont());
  EXPECT_FALSE(QApplication::windowIcon().isNull());
  ConfigureApplication(*app, suite);
  EXPECT_EQ(QCoreApplication::applicationName(), suite);
}

// Qt learns the record's application name, version and desktop entry, and
// no display name, which it would add to every window's title.
TEST(ApplicationTest, IdentifyGivesQtTheRecord) {
  const QString suite = QCoreApplication::applicationName();
  const QString version = QCoreApplication::applicationVersion();
  const QString desktop_file = QGuiApplication::desktopFileName();
  IdentifyApplication(testing::kStandInRecord);
  EXPECT_EQ(QCoreApplication::organizationName(), "Vantor");
  EXPECT_EQ(QCoreApplication::applicationName(), "Broadside");
  EXPECT_EQ(QCoreApplication::applicationVersion(), "9.8.7");
  EXPECT_EQ(QGuiApplication::desktopFileName(), "vantor-stand-in");
  // Unset, the display name is the application name.
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), "Broadside");
  QCoreApplication::setApplicationName(suite);
  QCoreApplication::setApplicationVersion(version);
  QGuiApplication::setDesktopFileName(desktop_file);
}

// What the command line asks before anything starts: ours are found
// wherever they stand, among Qt's own options (not yet taken out of argv)
// and anything unknown; a word after one dash is one option, so Qt's
// -reverse is not -v.
TEST(CommandLineTest, HelpAndVersionAreFoundAmongEverythingElse) {
  const struct {
    QStringList arguments;
    CommandLineRequest expected;
  } cases[] = {
      {{"Broadside"}, CommandLineRequest::kRun},
      {{"Broadside", "--version"}, CommandLineRequest::kVersion},
      {{"Broadside", "-v"}, CommandLineRequest::kVersion},
      {{"Broadside", "-version"}, CommandLineRequest::kVersion},
      {{"Broadside", "--help"}, CommandLineRequest::kHelp},
      {{"Broadside", "-h"}, CommandLineRequest::kHelp},
      {{"Broadside", "-platform", "offscreen"}, CommandLineRequest::kRun},
      {{"Broadside", "-reverse"}, CommandLineRequest::kRun},
      {{"Broadside", "-platform", "offscreen", "--version"},
       CommandLineRequest::kVersion},
      {{"Broadside", "--frobnicate", "notes.txt", "--help"},
       CommandLineRequest::kHelp},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(u' ').toStdString());
    QCommandLineParser parser;
    EXPECT_EQ(ReadCommandLine(parser, c.arguments, testing::kStandInRecord),
              c.expected);
  }
}

TEST(CommandLineTest, HelpTellsTheSummaryAndBothOptions) {
  QCommandLineParser parser;
  ReadCommandLine(parser, {"Broadside", "--help"}, testing::kStandInRecord);
  const QString help = parser.helpText();
  for (const char* wanted :
       {"Deal stand-in cards.", "-h, --help", "-v, --version"}) {
    EXPECT_TRUE(help.contains(QString::fromUtf8(wanted)))
        << wanted << " in " << help.toStdString();
  }
}

// Once Qt has taken its own options out, whatever is left is refused,
// naming it; nothing left is no problem.
TEST(CommandLineTest, AnythingLeftAfterQtsOwnIsRefusedByName) {
  const QString takes =
      "\n\nBroadside takes no arguments but --help and --version, besides "
      "Qt's own options such as -platform.";
  const struct {
    QStringList arguments;
    QString expected;
  } cases[] = {
      {{"Broadside"}, ""},
      {{"Broadside", "--frobnicate"}, "Unknown option '--frobnicate'." + takes},
      {{"Broadside", "-xyz"}, "Unknown option '-xyz'." + takes},
      {{"Broadside", "--colour=red"}, "Unknown option '--colour'." + takes},
      {{"Broadside", "--version=2"},
       "Unexpected value after '--version'." + takes},
      {{"Broadside", "notes.txt"}, "Unexpected argument 'notes.txt'." + takes},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(u' ').toStdString());
    EXPECT_EQ(UnexpectedArgumentsText(c.arguments, testing::kStandInRecord),
              c.expected);
  }
}

// The built-in icon is the shipped PNG (the desktop file's and the
// package's icon), pixel for pixel: both are written by the one icon script.
TEST(ApplicationTest, TheIconIsTheShippedPicture) {
  const QIcon icon = ProgramIcon();
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(icon.actualSize(QSize(32, 32)), QSize(32, 32));
  const QImage shipped =
      QImage(QStringLiteral(":/vantor.png")).convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(shipped.size(), QSize(32, 32));
  const QImage built_in =
      icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
  EXPECT_EQ(built_in, shipped);
}

// The Linux tests' Liberation face, or the one the headless platform's
// font folder holds (Windows); empty where there is neither.
QString NarrowFontFile() {
  const QStringList candidates = {
      QStringLiteral("/usr/share/fonts/truetype/liberation/LiberationSansNarrow-Bold.ttf"),
      qEnvironmentVariable("QT_QPA_FONTDIR") +
          QStringLiteral("/LiberationSansNarrow-Bold.ttf")};
  QString font;
  for (const QString& candidate : candidates) {
    if (QFile::exists(candidate)) font = candidate;
  }
  return font;
}

// A browser's program finds its fonts as files in its fonts folder: each
// font file there adds its family; other files, and a file named like a
// font that is none, add nothing; no folder, no fonts.
TEST(ApplicationTest, ProgramFontsComeFromTheirFolder) {
  const QString font = NarrowFontFile();
  if (font.isEmpty()) GTEST_SKIP() << "no LiberationSansNarrow-Bold.ttf here";

  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  ASSERT_TRUE(QFile::copy(font, folder.filePath(QStringLiteral("narrow.ttf"))));
  QFile broken(folder.filePath(QStringLiteral("broken.ttf")));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("not a font");
  broken.close();
  ASSERT_TRUE(QFile::copy(font, folder.filePath(QStringLiteral("narrow.txt"))));

  const std::filesystem::path path(QFile::encodeName(folder.path()).toStdString());
  EXPECT_EQ(AddProgramFonts(path), QStringList{QStringLiteral("Liberation Sans Narrow")});
  EXPECT_EQ(AddProgramFonts(path / "missing"), QStringList{});
  // The suite's other tests measure with the system's fonts alone.
  QFontDatabase::removeAllApplicationFonts();
}

// As a name filter "*.ttf" takes them: whatever the case of the extension,
// and only with the extension.
TEST(ApplicationTest, ProgramFontsTakeTheExtensionInAnyCase) {
  const QString font = NarrowFontFile();
  if (font.isEmpty()) GTEST_SKIP() << "no LiberationSansNarrow-Bold.ttf here";

  QTemporaryDir without_extension;
  ASSERT_TRUE(without_extension.isValid());
  ASSERT_TRUE(QFile::copy(font, without_extension.filePath(QStringLiteral("narrowttf"))));
  ASSERT_TRUE(QDir(without_extension.path()).mkdir(QStringLiteral("folder.ttf")));
  EXPECT_EQ(AddProgramFonts(QFile::encodeName(without_extension.path()).toStdString()),
            QStringList{});

  QTemporaryDir upper_case;
  ASSERT_TRUE(upper_case.isValid());
  ASSERT_TRUE(QFile::copy(font, upper_case.filePath(QStringLiteral("NARROW.TTF"))));
  EXPECT_EQ(AddProgramFonts(QFile::encodeName(upper_case.path()).toStdString()),
            QStringList{QStringLiteral("Liberation Sans Narrow")});
  QFontDatabase::removeAllApplicationFonts();
}

}  // namespace
}  // namespace vantor
