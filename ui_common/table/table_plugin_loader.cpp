// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

#include "ui_common/table/table_plugin_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

namespace vantor {
#if QT_CONFIG(library)
namespace {

constexpr char kPluginName[] = "table/vantor_table_plugin";

}  // namespace
#endif

std::variant<TablePlugin*, QString> LoadTablePlugin() {
  for (QObject* linked : QPluginLoader::staticInstances()) {
    if (auto* plugin = qobject_cast<TablePlugin*>(linked)) return plugin;
  }
#if QT_CONFIG(library)
  // The loader adds the platform's prefix and suffix (lib….so).
  static QPluginLoader loader(
      QDir(QCoreApplication::applicationDirPath())
          .filePath(QString::fromLatin1(kPluginName)));
  QObject* instance = loader.instance();
  if (auto* plugin = qobject_cast<TablePlugin*>(instance)) return plugin;
  return QStringLiteral("This copy cannot join a table: %1")
      .arg(instance ? QStringLiteral("its table part is of another version.")
                    : loader.errorString());
#else
  // A Qt that loads no plugin from a file has the table's linked in, or
  // none.
  return QStringLiteral("This copy cannot join a table: it was built "
                        "without its table part.");
#endif
}

}  // namespace vantor
