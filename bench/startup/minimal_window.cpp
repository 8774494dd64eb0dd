// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The least a Qt Widgets program does to show a window: a label, a text box
// and a button, with Qt's own fonts and no settings, files or icon.
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "ui_common/quit_when_shown.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  vantor::QuitWhenShownIfAsked(app);
  QWidget window;
  auto* layout = new QHBoxLayout(&window);
  layout->addWidget(new QLabel(QStringLiteral("Gunnery factor")));
  layout->addWidget(new QLineEdit);
  layout->addWidget(new QPushButton(QStringLiteral("DRAW")));
  window.show();
  return QApplication::exec();
}
