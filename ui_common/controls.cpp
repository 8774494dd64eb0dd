#include "ui_common/controls.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

namespace vantor {
namespace {

// A one-pixel border with the caption sitting on its top line; the caption
// starts a little way in from the left edge.
constexpr char kFrameStyle[] =
    "QGroupBox { border: 1px solid palette(mid); margin-top: 6px; }"
    "QGroupBox::title { subcontrol-origin: margin; left: 6px;"
    " padding: 0px 2px; }"
    "QRadioButton { spacing: 3px; }";

}  // namespace

QString ArrayName(const QString& name, int index) {
  return name + QLatin1Char('_') + QString::number(index);
}

void ApplyFrameLook(QWidget* window) {
  window->setStyleSheet(QString::fromLatin1(kFrameStyle));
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
