#include "screen_shots.h"

#include "bench_session.h"
#include "manifest.h"

#include "campaign/unit_card_rules.h"
#include "campaign/windows/sale_price_panel.h"
#include "campaign/windows/unit_card.h"
#include "combat/battle_layout.h"
#include "combat/battle_phases.h"
#include "combat/deploy_list.h"
#include "combat/deploy_strip.h"
#include "combat/encounter_start.h"
#include "frontend/mission_statistics.h"
#include "frontend/windows/mission_end_window.h"

#include <stdexcept>

namespace {

using screen_scenes::TypeOf;

// The screen as it is put on the stage after a paint.
QImage Shoot(Form& form) {
    screen_scenes::PaintForm(form);
    const QImage frame = StageFrame().convertToFormat(QImage::Format_RGB32);
    if (frame.size() != QSize(Stage::Width, Stage::Height))
        throw std::runtime_error("the stage shows no 800 x 600 picture of " + form.Name());
    return frame;
}

// The squares of one half's nine fields, the cards on them included.
QRect FieldsOf(u8 half) {
    QRect fields;
    for (u8 depth = 0; depth <= 2; ++depth)
        for (u8 lane = 1; lane <= 3; ++lane) {
            const ScreenPoint corner = BattleFieldPosition({half, depth, lane});
            fields |= QRect(corner.X, corner.Y, FieldSize, FieldSize + CardExtraHeight);
        }
    return fields;
}

// The escort's tank: the card the help page shows.
u8 CardSlot() {
    for (u8 slot = 1; slot <= MaxAgencyUnits; ++slot)
        if (AgencyUnits[slot].TypeNumber == TypeOf(2, 6) && AgencyUnits[slot].StationCountry == 0)
            return slot;
    throw std::runtime_error("the sample escort has no tank");
}

ScreenShot Hub() {
    f_mapa->Show();
    GameState.MapView = WorldView;
    GameState.MapColourMode = StandardMode;
    f_mapa->LoadMapBitmap(WorldView);
    ScreenShot shot{Shoot(*f_mapa), {}};
    const Tf_mapa& hub = *f_mapa;
    // The map, where the agency is with the country's information (from the
    // leave notice's line down to the commands), the commands, and the escort
    // strip under the map.
    const QRect notice = OnStage(hub.lbLEAVE), commands = OnStage(hub.panelDugmici);
    shot.Parts = {
        QRect(0, 0, MapWidth, MapHeight),
        QRect(notice.left(), notice.top(), Stage::Width - notice.left(), commands.top() - notice.top()),
        commands, QRect(0, MapHeight, MapWidth, Stage::Height - MapHeight)};
    f_mapa->Hide();
    return shot;
}

ScreenShot Battle() {
    // The army of the country attacks, as on a landing; its force and both
    // sides' names and pictures as the encounter gives them.
    StartEncounter(31, screen_scenes::France, screen_scenes::France);
    F_COMBAT->Show();
    F_COMBAT->startTIMER.SetEnabled(false);
    // Two of the escort already on the field, the rest still in the strip.
    for (const auto& [entry, field] :
         {std::pair{1, BattleField{1, 0, 2}}, std::pair{2, BattleField{1, 1, 1}}})
        if (DeployList[entry].Unit != 0) DeployUnit(DeployList[entry].Roster, field);
    ScreenShot shot{Shoot(*F_COMBAT), {}};
    shot.Parts = {FieldsOf(OwnerPlayer), FieldsOf(OwnerComputer),
                  QRect(DeployStripLeft, DeployStripTop, DeployStripWidth, DeployStripHeight)};
    F_COMBAT->startTIMER.SetEnabled(false);
    F_COMBAT->Hide();
    CloseBattle(); // the cards of the other screens are no battle cards
    return shot;
}

ScreenShot Market() {
    OpenMarketScreen();
    F_BUY->Show();
    ScreenShot shot{Shoot(*F_BUY), {}};
    const TF_BUY& market = *F_BUY;
    QRect categories;
    for (const Button* button : {&market.BTmalo1, &market.BTarmy2, &market.btLJUDI, &market.btAIRFORCE3,
                                 &market.btWMD, &market.btDOCss, &market.BtALL0})
        categories |= OnStage(*button);
    const QRect offers = OnStage(market.DG2);
    // The card stands at the top of the column whose foot is the sale-price panel.
    const QRect card(SalePricePanelLeft, offers.top(), SalePricePanelWidth,
                     SalePricePanelTop + SalePricePanelHeight - offers.top());
    shot.Parts = {categories, offers, card, OnStage(market.dg1) | OnStage(market.btProdajSve)};
    F_BUY->Hide();
    return shot;
}

ScreenShot Statistics() {
    F_pobeda->Tag = StatisticsMode;
    F_pobeda->Show();
    ScreenShot shot{Shoot(*F_pobeda), {}};
    // The page's own rows: the goal and the balance above the stations'
    // heading (y 130), the stations and units down to the profit bar (y 314),
    // and the destroyed units and robbed banks from their heading (y 340) down
    // to the score's line (y 580).
    shot.Parts = {QRect(0, 0, 790, 124), QRect(0, 126, 790, 192), QRect(0, 336, 790, 240)};
    F_pobeda->Hide();
    return shot;
}

ScreenShot Station() {
    F_BAZA->Show();
    F_BAZA->sbtTransferUnitsClick(); // the escort column beside the station's units
    ScreenShot shot{Shoot(*F_BAZA), {}};
    const TF_BAZA& station = *F_BAZA;
    // The station's panel: the left column above its commands.
    const QRect commands = OnStage(station.sbtTransferUnits) | OnStage(station.sbtImproveBase);
    shot.Parts = {QRect(0, 0, commands.right() + 1, commands.top()), OnStage(station.Pn2),
                  OnStage(station.pn0)};
    F_BAZA->sbtTransferUnitsClick();
    F_BAZA->Hide();
    return shot;
}

} // namespace

