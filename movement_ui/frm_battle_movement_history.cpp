// frmBattleMovement's history: one row per result shown, with the rules set
// and the inputs it came from.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>
#include <utility>

#include "movement_ui/frm_battle_movement.h"
#include "movement_ui/pic_hex.h"
#include "movement_ui/startup.h"
#include "ui_common/history_and_about.h"
#include "ui_common/history_window.h"

namespace vantor {
namespace {

// After "Time": the rules set, the six inputs in the order of their boxes,
// the mission and ship size the result used, and the result.
const QStringList kColumns{
    QStringLiteral("Rules"),       QStringLiteral("Sector"),
    QStringLiteral("Zone"),        QStringLiteral("Ships"),
    QStringLiteral("Dist to ref"), QStringLiteral("Dist to edge"),
    QStringLiteral("US ships"),    QStringLiteral("Mission"),
    QStringLiteral("Ship size"),   QStringLiteral("Die roll"),
    QStringLiteral("Orders"),      QStringLiteral("Hex side")};

QString CheckedCaption(const QButtonGroup* group) {
  const QAbstractButton* checked = group->checkedButton();
  return checked != nullptr ? checked->text() : QString();
}

// The lit side 0..5, or "none".
QString LitSideText(int side) {
  return side >= 0 && side < kHexSides ? QString::number(side)
                                       : QStringLiteral("none");
}

}  // namespace

void FrmBattleMovement::CreateHistory(const QStringList& data_files,
                                      TimeOfDayClock clock,
                                      HistorySaving saving) {
  history_ =
      AddHistoryAndAbout(this, QString::fromLatin1(kHelmplot), kColumns,
                         data_files, std::move(clock), std::move(saving));
}

void FrmBattleMovement::LogShownResult() {
  // The Basic rules read only the sector; their other boxes may still hold
  // text from Standard requests, which this result did not use.
  const bool standard = optRules_->checkedId() != kBasicRules;
  const auto used = [standard](const QLineEdit* box) {
    return standard ? box->text() : QString();
  };
  history_->Append({CheckedCaption(optRules_), txtSector_->text(),
                    used(txtZone_), used(txtJapShips_), used(txtDistRef_),
                    used(txtDistZone_), used(txtUSShips_),
                    CheckedCaption(optMission_), CheckedCaption(optShip_),
                    txtDieRoll_->text(), txtOrders_->text(),
                    LitSideText(picHex_->HighlightedSide())});
}

}  // namespace vantor
