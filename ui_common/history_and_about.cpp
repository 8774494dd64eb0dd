#include "ui_common/history_and_about.h"

#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>
#include <utility>

#include "ui_common/history_window.h"

namespace vantor {

HistoryAndAbout::HistoryAndAbout(QWidget* main_window, HistoryWindow* history,
                                 AboutInfo about)
    : QObject(main_window),
      main_window_(main_window),
      history_(history),
      about_(std::move(about)),
      menu_(new QMenu(main_window)) {
  menu_->setObjectName(QStringLiteral("mnuMain"));

  // One action serves the menu and the key, so the menu shows "Ctrl+H".
  auto* open_history = new QAction(QStringLiteral("History…"), main_window);
  open_history->setObjectName(QStringLiteral("mnuHistory"));
  open_history->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
  open_history->setShortcutContext(Qt::WindowShortcut);
  connect(open_history, &QAction::triggered, this,
          &HistoryAndAbout::OpenHistory);
  main_window->addAction(open_history);

  auto* open_about = new QAction(QStringLiteral("About…"), main_window);
  open_about->setObjectName(QStringLiteral("mnuAbout"));
  connect(open_about, &QAction::triggered, this, &HistoryAndAbout::OpenAbout);

  menu_->addAction(open_history);
  menu_->addAction(open_about);

  // A right click reaches the main window only when the control under the
  // pointer has no menu of its own.
  main_window->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(main_window, &QWidget::customContextMenuRequested, menu_,
          [this](const QPoint& at) {
            menu_->popup(main_window_->mapToGlobal(at));
          });

  main_window->installEventFilter(this);
}

void HistoryAndAbout::OpenHistory() { history_->ShowAndRaise(); }

QMessageBox* HistoryAndAbout::OpenAbout() {
  return ShowAbout(main_window_, about_);
}

bool HistoryAndAbout::eventFilter(QObject* watched, QEvent* event) {
  // The main window closing hides it by the program's own hand; being
  // minimised is a hide the window system asks for and leaves the history
  // open.
  if (watched == main_window_ && event->type() == QEvent::Hide &&
      !event->spontaneous()) {
    history_->close();
  }
  return QObject::eventFilter(watched, event);
}

HistoryAndAbout* InstallHistoryAndAbout(QWidget* main_window,
                                        HistoryWindow* history,
                                        AboutInfo about) {
  return new HistoryAndAbout(main_window, history, std::move(about));
}

HistoryWindow* AddHistoryAndAbout(QWidget* main_window, const QString& program,
                                  const QStringList& columns,
                                  const QStringList& data_files,
                                  TimeOfDayClock clock) {
  auto* history = new HistoryWindow(program + QStringLiteral(" History"),
                                    columns, main_window, std::move(clock));
  InstallHistoryAndAbout(main_window, history, AboutInfo{program, data_files});
  return history;
}

}  // namespace vantor
