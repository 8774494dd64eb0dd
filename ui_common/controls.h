// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Building the windows' controls as they were designed: each control named
// as in its window's design (also its objectName, arrays as "optRules_0"),
// placed in pixels inside its container, and frames drawn in one look.
//
// Captions, titles and messages are the programs' own texts, written as the
// game's players know them, odd spellings included. They are plain string
// literals, never tr(): the programs are not translated, and a translation
// would change what the game's tables and rules call things.
#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <functional>
#include <initializer_list>
#include <span>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QObject;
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

template <class Widget>
Widget* Placed(Widget* widget, const char* name, const QRect& place) {
  return Placed(widget, QString::fromLatin1(name), place);
}

// The objectName of element `index` of a control array: "optRules_0".
QString ArrayName(const QString& name, int index);

// The look of the frames in window: the caption on the frame's top border
// line, so that controls placed in twips from a frame's top edge clear it,
// and option captions close to their buttons
// (ui_common/internal/frame_look_style.h). Call it once on each window, after
// its controls are made: it holds for every frame and option button in the
// window then.
void ApplyFrameLook(QWidget* window);

// A frame (group box) with its caption.
QGroupBox* Frame(QWidget* parent, const char* name, const QString& caption,
                 const QRect& place);

// What one option button shows and where it sits in its frame.
struct CaptionAndPlace {
  QString caption;
  QRect place;  // in pixels, inside the frame
};

// A control array of option buttons in one frame: buttons named
// ArrayName(name, i), one group (named `name`) whose ids are the indices.
QButtonGroup* OptionGroup(QGroupBox* frame, const char* name,
                          std::span<const CaptionAndPlace> options);
QButtonGroup* OptionGroup(QGroupBox* frame, const char* name,
                          std::initializer_list<CaptionAndPlace> options);

// The buttons of an option group, in the order of their ids.
QList<QWidget*> OptionButtons(const QButtonGroup* group);

// Runs on_selected(group, index) whenever an option of one of the groups
// becomes selected: by a click, the keyboard, or the window's own code
// (QButtonGroup::idToggled, which, unlike clicked, fires for all three).
void ConnectOptionGroups(
    std::initializer_list<QButtonGroup*> groups, QObject* receiver,
    const std::function<void(QButtonGroup* group, int index)>& on_selected);

// A text box for the player to type in, named for a screen reader. Enter or
// Return held down in it is one press (returnPressed once), not one per
// repeat of the key.
QLineEdit* EntryBox(QWidget* parent, const char* name, const QRect& place,
                    const QString& accessible_name);

// The label of `box`, beside it in the same container: Alt and the
// caption's underlined letter reach the box. A caption wider than the label
// is shown in a smaller size (FontToFit), never cut off.
QLabel* LabelFor(QLineEdit* box, const char* name, const QString& caption,
                 const QRect& place, Qt::Alignment alignment);

// A label that stands on its own.
QLabel* Label(QWidget* parent, const char* name, const QString& caption,
              const QRect& place, Qt::Alignment alignment);

// The window's focus order (Tab), the controls in `order` one after another.
void SetFocusOrder(const QList<QWidget*>& order);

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
