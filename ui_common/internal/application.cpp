// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "ui_common/internal/application.h"

#include <QApplication>
#include <QClipboard>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "data/icons/vantor_pixels.h"
#include "ui_common/fonts.h"
#include "ui_common/internal/data_folder.h"
#include "ui_common/internal/display_session.h"
#include "ui_common/quit_when_shown.h"
#include "ui_common/message.h"

namespace vantor {

QIcon ProgramIcon() {
  // Built in as the pixels themselves (data/icons/vantor_pixels.h), in the
  // form a pixmap keeps them: nothing to decode or convert at start.
  const QImage pixels(reinterpret_cast<const uchar*>(kVantorIconPixels),
                      kVantorIconSize, kVantorIconSize,
                      kVantorIconSize * sizeof kVantorIconPixels[0],
                      QImage::Format_ARGB32_Premultiplied);
  return QIcon(QPixmap::fromImage(pixels));
}

QStringList AddProgramFonts(const std::filesystem::path& folder) {
  const QDir fonts(QFile::decodeName(QByteArray::fromStdString(folder.string())));
  QStringList families;
  // The extension compared by hand, as a name filter compares it (whatever
  // its case): Qt matches a name filter with a regular expression, whose
  // engine a browser compiles the first time it runs, which made most of
  // this function's time on a page's first visit.
  for (const QString& file : fonts.entryList(QDir::Files, QDir::Name)) {
    if (!file.endsWith(QLatin1String(".ttf"), Qt::CaseInsensitive)) continue;
    const int id = QFontDatabase::addApplicationFont(fonts.filePath(file));
    if (id >= 0) families << QFontDatabase::applicationFontFamilies(id);
  }
  families.sort();
  families.removeDuplicates();
  return families;
}

namespace {

// Made when first asked for: a start with nothing on its command line
// never loads Qt's command-line code, a part of Qt the window does not use.
[[gnu::cold]]
const QCommandLineOption& HelpOption() {
  static const QCommandLineOption option(
      {QStringLiteral("h"), QStringLiteral("help")},
      QStringLiteral("Shows this help and ends."));
  return option;
}

[[gnu::cold]]
const QCommandLineOption& VersionOption() {
  static const QCommandLineOption option(
      {QStringLiteral("v"), QStringLiteral("version")},
      QStringLiteral("Shows the program's name and version and ends."));
  return option;
}

// The program's own options, read as Qt reads its own: one dash or two, a
// word after either being one option.
[[gnu::cold]]
void DescribeOptions(QCommandLineParser& parser, const ProgramRecord& program) {
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(QString::fromUtf8(program.summary) + u'.');
  parser.addOption(HelpOption());
  parser.addOption(VersionOption());
}

// Only the program itself: nothing to read, as a desktop starts it.
bool NothingButTheProgram(const QStringList& arguments) {
  return arguments.size() <= 1;
}

}  // namespace

void IdentifyApplication(const ProgramRecord& program) {
  QCoreApplication::setOrganizationName(QStringLiteral(VANTOR_ORGANISATION));
  QCoreApplication::setApplicationName(QString::fromUtf8(program.name));
  QCoreApplication::setApplicationVersion(QString::fromUtf8(program.version));
  QGuiApplication::setDesktopFileName(
      QString::fromUtf8(program.desktop_file_name));
}

CommandLineRequest ReadCommandLine(QCommandLineParser& parser,
                                   const QStringList& arguments,
                                   const ProgramRecord& program) {
  DescribeOptions(parser, program);
  // Qt's options are unknown here, and refused only once Qt has taken its
  // own: a failed parse still tells which of ours were given.
  parser.parse(arguments);
  if (parser.isSet(HelpOption())) return CommandLineRequest::kHelp;
  if (parser.isSet(VersionOption())) return CommandLineRequest::kVersion;
  return CommandLineRequest::kRun;
}

QString UnexpectedArgumentsText(const QStringList& arguments,
                                const ProgramRecord& program) {
  if (NothingButTheProgram(arguments)) return {};
  QCommandLineParser parser;
  DescribeOptions(parser, program);
  QString problem;
  if (!parser.parse(arguments)) {
    problem = parser.errorText();
    // Qt names an unknown option without its dashes; the player reads it
    // back as typed ("--bogus"), value left out.
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
      for (const QString& argument : arguments.mid(1)) {
        if (!argument.startsWith(u'-')) continue;
        const QString typed = argument.section(u'=', 0, 0);
        QString name = typed;
        while (name.startsWith(u'-')) name.remove(0, 1);
        if (name == unknown.constFirst()) {
          problem = QStringLiteral("Unknown option '%1'.").arg(typed);
          break;
        }
      }
    }
  } else if (!parser.positionalArguments().isEmpty()) {
    problem = QStringLiteral("Unexpected argument '%1'.")
                  .arg(parser.positionalArguments().constFirst());
  } else {
    return {};
  }
  return QStringLiteral(
             "%1\n\n%2 takes no arguments but --help and "
             "--version, besides Qt's own options such as "
             "-platform.")
      .arg(problem, QString::fromUtf8(program.display_name));
}

void ConfigureApplication(QApplication& app, const QString& name) {
  QCoreApplication::setOrganizationName(QStringLiteral(VANTOR_ORGANISATION));
  QCoreApplication::setApplicationName(name);
  AddProgramFonts(ProgramDirectory() / VANTOR_FONTS_FOLDER);
  QApplication::setFont(BaseFont());
  app.setWindowIcon(ProgramIcon());
}

