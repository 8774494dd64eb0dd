#include "ui_common/history_and_about.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <QObject>
#include <QWidget>
#include <memory>
#include <utility>

#include "ui_common/history_log.h"
#include "ui_common/message.h"

namespace vantor {
namespace {

// The main window's side of the history: Ctrl+H and the right-click menu
// open it, "About…" tells about the program, "History folder…" shows where
// the history is saved, and closing the main window closes the history.
class HistoryAndAbout : public QObject {
 public:
  HistoryAndAbout(QWidget* main_window, HistoryLog* history, AboutInfo about);

  // Writes every row added from now on to `file`, and offers "History
  // folder…", which opens `saving.folder` with `saving.open_folder`.
  void SaveTo(std::unique_ptr<HistoryFile> file, HistorySaving saving);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QAction* AddAction(const QString& text, const char* name);
  // Built the first time it is asked for, with the actions as they are.
  void PopUpMenu(const QPoint& at);
  void OpenHistoryFolder();

  QWidget* main_window_;
  HistoryLog* history_;
  AboutInfo about_;
  QList<QAction*> entries_;
  QMenu* menu_ = nullptr;
  std::unique_ptr<HistoryFile> file_;
  HistorySaving saving_;
};

HistoryAndAbout::HistoryAndAbout(QWidget* main_window, HistoryLog* history,
                                 AboutInfo about)
    : QObject(main_window),
      main_window_(main_window),
      history_(history),
      about_(std::move(about)) {
  // One action serves the menu and the key, so the menu shows "Ctrl+H".
  QAction* open_history =
      AddAction(QStringLiteral("History…"), "mnuHistory");
  open_history->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
  open_history->setShortcutContext(Qt::WindowShortcut);
  connect(open_history, &QAction::triggered, history_,
          &HistoryLog::ShowWindow);
  main_window->addAction(open_history);

  QAction* open_about = AddAction(QStringLiteral("About…"), "mnuAbout");
  connect(open_about, &QAction::triggered, this,
          [this] { ShowAbout(main_window_, about_); });

  // A right click reaches the main window only when the control under the
  // pointer has no menu of its own.
  main_window->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(main_window, &QWidget::customContextMenuRequested, this,
          &HistoryAndAbout::PopUpMenu);

  main_window->installEventFilter(this);
}

QAction* HistoryAndAbout::AddAction(const QString& text, const char* name) {
  auto* action = new QAction(text, main_window_);
  action->setObjectName(QString::fromLatin1(name));
  entries_.append(action);
  return action;
}

void HistoryAndAbout::PopUpMenu(const QPoint& at) {
  if (menu_ == nullptr) {
    menu_ = new QMenu(main_window_);
    menu_->setObjectName(QStringLiteral("mnuMain"));
    menu_->addActions(entries_);
  }
  menu_->popup(main_window_->mapToGlobal(at));
}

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

  // Between "History…" and "About…".
  QAction* open_folder =
      AddAction(QStringLiteral("History folder…"), "mnuHistoryFolder");
  entries_.move(entries_.size() - 1, 1);
  connect(open_folder, &QAction::triggered, this,
          &HistoryAndAbout::OpenHistoryFolder);
}

void HistoryAndAbout::OpenHistoryFolder() {
  QDir().mkpath(saving_.folder);
  if (saving_.open_folder) {
    saving_.open_folder(QUrl::fromLocalFile(saving_.folder));
  }
}

bool HistoryAndAbout::eventFilter(QObject* watched, QEvent* event) {
  // The main window closing hides it by the program's own hand; being
  // minimised is a hide the window system asks for and leaves the history
  // open.
  if (watched == main_window_ && event->type() == QEvent::Hide &&
      !event->spontaneous()) {
    history_->CloseWindow();
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace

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

HistoryLog* AddHistoryAndAbout(QWidget* main_window, const QString& program,
                               const QStringList& columns,
                               const QStringList& data_files,
                               TimeOfDayClock clock, HistorySaving saving) {
  auto* history = new HistoryLog(program + QStringLiteral(" History"), columns,
                                 main_window, std::move(clock));
  AboutInfo about{program, data_files};
  if (saving.folder.isEmpty()) {
    new HistoryAndAbout(main_window, history, std::move(about));
    return history;
  }

  // The log is the main window's child and outlives the file, which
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
  auto* wiring = new HistoryAndAbout(main_window, history, std::move(about));
  wiring->SaveTo(std::move(file), std::move(saving));
  if (started_earlier) history->Append({StartedAgainText()});
  return history;
}

}  // namespace vantor
