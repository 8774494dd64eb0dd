// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "ui_common/controls.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "ui_common/font_to_fit.h"
#include "ui_common/internal/frame_look_style.h"

namespace vantor {
namespace {

// One style object for every window of the application, gone with it.
QStyle* FrameLook() {
  // The pointer turns null when the application deletes the style, so a later QApplication in the
  // same process gets a new one instead of a dangling pointer.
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
  // The button is the filter's parent, so the filter lives exactly as long as the button it
  // watches and nobody has to keep a pointer to it.
  explicit EnterPresses(QPushButton* button) : QObject(button) {
    button->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      const bool enter =
          key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
      // The keypad's Enter carries KeypadModifier, which is masked out here. Ctrl+Enter leaves a
      // bit set and goes on to the button unhandled.
      if (enter && (key->modifiers() & ~Qt::KeypadModifier) == 0) {
        // A key held down presses once: every press of DRAW deals a card.
        if (!key->isAutoRepeat()) static_cast<QPushButton*>(watched)->click();
        // Repeats are swallowed too, so a held key reaches neither the button nor its window.
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }
};

// Drops the repeats of an Enter or Return held down in the text box it
// watches: a held key sends its press again and again, and each would be
// one more press of the button that Enter stands for there, one more card
// dealt or die rolled. The first press goes through.
class HeldEnterOnce : public QObject {
 public:
  explicit HeldEnterOnce(QLineEdit* box) : QObject(box) {
    box->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->isAutoRepeat() &&
          (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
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
  // Set on the frames and option buttons themselves, the only controls
  // it draws: a style set on a widget is not passed on to its children,
  // and every other control keeps the application's style untouched.
  for (auto* frame : window->findChildren<QGroupBox*>()) {
    frame->setStyle(FrameLook());
  }
  for (auto* option : window->findChildren<QRadioButton*>()) {
    option->setStyle(FrameLook());
  }
}

QGroupBox* Frame(QWidget* parent, const char* name, const QString& caption,
                 const QRect& place) {
  return Placed(new QGroupBox(caption, parent), name, place);
}

QButtonGroup* OptionGroup(QGroupBox* frame, const char* array_name,
                          std::span<const CaptionAndPlace> options) {
  const QString name = QString::fromLatin1(array_name);
  auto* group = new QButtonGroup(frame);
  group->setObjectName(name);
  int index = 0;
  for (const CaptionAndPlace& option : options) {
    // The explicit id matters: without one QButtonGroup hands out negative ids, and OptionButtons,
    // which counts up from 0, would find nothing.
    group->addButton(Placed(new QRadioButton(option.caption, frame),
                            ArrayName(name, index), option.place),
                     index);
    ++index;
  }
  return group;
}

QButtonGroup* OptionGroup(QGroupBox* frame, const char* name,
                          std::initializer_list<CaptionAndPlace> options) {
  return OptionGroup(
      frame, name,
      std::span<const CaptionAndPlace>(options.begin(), options.size()));
}

QList<QWidget*> OptionButtons(const QButtonGroup* group) {
  QList<QWidget*> buttons;
  // button(id) is null for an unused id, which ends the loop: ids 0, 1 and 2 give three buttons. A
  // gap in the ids would cut the list short there.
  for (int id = 0; QAbstractButton* button = group->button(id); ++id) {
    buttons.append(button);
  }
  return buttons;
}

void ConnectOptionGroups(
    std::initializer_list<QButtonGroup*> groups, QObject* receiver,
    const std::function<void(QButtonGroup* group, int index)>& on_selected) {
  for (QButtonGroup* group : groups) {
    // A change from option 0 to option 2 emits idToggled twice, with false for 0 and true for 2;
    // just the second is passed on. The lambda keeps its own copy of on_selected because the
    // connection outlives this call, and it ends when receiver is destroyed.
    QObject::connect(group, &QButtonGroup::idToggled, receiver,
                     [group, on_selected](int index, bool checked) {
                       if (checked) on_selected(group, index);
                     });
  }
}

QLineEdit* EntryBox(QWidget* parent, const char* name, const QRect& place,
                    const QString& accessible_name) {
  auto* box = Placed(new QLineEdit(parent), name, place);
  box->setAccessibleName(accessible_name);
  new HeldEnterOnce(box);
  return box;
}

QLabel* Label(QWidget* parent, const char* name, const QString& caption,
              const QRect& place, Qt::Alignment alignment) {
  auto* label = Placed(new QLabel(caption, parent), name, place);
  label->setAlignment(alignment | Qt::AlignVCenter);
  const QFont font = FontToFit(label->font(), caption, place.width());
  // The font is set only when it had to change, so a caption that fits leaves its label following
  // the font of its parent.
  if (font != label->font()) label->setFont(font);
  return label;
}

QLabel* LabelFor(QLineEdit* box, const char* name, const QString& caption,
                 const QRect& place, Qt::Alignment alignment) {
  // The label takes the box's parent, so place is measured in the same container as the box.
  QLabel* label = Label(box->parentWidget(), name, caption, place, alignment);
  label->setBuddy(box);
  return label;
}

void SetFocusOrder(const QList<QWidget*>& order) {
  // Each step links a control to the one before it, from the front, so the pairs form one chain. A
  // list of none or one does nothing.
  for (qsizetype i = 1; i < order.size(); ++i) {
    QWidget::setTabOrder(order[i - 1], order[i]);
  }
}

void ShowWholeTextAsToolTip(QLineEdit* box) {
  QObject::connect(box, &QLineEdit::textChanged, box, &QWidget::setToolTip);
  // textChanged reports later changes only, so text already in the box needs this first copy.
  box->setToolTip(box->text());
}

void PressedByEnter(QPushButton* button) { new EnterPresses(button); }

void ShowResultText(QLineEdit* box, const QString& text) {
  box->setText(text);
  // This must follow setText, which moves the cursor to the end of the text.
  box->setCursorPosition(0);
}

}  // namespace vantor
