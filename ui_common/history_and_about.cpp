#include "ui_common/history_and_about.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>
#include <utility>

#include "ui_common/history_window.h"
#include "ui_common/message.h"

namespace vantor {

HistorySaving::HistorySaving() = default;
HistorySaving::HistorySaving(const HistorySaving&) = default;
HistorySaving::HistorySaving(HistorySaving&&) noexcept = default;
HistorySaving& HistorySaving::operator=(const HistorySaving&) = default;
HistorySaving& HistorySaving::operator=(HistorySaving&&) noexcept = default;
HistorySaving::~HistorySaving() = default;

HistorySaving ProgramHistorySaving() {
  HistorySaving saving;
  saving.folder = ProgramHistoryFolder();
  saving.open_folder = [](const QUrl& url) {
    return QDesktopServices::openUrl(url);
  };
  return saving;
}

QString StartedAgainText() { return QStringLiteral("— started again —"); }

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

void HistoryAndAbout::SaveTo(std::unique_ptr<HistoryFile> file,
                             HistorySaving saving) {
  file_ = std::move(file);
  saving_ = std::move(saving);
  // Rows are written the moment they are added, before play goes on.
  const HistoryModel& model = history_->Model();
  connect(&model, &QAbstractItemModel::rowsInserted, this,
          [this, &model](const QModelIndex&, int first, int last) {
            for (int row = first; row <= last; ++row) {
              file_->Append(model.Row(row));
            }
          });

  auto* open_folder =
      new QAction(QStringLiteral("History folder…"), main_window_);
  open_folder->setObjectName(QStringLiteral("mnuHistoryFolder"));
  connect(open_folder, &QAction::triggered, this,
          &HistoryAndAbout::OpenHistoryFolder);
  menu_->insertAction(menu_->actions().value(1), open_folder);
}

void HistoryAndAbout::OpenHistoryFolder() {
  QDir().mkpath(saving_.folder);
  if (saving_.open_folder) {
    saving_.open_folder(QUrl::fromLocalFile(saving_.folder));
  }
}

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
                                  TimeOfDayClock clock, HistorySaving saving) {
  auto* history = new HistoryWindow(program + QStringLiteral(" History"),
                                    columns, main_window, std::move(clock));
  AboutInfo about{program, data_files};
  if (saving.folder.isEmpty()) {
    InstallHistoryAndAbout(main_window, history, std::move(about));
    return history;
  }

  // The window is the main window's child and outlives the file, which
  // belongs to the wiring made after it.
  auto file = std::make_unique<HistoryFile>(
      saving.folder, saving.today, history->Model().Columns(),
      [history, program](const QString& text) {
        WriteMessageToStandardError({text, program});
        history->AddNote(text);
      });
  for (const QStringList& row : file->EarlierRows()) history->AppendSaved(row);
  about.history_file = file->Path();
  const bool started_earlier = file->HadEarlierLines();
  HistoryAndAbout* wiring =
      InstallHistoryAndAbout(main_window, history, std::move(about));
  wiring->SaveTo(std::move(file), std::move(saving));
  if (started_earlier) history->Append({StartedAgainText()});
  return history;
}

}  // namespace vantor
