// The set-up both programs start with: names, base font, icon.
#include "ui_common/internal/application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include "ui_common/fonts.h"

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

// A browser's program finds its fonts as files in its fonts folder: each
// font file there adds its family; other files, and a file named like a
// font that is none, add nothing; no folder, no fonts.
TEST(ApplicationTest, ProgramFontsComeFromTheirFolder) {
  // The Linux tests' Liberation face, or the one the headless platform's
  // font folder holds (Windows).
  const QStringList candidates = {
      QStringLiteral("/usr/share/fonts/truetype/liberation/LiberationSansNarrow-Bold.ttf"),
      qEnvironmentVariable("QT_QPA_FONTDIR") +
          QStringLiteral("/LiberationSansNarrow-Bold.ttf")};
  QString font;
  for (const QString& candidate : candidates) {
    if (QFile::exists(candidate)) font = candidate;
  }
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

}  // namespace
}  // namespace vantor
