// The shared window code's tests: one QApplication for every test, on the
// headless platform unless another is asked for, with the programs' 8-point
// Arial-metric base font.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>

namespace {

QtMessageHandler qt_messages = nullptr;

// The headless platform says for every window that it cannot pass a fixed
// size on or raise a window; nothing else is dropped.
void DropPlatformNotes(QtMsgType type, const QMessageLogContext& context,
                       const QString& text) {
  if (text.startsWith(QLatin1String("This plugin does not support"))) return;
  qt_messages(type, context, text);
}

}  // namespace

int main(int argc, char* argv[]) {
  qt_messages = qInstallMessageHandler(DropPlatformNotes);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app(argc, argv);
  QFont base;
  base.setFamilies({"Arial", "Liberation Sans", "DejaVu Sans"});
  base.setPointSizeF(8);
  QApplication::setFont(base);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
