// The set-up both programs start with: names, base font, icon.
#include "ui_common/application.h"

#include <gtest/gtest.h>

#include <QApplication>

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

TEST(ApplicationTest, TheIconIsA32PixelPicture) {
  const QIcon icon = ProgramIcon();
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(icon.actualSize(QSize(32, 32)), QSize(32, 32));
}

}  // namespace
}  // namespace vantor
