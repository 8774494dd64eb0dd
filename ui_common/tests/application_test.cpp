// The set-up both programs start with: names, base font, icon.
#include "ui_common/internal/application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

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

}  // namespace
}  // namespace vantor
