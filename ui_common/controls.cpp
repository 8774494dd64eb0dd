#include "ui_common/controls.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "ui_common/frame_look_style.h"

namespace vantor {
namespace {

// One style object for every window of the application, gone with it.
QStyle* FrameLook() {
  static QPointer<FrameLookStyle> style;
  if (style.isNull()) {
    style = new FrameLookStyle;
    style->setParent(QCoreApplication::instance());
  }
  return style;
}

// Presses the button it watches on Enter or Return (the keypad's too).
class EnterPresses : public QObject {
 public:
  explicit EnterPresses(QPushButton* button) : QObject(button) {
    button->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      const bool enter =
          key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
      if (enter && (key->modifiers() & ~Qt::KeypadModifier) == 0) {
        // A key held down presses once: every press of DRAW deals a card.
        if (!key->isAutoRepeat()) static_cast<QPushButton*>(watched)->click();
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

QString ArrayName(const QString& name, int index) {
  return name + QLatin1Char('_') + QString::number(index);
}

void ApplyFrameLook(QWidget* window) {
  // Set on the frames and option buttons themselves: a style set on a
  // widget is not passed on to its children. (A style sheet would be, but
  // it puts every widget of the window through the style sheet machinery,
  // which costs the start more than the rest of the window does.)
  for (auto* frame : window->findChildren<QGroupBox*>()) {
    frame->setStyle(FrameLook());
  }
  for (auto* option : window->findChildren<QRadioButton*>()) {
    option->setStyle(FrameLook());
  }
}

QGroupBox* Frame(QWidget* parent, const QString& name, const QString& caption,
                 const QRect& place) {
  return Placed(new QGroupBox(caption, parent), name, place);
}

QButtonGroup* OptionGroup(QGroupBox* frame, const QString& name,
                          std::span<const CaptionAndPlace> options) {
  auto* group = new QButtonGroup(frame);
  group->setObjectName(name);
  int index = 0;
  for (const CaptionAndPlace& option : options) {
    group->addButton(Placed(new QRadioButton(option.caption, frame),
                            ArrayName(name, index), option.place),
                     index);
    ++index;
  }
  return group;
}

void ShowWholeTextAsToolTip(QLineEdit* box) {
  QObject::connect(box, &QLineEdit::textChanged, box, &QWidget::setToolTip);
  box->setToolTip(box->text());
}

void PressedByEnter(QPushButton* button) { new EnterPresses(button); }

void ShowResultText(QLineEdit* box, const QString& text) {
  box->setText(text);
  box->setCursorPosition(0);
}

}  // namespace vantor