QRect OnStage(const Control& control) {
    const QWidget* widget = control.Widget();
    return QRect(widget->mapTo(TheStage().Surface(), QPoint(0, 0)), widget->size());
}

void PrepareSampleMission() {
    GameState.MissionName = "Operation Sample";
    GameState.PlayerName = "Alex Marlow";
    GameState.AgencyName = "Sample Agency";
    GameState.MissionGoal = 6; // the largest profit within the days
    // A tank in the escort: the help page's card.
    AddAgencyUnit(TypeOf(2, 6), 0, 0);
    // Experience won: the cards show their insignia.
    for (u8 slot = 1; slot <= MaxAgencyUnits; ++slot)
        if (AgencyUnits[slot].TypeNumber != 0) {
            AgencyUnits[slot].Experience = static_cast<u16>(10 + (slot * 17) % 70);
            AgencyUnits[slot].Level = static_cast<u8>(AgencyUnits[slot].Experience / ExperiencePerLevel);
        }
    // Cargo in the hold, enemies destroyed and a bank robbed.
    OpenMarketScreen();
    F_BUY->Show();
    for (int row : {1, 3}) {
        F_BUY->dg2SelectCell(row);
        F_BUY->btkupiClick();
    }
    F_BUY->Hide();
    int entry = 0;
    for (u16 type : {TypeOf(2, 1), TypeOf(1, 2), TypeOf(1, 2), TypeOf(3, 1), TypeOf(2, 2)})
        if (type != 0) BattleStatsLog[++entry] = {1, type};
    BattleStatsLog[++entry] = {4, 26};
    BattleStatsLog[0].Value = static_cast<u16>(entry);
}

ScreenShot ShootQuickHelpScreen(const std::string& file) {
    if (file == "\\HELP\\QHELPmap.gif") return Hub();
    if (file == "\\HELP\\QHELPcom.gif") return Battle();
    if (file == "\\HELP\\QHELPbuy.gif") return Market();
    if (file == "\\HELP\\QHELPstats.gif") return Statistics();
    if (file == "\\HELP\\QHELPbase.gif") return Station();
    throw std::invalid_argument("no screen for " + file);
}

QImage ShootUnitCard() {
    const u8 slot = CardSlot();
    DrawUnitCard(AgencyUnits[slot].TypeNumber, 0, slot, 0, 0);
    return UnitCardBitmap.Image().convertToFormat(QImage::Format_RGB32);
}

QRgb UnitCardKey() {
    return qRgb(CardPurple & 0xFF, (CardPurple >> 8) & 0xFF, (CardPurple >> 16) & 0xFF);
}

std::vector<CardPart> UnitCardParts() {
    return {{"the kind of unit", {43, 0, 31, 21}},
            {"its experience level", {51, 21, 16, 30}},
            {"the unit's picture", {1, 4, 49, 49}},
            {"strength: Army, Urban, Air", {1, 54, 65, 18}},
            {"its name and kind", {0, 73, 74, 20}}};
}
