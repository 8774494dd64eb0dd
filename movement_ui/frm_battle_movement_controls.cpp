// The controls of frmBattleMovement: names, containers, captions, placement,
// colours and fonts as the window was designed (in twips, 15 to a pixel).

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <initializer_list>

#include "movement_ui/font_to_fit.h"
#include "movement_ui/frm_battle_movement.h"
#include "movement_ui/pic_hex.h"

namespace vantor {
namespace {

constexpr int kTwipsPerPixel = 15;

// Integer division drops any remainder, but the measures used below are all multiples of 15:
// Twips(120, 120, 1395, 975) is exactly 8, 8, 93 by 65 pixels.
QRect Twips(int left, int top, int width, int height) {
  return QRect(left / kTwipsPerPixel, top / kTwipsPerPixel,
               width / kTwipsPerPixel, height / kTwipsPerPixel);
}

// Returns the widget in its own type, so that creating, naming and placing it fit in one
// expression. The placement is relative to the parent given to the widget's constructor, which
// also owns it.
template <class W>
W* Place(W* widget, const char* name, const QRect& placement) {
  widget->setObjectName(QLatin1String(name));
  widget->setGeometry(placement);
  return widget;
}

QGroupBox* Frame(QWidget* parent, const char* name, const QString& caption,
                 const QRect& placement) {
  return Place(new QGroupBox(caption, parent), name, placement);
}

struct OptionSpec {
  QString caption;
  QRect placement;
};

// An array of option buttons in one frame, forming one group whose ids are
// the array indices.
QButtonGroup* OptionGroup(QGroupBox* frame, const char* name,
                          std::initializer_list<OptionSpec> options) {
  // The frame owns both the group and the buttons, since a QButtonGroup does not own its members.
  // A group is exclusive by default, so checking one option unchecks the others.
  auto* group = new QButtonGroup(frame);
  group->setObjectName(QLatin1String(name));
  int index = 0;
  for (const OptionSpec& option : options) {
    // Index 1 of "optShip" becomes "optShip_1". The array only has to live through the call to
    // Place, which copies the text into the object name.
    const QByteArray button_name =
        QByteArray(name) + '_' + QByteArray::number(index);
    // The id is given explicitly because Qt would otherwise hand out negative ids, and looking up
    // button(0) would find nothing.
    group->addButton(Place(new QRadioButton(option.caption, frame),
                           button_name.constData(), option.placement),
                     index);
    ++index;
  }
  return group;
}

QLabel* Label(QWidget* parent, const char* name, const QString& caption,
              const QRect& placement, Qt::Alignment alignment) {
  QLabel* label = Place(new QLabel(caption, parent), name, placement);
  // Callers choose only the horizontal side; vertical centring is added for every label.
  label->setAlignment(alignment | Qt::AlignVCenter);
  const QFont font = FontToFit(label->font(), caption, placement.width());
  // A caption that fits gets its font back unchanged. Skipping setFont then lets the label go on
  // inheriting its font from its parent.
  if (font != label->font()) label->setFont(font);
  return label;
}

// An entry box with its label to the left, right-aligned against it.
QLineEdit* EntryBox(QWidget* parent, const char* name, const QRect& placement,
                    QLabel* label) {
  QLineEdit* box = Place(new QLineEdit(parent), name, placement);
  label->setBuddy(box);
  QString accessible_name = label->text();
  // Removes the last character whatever it is, so a caption passed here must end in a colon, in
  // translation too. "Zone # on Map Board:" is announced as "Zone # on Map Board".
  accessible_name.chop(1);  // the colon
  box->setAccessibleName(accessible_name);
  return box;
}

// The two result boxes: read-only white on dark blue, big and bold, centred.
// They show results only, so they take no focus.
QLineEdit* ResultBox(QWidget* parent, const char* name, const QRect& placement,
                     const QStringList& families, int point_size,
                     const QString& accessible_name) {
  QLineEdit* box = Place(new QLineEdit(parent), name, placement);
  box->setReadOnly(true);
  box->setFocusPolicy(Qt::NoFocus);
  box->setAlignment(Qt::AlignCenter);
  box->setAccessibleName(accessible_name);
  QPalette palette = box->palette();
  // Setting a role without naming a colour group covers active, inactive and disabled alike, so
  // the box keeps its colours when the window loses focus.
  palette.setColor(QPalette::Base, QColor(0, 0, 192));
  palette.setColor(QPalette::Text, QColor(255, 255, 255));
  box->setPalette(palette);
  QFont font = box->font();
  // The families are tried in order, and the first one installed is used.
  font.setFamilies(families);
  font.setPointSize(point_size);
  font.setBold(true);
  box->setFont(font);
  return box;
}

}  // namespace

// Creates the frames with their contents and stores the controls in members, which SetFocusOrder
// then needs. Controls are placed relative to their frame: the sector box, at pixel 196, 24 inside
// a frame at 8, 84, lies at 204, 108 in the window.
void FrmBattleMovement::BuildControls() {
  QGroupBox* frame1 =
      Frame(this, "Frame1", tr("Rules Set"), Twips(120, 120, 1395, 975));
  // The order of the options is part of their meaning, because the position becomes the id: 0 is
  // Basic and 1 is Standard. Swapping the two lines would swap the rules that a click selects.
  opt_rules_ = OptionGroup(frame1, "optRules",
                           {{tr("Basic"), Twips(120, 240, 735, 315)},
                            {tr("Standard"), Twips(120, 540, 975, 315)}});

  QGroupBox* frame4 =
      Frame(this, "Frame4", tr("Ship Size"), Twips(1620, 120, 1395, 975));
  opt_ship_ = OptionGroup(frame4, "optShip",
                          {{tr("Light"), Twips(120, 240, 915, 315)},
                           {tr("Heavy"), Twips(120, 540, 915, 315)}});

  QGroupBox* frame5 = Frame(this, "Frame5", tr("Japanese Mission"),
                            Twips(3120, 120, 1755, 975));
  // Attack Trnspts must keep id 1, the mission value that picks the second set of sides in the
  // zone table.
  opt_mission_ =
      OptionGroup(frame5, "optMission",
                  {{tr("Bombardment"), Twips(180, 240, 1455, 315)},
                   {tr("Attack Trnspts"), Twips(180, 540, 1455, 315)}});

  QGroupBox* frame3 = Frame(this, "Frame3", tr("Forces Information"),
                            Twips(120, 1260, 4755, 3015));
  const Qt::Alignment right = Qt::AlignRight;
  // In each row the label starts 60 twips below its box, which puts both on one centre line: 28 +
  // 13 / 2 and 24 + 21 / 2 are both 34.5 pixels. The labels all end at 2835 twips, 7 pixels short
  // of the boxes.
  txt_sector_ = EntryBox(
      frame3, "txtSector", Twips(2940, 360, 1575, 315),
      Label(frame3, "Label1_0", tr("Sector # on Battle Movement Display:"),
            Twips(60, 420, 2775, 195), right));
  txt_zone_ = EntryBox(frame3, "txtZone", Twips(2940, 780, 1575, 315),
                       Label(frame3, "Label2", tr("Zone # on Map Board:"),
                             Twips(1140, 840, 1695, 195), right));
  txt_jap_ships_ = EntryBox(
      frame3, "txtJapShips", Twips(2940, 1200, 1575, 315),
      Label(frame3, "Label1_1", tr("HF Size Value or # Ships in Jpns Fmtn:"),
            Twips(60, 1260, 2775, 195), right));
  txt_dist_ref_ =
      EntryBox(frame3, "txtDistRef", Twips(2940, 1620, 1575, 315),
               Label(frame3, "Label1_2", tr("Distance to Ref Ship:"),
                     Twips(960, 1680, 1875, 195), right));
  txt_dist_zone_ =
      EntryBox(frame3, "txtDistZone", Twips(2940, 2040, 1575, 315),
               Label(frame3, "Label1_6", tr("Dist to SZ or SE Edge:"),
                     Twips(960, 2100, 1875, 195), right));
  txt_us_ships_ = EntryBox(frame3, "txtUSShips", Twips(2940, 2460, 1575, 315),
                           Label(frame3, "Label1_8", tr("# US Ships in VTR:"),
                                 Twips(960, 2520, 1875, 195), right));

  QGroupBox* frame2 =
      Frame(this, "Frame2", tr("Results"), Twips(4980, 120, 3915, 3555));
  const Qt::Alignment left = Qt::AlignLeft;
  Label(frame2, "Label1_4", tr("Die Roll Result:"), Twips(180, 360, 1155, 195),
        left);
  // "10" at 72 points must fit the box: a narrow face first.
  txt_die_roll_ = ResultBox(
      frame2, "txtDieRoll", Twips(180, 600, 1695, 1620),
      {"Arial Narrow", "Liberation Sans Narrow", "DejaVu Sans Condensed"}, 72,
      tr("Die Roll Result"));
  Label(frame2, "Label1_3", tr("Hex Side Facing Info:"),
        Twips(1980, 360, 1575, 195), left);
  pic_hex_ = Place(new PicHex(frame2), "picHex", Twips(1980, 600, 1695, 1620));
  // The caption above the hexagon is a separate label with no link to it, so the name has to be
  // set here for screen readers.
  pic_hex_->setAccessibleName(tr("Hex Side Facing Info"));
  Label(frame2, "Label1_5", tr("Movement Orders:"), Twips(180, 2280, 1335, 195),
        left);
  txt_orders_ =
      ResultBox(frame2, "txtOrders", Twips(180, 2520, 3495, 855),
                {"Arial", "Liberation Sans"}, 36, tr("Movement Orders"));
  // Taken after ResultBox has set 36 points and bold. This is the full size from which longer
  // orders are shrunk, so it must not be read again from a box that already shows a smaller font.
  orders_font_ = txt_orders_->font();

  // A child of the window and not of the results frame, so these are window coordinates. The frame
  // ends at 120 + 3555 = 3675 twips, leaving 7 pixels above the button.
  cmd_get_ = Place(new QPushButton(tr("Get Result"), this), "cmdGet",
                   Twips(5040, 3780, 3855, 510));
  QFont font = cmd_get_->font();
  font.setFamilies({"Verdana", "DejaVu Sans"});
  // Needs the floating-point setter, since setPointSize takes an int and would lose the quarter
  // point.
  font.setPointSizeF(14.25);
  font.setBold(true);
  font.setItalic(true);
  cmd_get_->setFont(font);
}

void FrmBattleMovement::SetFocusOrder() {
  // The two result boxes are missing because they accept no focus. Disabled boxes keep their place
  // in the chain, and Tab passes over them.
  const std::array<QWidget*, 13> order = {opt_rules_->button(0),
                                          opt_rules_->button(1),
                                          opt_ship_->button(0),
                                          opt_ship_->button(1),
                                          opt_mission_->button(0),
                                          opt_mission_->button(1),
                                          txt_sector_,
                                          txt_zone_,
                                          txt_jap_ships_,
                                          txt_dist_ref_,
                                          txt_dist_zone_,
                                          txt_us_ships_,
                                          cmd_get_};
  // Starts at 1 because each step links a widget to the one before it, 12 links for 13 widgets.
  // They must be made front to back, since each call places the second widget right after the
  // first.
  for (std::size_t i = 1; i < order.size(); ++i) {
    setTabOrder(order[i - 1], order[i]);
  }
}

}  // namespace vantor