namespace {

// The application and the argument count it keeps a reference to.
struct Application {
  Application(int count, char* values[]) : argc(count), app(argc, values) {}
  int argc;
  QApplication app;
};

// While the application is being made: where none of the platforms Qt
// tries can open a display (DISPLAY names no server, WAYLAND_DISPLAY no
// socket, the Wayland platform is not installed), Qt ends the program with
// a fatal message, which aborts it (status 134) with a text that blames the
// installation. The program says instead, in its own words, that no
// display could be opened, and ends with kNoDisplayStatus. Qt's other
// messages meanwhile are held back, and passed on once the application
// stands.
struct OpeningDisplay {
  QString program;
  QtMessageHandler previous = nullptr;
  struct Held {
    QtMsgType type;
    QByteArray category;
    QString text;
  };
  std::vector<Held> held;
};
OpeningDisplay* opening = nullptr;

[[gnu::cold]]
void TellNoDisplayOpened(QtMsgType type, const QMessageLogContext& context,
                         const QString& text) {
  if (type == QtFatalMsg) {
    WriteMessageToStandardError(
        {NoDisplayOpenedText(opening->program, ProcessEnvironment),
         opening->program});
    std::_Exit(kNoDisplayStatus);
  }
  opening->held.push_back(
      {type, QByteArray(context.category ? context.category : ""), text});
}

// Makes the application with `platforms` for Qt to try where the player
// chose none (PlatformsToTry), as if given in QT_QPA_PLATFORM; the
// programs the player opens from it (a file manager) get the environment
// the program was started with.
Application* MakeApplication(const QString& program, const QString& platforms,
                      int argc, char* argv[]) {
  OpeningDisplay display{program, nullptr, {}};
  opening = &display;
  display.previous = qInstallMessageHandler(TellNoDisplayOpened);
  if (!platforms.isEmpty()) qputenv("QT_QPA_PLATFORM", platforms.toLatin1());
  auto* made = new Application(argc, argv);
  if (!platforms.isEmpty()) qunsetenv("QT_QPA_PLATFORM");
  qInstallMessageHandler(display.previous);
  opening = nullptr;
  for (const OpeningDisplay::Held& message : display.held) {
    const QMessageLogContext context(nullptr, 0, nullptr,
                                     message.category.constData());
    qt_message_output(message.type, context, message.text);
  }
  return made;
}

// Ends the process at once, with `status`, once `run` has returned: the
// window is closed and gone, its placement stored, today's history file
// closed and the single-copy lock let go. Taking Qt down would add nothing
// the player keeps, and can keep a closed program waiting: a selection
// the program owns (any text selected in a box) is first offered to the
// desktop's clipboard manager, and Qt waits up to five seconds for it to
// take it. Only a copy the player made (Copy All, Ctrl+C) is worth that:
// while the program owns the clipboard, Qt is taken down as usual, so
// that the clipboard manager keeps the copy after the program ends.
void EndWithoutTakingQtDown(int status) {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard != nullptr && clipboard->ownsClipboard()) return;
  std::fflush(nullptr);
  std::_Exit(status);
}

// RunApplication's part once the application exists.
int RunInApplication(QApplication& app, const QString& name,
                     const ProgramRecord& program,
                     const std::function<int()>& run) {
  // Names, base font and icon before anything reads the settings store.
  ConfigureApplication(app, name);
  const QString unexpected =
      UnexpectedArgumentsText(QCoreApplication::arguments(), program);
  if (!unexpected.isEmpty()) {
    ReportMessage(nullptr, {unexpected, QString::fromUtf8(program.display_name),
                            Message::Icon::kCritical});
    return ExitAfterMessages(kUnexpectedArgumentStatus);
  }
  QuitWhenShownIfAsked(app);
  return run();
}

// Help and the version need no display, and come before any window, lock
// or settings: when asked for, they end the program.
void AnswerHelpOrVersion(int argc, char* argv[], const QStringList& arguments,
                         const ProgramRecord& program) {
  if (NothingButTheProgram(arguments)) return;
  QCommandLineParser parser;
  switch (ReadCommandLine(parser, arguments, program)) {
    case CommandLineRequest::kHelp: {
      // Qt writes the usage line with the program as it was started,
      // which it reads from an application object.
      const QCoreApplication asked(argc, argv);
      parser.showHelp(0);
    }
    case CommandLineRequest::kVersion:
      parser.showVersion();
    case CommandLineRequest::kRun:
      break;
  }
}

}  // namespace

int RunApplication(int argc, char* argv[], const ProgramRecord& program,
                   const std::function<int()>& run) {
  IdentifyApplication(program);
  QStringList arguments;
  for (int i = 0; i < argc; ++i)
    arguments.append(QString::fromLocal8Bit(argv[i]));
  AnswerHelpOrVersion(argc, argv, arguments, program);
  const QString name = QString::fromUtf8(program.name);
  // Only X11 and Wayland systems can lack a display (CMake says which
  // these are); Windows, macOS and a browser always have one.
  if (VANTOR_DISPLAY_CAN_BE_MISSING &&
      DisplayMissing(arguments, ProcessEnvironment)) {
    WriteMessageToStandardError({NoDisplayText(name), name});
    return kNoDisplayStatus;
  }
  // On the heap, with the argument count it refers to: in a browser exec()
  // never returns but ends the start by unwinding every frame under it,
  // destructors and all (as WebAssembly's exception handling unwinds), and
  // the program lives on in the page's event handlers. On a computer it
  // goes once exec() has returned.
  auto* const application = MakeApplication(
      name, PlatformsToTry(arguments, ProcessEnvironment), argc, argv);
  const int status = RunInApplication(application->app, name, program, run);
  EndWithoutTakingQtDown(status);
  delete application;
  return status;
}

}  // namespace vantor
