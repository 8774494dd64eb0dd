// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// The table's plugin: a TableSeat on a HeadlessTableDevice, the protocol on
// an MQTT session, with the program's rules loaded from its data files.
//
// The log and the chain seeds of a sitting are kept in the joining's table
// folder, named for the table, the player and the program, while the
// device sits there: a restart picks the sitting up again from the log.
// Leaving moves the log aside, named for its sitting too, so that the next
// joining of the same table starts an evening of its own and the copy can
// still be checked.
#pragma once

#include <QObject>

#include "ui_common/table/table_plugin.h"

namespace vantor {

class TableSeatPlugin : public QObject, public TablePlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID VantorTablePlugin_iid)
  Q_INTERFACES(vantor::TablePlugin)

 public:
  std::optional<QString> RefuseJoining(
      const TableJoining& joining) const override;
  std::unique_ptr<TableSeat> OpenSeat(const TableJoining& joining,
                                      TableSeatEvents& events) override;
};

}  // namespace vantor
