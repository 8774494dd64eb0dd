// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The program's side of its page (web/page.js): the History and Table
// buttons, the table's news on the bar, the player's own data files, the
// number pad, and what a player sees for the page's browser test.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "ui_common/internal/own_data_files.h"
#include "ui_common/internal/pad_key.h"
#include "ui_common/browser/page_bindings.h"
#include "ui_common/internal/tab_separated_text.h"
#include "ui_common/message.h"
#include "ui_common/table.h"

namespace vantor {
namespace {

// The page's files: an array of {name: string, bytes: Uint8Array}. True when
// they are stored and serve from the next start (the page then reloads).
bool UseOwnDataFilesFromPage(const emscripten::val& files) {
  OwnDataFiles* own = PageOwnDataFiles();
  if (own == nullptr) return false;
  std::vector<DataFile> picked;
  const int count = files["length"].as<int>();
  for (int i = 0; i < count; ++i) {
    const emscripten::val file = files[i];
    const std::vector<std::uint8_t> bytes =
        emscripten::convertJSArrayToNumberVector<std::uint8_t>(file["bytes"]);
    picked.push_back({QString::fromStdString(file["name"].as<std::string>()),
                      QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                 static_cast<qsizetype>(bytes.size()))});
  }
  return own->Use(picked, ReportMessage);
}

// What a player sees, for the page's browser test: a canvas has no text a
// test could read, and its controls no place a test could find.

// The visible widget named `name` (its objectName), or null.
QWidget* VisibleWidget(const std::string& name) {
  const QString wanted = QString::fromStdString(name);
  for (QWidget* widget : QApplication::allWidgets()) {
    if (widget->objectName() == wanted && widget->isVisible()) return widget;
  }
  return nullptr;
}

// {x, y, width, height, enabled} of the widget, its place in the screen's
// own units from its top left (times the page's scale factor gives CSS
// pixels on the canvas); null when no such widget shows.
emscripten::val WidgetRect(const std::string& name) {
  const QWidget* widget = VisibleWidget(name);
  if (widget == nullptr) return emscripten::val::null();
  const QPoint origin = widget->screen()->geometry().topLeft();
  const QPoint top_left = widget->mapToGlobal(QPoint(0, 0)) - origin;
  emscripten::val rect = emscripten::val::object();
  rect.set("x", top_left.x());
  rect.set("y", top_left.y());
  rect.set("width", widget->width());
  rect.set("height", widget->height());
  rect.set("enabled", widget->isEnabled());
  return rect;
}

// The text the widget shows: a box's, a label's or a button's, or a table's
// header and rows as tab-separated text
// (ui_common/internal/tab_separated_text.h); null when no such widget shows.
emscripten::val WidgetText(const std::string& name) {
  const QWidget* widget = VisibleWidget(name);
  QString text;
  if (const auto* view = qobject_cast<const QAbstractItemView*>(widget)) {
    text = TabSeparatedText(*view->model());
  } else if (const auto* box = qobject_cast<const QLineEdit*>(widget)) {
    text = box->text();
  } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
    text = label->text();
  } else if (const auto* button =
                 qobject_cast<const QAbstractButton*>(widget)) {
    text = button->text();
  } else {
    return emscripten::val::null();
  }
  return emscripten::val(text.toStdString());
}

// The font family the widget's text is drawn in, as Qt found it among the
// families the window asks for (ui_common/fonts.h); null when no such
// widget shows.
emscripten::val WidgetFontFamily(const std::string& name) {
  const QWidget* widget = VisibleWidget(name);
  if (widget == nullptr) return emscripten::val::null();
  return emscripten::val(QFontInfo(widget->font()).family().toStdString());
}

// The message boxes showing: [{title, text}, ...].
emscripten::val MessageBoxes() {
  emscripten::val boxes = emscripten::val::array();
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    const auto* box = qobject_cast<const QMessageBox*>(widget);
    if (box == nullptr || !box->isVisible()) continue;
    emscripten::val shown = emscripten::val::object();
    shown.set("title", box->windowTitle().toStdString());
    shown.set("text", box->text().toStdString());
    boxes.call<void>("push", shown);
  }
  return boxes;
}

