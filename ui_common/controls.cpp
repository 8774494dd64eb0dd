#include "ui_common/controls.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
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

void ShowResultText(QLineEdit* box, const QString& text) {
  box->setText(text);
  box->setCursorPosition(0);
}

}  // namespace vantor
