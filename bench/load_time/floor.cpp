// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The floor of the load-time benchmark (run.sh): the least a Qt Widgets
// page does to show a window, a label, a text box and a button with Qt's
// own fonts, built with the same Qt and the same flags as the pages'
// module.
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[]) {
  // On the heap, as the programs' windows are: in a browser exec() leaves
  // this frame for good.
  auto* app = new QApplication(argc, argv);
  auto* window = new QWidget;
  auto* layout = new QHBoxLayout(window);
  layout->addWidget(new QLabel(QStringLiteral("Gunnery factor")));
  layout->addWidget(new QLineEdit);
  layout->addWidget(new QPushButton(QStringLiteral("DRAW")));
  window->show();
  return app->exec();
}
