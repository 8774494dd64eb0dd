// Starting Helmplot: the window with the shipped tables, or the report of a
// load failure with the window never shown.

#include "movement_ui/startup.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "movement_ui/tests/frm_battle_movement_fixture.h"
#include "ui_common/testing/history_driver.h"

namespace vantor::testing {
namespace {

std::filesystem::path PathOf(const QString& directory) {
  return QFile::encodeName(directory).toStdString();
}

void WriteLines(const QString& path, int lines) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  for (int line = 0; line < lines; ++line) file.write("1\n");
}

bool AnyWindowVisible() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible()) return true;
  }
  return false;
}

TEST(OpenBattleMovementTest, OpensWithTheShippedTables) {
  ScriptedRandomSource random({});
  MessageRecorder messages;
  auto window =
      OpenBattleMovement(PathOf(QCoreApplication::applicationDirPath()), random,
                         messages.Sink());
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(messages.Messages().empty());

  // "About…" names the two table files it loaded, by their full paths in
  // the platform's own form.
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  const QStringList about = AboutBoxText(window.get()).split(u'\n');
  const QDir directory(QCoreApplication::applicationDirPath());
  for (const char* file : {"BMDOrdersData.txt", "BMDHexData.txt"}) {
    EXPECT_TRUE(about.contains(
        QDir::toNativeSeparators(directory.absoluteFilePath(file))))
        << file;
  }
}

TEST(OpenBattleMovementTest, LoadFailureIsReportedAndNoWindowShown) {
  QTemporaryDir directory;
  ASSERT_TRUE(directory.isValid());
  const struct {
    const char* name;
    int orders_lines;  // 0: no file
    int hex_lines;
    const char* file_named;
  } cases[] = {
      {"no files", 0, 0, "BMDOrdersData.txt"},
      {"short hex file", 340, 339, "BMDHexData.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.orders_lines > 0) {
      WriteLines(directory.filePath("BMDOrdersData.txt"), c.orders_lines);
      WriteLines(directory.filePath("BMDHexData.txt"), c.hex_lines);
    }
    ScriptedRandomSource random({});
    MessageRecorder messages;
    auto window =
        OpenBattleMovement(PathOf(directory.path()), random, messages.Sink());
    EXPECT_EQ(window, nullptr);
    EXPECT_FALSE(AnyWindowVisible());
    ASSERT_EQ(messages.Messages().size(), 1u);
    const Message& shown = messages.Messages().front();
    EXPECT_EQ(shown.icon, Message::Icon::kCritical);
    EXPECT_EQ(shown.title, "Helmplot");
    EXPECT_TRUE(shown.text.contains(QDir::toNativeSeparators(
        QDir(directory.path()).filePath(QLatin1String(c.file_named)))))
        << shown.text.toStdString();
  }
}

}  // namespace
}  // namespace vantor::testing
