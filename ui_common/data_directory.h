// Where a program finds its data files.
//
// On a computer: the directory that holds the running executable. In a
// browser the program's folder comes with the page (the shipped samples), so
// a player's own files are kept in the browser's storage instead (see
// own_data_files.h): when there are some, they are the folder; and the page
// can hand the program new ones, checked with `check`, through its
// vantorUseOwnDataFiles([{name, bytes}, ...]) call.
#pragma once

#include <QString>
#include <QStringList>
#include <filesystem>

#include "ui_common/own_data_files.h"

namespace vantor {

// Needs a QApplication. names are the program's data files.
std::filesystem::path DataDirectory(const QString& program,
                                    const QStringList& names, DataCheck check);

}  // namespace vantor