// A tablet has no Ctrl+H and no right-click, and a browser shows every
// window full-screen without a title bar to close it by: the page's History
// button opens the history the way Ctrl+H does, or closes it again. Returns
// whether the history shows now.
bool ToggleHistory() {
  if (QWidget* history = VisibleWidget("frmHistory")) {
    history->close();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget->isVisible()) {
        widget->activateWindow();
        break;
      }
    }
    return false;
  }
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    for (QAction* action : widget->actions()) {
      if (action->objectName() == QLatin1String("mnuHistory")) {
        action->trigger();
        return VisibleWidget("frmHistory") != nullptr;
      }
    }
  }
  return false;
}

// The page's Table button: a tablet has no right-click to reach "Table…"
// by. Opens the Table dialog as the menu does (or brings it to the front).
void OpenTable() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* open = widget->findChild<QAction*>(QStringLiteral("mnuTable"))) {
      open->trigger();
      return;
    }
  }
}

// True when the focused text box is one in a dialog, which takes words
// (the Table dialog's addresses and names): the page then lets the
// tablet's own keyboard come up, the number pad having no letters. The
// window's own boxes take numbers, which the pad types.
bool FocusTakesWords() {
  const auto* box = qobject_cast<const QLineEdit*>(QApplication::focusWidget());
  return box != nullptr && qobject_cast<const QDialog*>(box->window()) != nullptr;
}

// Tells the page's bar (web/page.js) whether the device sits at a table,
// and the table's news, which a computer shows in the window's title.
void ShowTableOnPage(bool at_table, const QString& news) {
  const emscripten::val shown = emscripten::val::global("vantorShowTable");
  if (shown.typeOf().as<std::string>() == "function") {
    shown(at_table, news.toStdString());
  }
}

// Called once by the page when the program runs: from then on the bar
// follows the table.
void WatchTable() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* table = widget->findChild<TableControl*>();
    if (table == nullptr) continue;
    QObject::connect(table, &TableControl::atTableChanged, table,
                     [](bool at_table) {
                       ShowTableOnPage(at_table, QString());
                     });
    QObject::connect(table, &TableControl::newsShown, table,
                     [table](const QString& news) {
                       ShowTableOnPage(table->AtTable(), news);
                     });
    ShowTableOnPage(table->AtTable(), QString());
  }
}

// A tap on the page's number pad (pad_key.h): true when a text box took
// the key.
bool TypePadKeyFromPage(const std::string& key) {
  return TypePadKey(QString::fromStdString(key));
}

// Forgets the player's own files: the shipped ones serve from the next start
// (the page then reloads).
void ForgetOwnDataFiles() {
  if (OwnDataFiles* own = PageOwnDataFiles()) own->Forget();
}

}  // namespace

// The page's bar says which files serve and offers the way back to the
// shipped ones (web/page.js).
void ShowDataFilesOnPage(bool own_in_use) {
  const emscripten::val shown = emscripten::val::global("vantorShowDataFiles");
  if (shown.typeOf().as<std::string>() == "function") shown(own_in_use);
}

// The page's calls into the program (web/page.js), and those the browser
// test reads the window with (scripts/web_test.py), which are in every
// page a player gets, so the test drives exactly what players download.
EMSCRIPTEN_BINDINGS(vantor_page) {
  emscripten::function("vantorToggleHistory", &ToggleHistory);
  emscripten::function("vantorUseOwnDataFiles", &UseOwnDataFilesFromPage);
  emscripten::function("vantorForgetOwnDataFiles", &ForgetOwnDataFiles);
  emscripten::function("vantorTypePadKey", &TypePadKeyFromPage);
  emscripten::function("vantorOpenTable", &OpenTable);
  emscripten::function("vantorFocusTakesWords", &FocusTakesWords);
  emscripten::function("vantorWatchTable", &WatchTable);
  emscripten::function("vantorWidgetRect", &WidgetRect);
  emscripten::function("vantorWidgetText", &WidgetText);
  emscripten::function("vantorWidgetFontFamily", &WidgetFontFamily);
  emscripten::function("vantorMessageBoxes", &MessageBoxes);
}

}  // namespace vantor
