// Building the windows' controls as they were designed: each control named
// as in its window's design (also its objectName, arrays as "optRules_0"),
// placed in pixels inside its container, and frames drawn in one look.
//
// Captions, titles and messages are the programs' own texts, written as the
// game's players know them ("Movemnt" included). They are plain string
// literals, never tr(): the programs are not translated, and a translation
// would change what the game's tables and rules call things.
#pragma once

#include <QRect>
#include <QString>
#include <span>

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace vantor {

// Names widget and places it inside its parent; returns it.
template <class Widget>
Widget* Placed(Widget* widget, const QString& name, const QRect& place) {
  widget->setObjectName(name);
  widget->setGeometry(place);
  return widget;
}

// The objectName of element `index` of a control array: "optRules_0".
QString ArrayName(const QString& name, int index);

// The look of the frames in window: the caption on the frame's top border
// line, so that controls placed in twips from a frame's top edge clear it,
// and option captions close to their buttons (ui_common/frame_look_style.h).
// Call it once on each window, after its controls are made: it holds for
// every frame and option button in the window then.
void ApplyFrameLook(QWidget* window);

// A frame (group box) with its caption.
QGroupBox* Frame(QWidget* parent, const QString& name, const QString& caption,
                 const QRect& place);

// What one option button shows and where it sits in its frame.
struct CaptionAndPlace {
  QString caption;
  QRect place;  // in pixels, inside the frame
};

// A control array of option buttons in one frame: buttons named
// ArrayName(name, i), one group (named `name`) whose ids are the indices.
QButtonGroup* OptionGroup(QGroupBox* frame, const QString& name,
                          std::span<const CaptionAndPlace> options);

// Makes box a result box that a player can always read whole: its tooltip
// follows its text, whoever writes it. Call once, when the box is built.
void ShowWholeTextAsToolTip(QLineEdit* box);

// Makes Enter and Return press `button` while it has the focus, as Space
// does: a player who tabs to a button and presses Enter expects it pressed,
// as on Windows. Enter with Ctrl, Alt or Shift is left alone.
void PressedByEnter(QPushButton* button);

// Writes a result into box and shows it from its first character: a text
// longer than the box reads from its start (the rest is in the tooltip),
// not from its end, where the text cursor would otherwise be left.
void ShowResultText(QLineEdit* box, const QString& text);

}  // namespace vantor
