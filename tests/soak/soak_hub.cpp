// The hub and the screens it opens, as their handlers call the rules: the
// market, the escort, the four country actions, the journey screen, the
// statistics and the save.
#include "soak_finding.h"
#include "soak_game.h"
#include "soak_saves.h"

#include "campaign/country_actions.h"
#include "campaign/enemy_movements.h"
#include "campaign/escort_rules.h"
#include "campaign/hub_map_rules.h"
#include "campaign/journey_rules.h"
#include "campaign/mission_goal.h"
#include "campaign/trading_rules.h"
#include "combat/encounter_start.h"
#include "core/agency_profit.h"
#include "core/agency_units.h"
#include "core/country_record.h"
#include "core/game_clock.h"
#include "core/unit_type.h"
#include "frontend/mission_statistics.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The market's category buttons; "ALL" (0) is always enabled.
const std::vector<u8> MarketCategories{1, 2, 4, 3, 6, 7, 0};

// Button 4 covers types 4 and 5, so it is enabled when the market has either; there is no button
// 5.
bool CategoryEnabled(u8 category) {
    if (category == 0) return true;
    if (category == 4) return MarketHasType(4) || MarketHasType(5);
    return MarketHasType(category);
}

// Entry 0 of MarketView holds the number of rows. A selected row outside 1..Number, as in an empty
// category, gets a default set of buttons instead of a look-up in the list.
MarketRowButtons SelectedRowButtons() {
    const bool listed = MarketRow >= 1 && MarketRow <= MarketView[0].Number;
    return listed ? ButtonsForMarketRow(MarketView[MarketRow]) : MarketRowButtons{};
}

// The cargo row the player picks for a sale: mostly one whose offer pays.
int CargoRowToSell(Choices& dice) {
    const int rows = CargoHold[0].Number;
    if (rows == 0) return 1; // the grid's one row, "EMPTY CARGO"
    std::vector<int> paying;
    // Only an offer above the price counts as paying; an equal one does not. The price is widened
    // to 64 bits before it is compared.
    for (int r = 1; r <= rows; ++r)
        if (CargoHold[r].OfferPrice > static_cast<std::int64_t>(CargoHold[r].Price)) paying.push_back(r);
    // The other 15 percent draw from all rows, the paying ones included: with one paying row in
    // four it is picked with probability 0.85 + 0.15 / 4, about 0.89.
    if (!paying.empty() && dice.Chance(0.85)) return dice.Pick(paying);
    return dice.Between(1, rows);
}

// The map's own buttons: a region opened from the world view, an arrow to
// the next region, back to the world, and the three colour modes.
void ClickMapButtons(Choices& dice) {
    for (int clicks = dice.Between(0, 3); clicks > 0; --clicks) {
        // A reference into GameState, so each click starts from the view the one before it left,
        // and the last view stays for Travel to click on.
        u8& view = GameState.MapView;
        switch (dice.Between(0, 3)) {
        case 0:
            if (view == WorldView) view = static_cast<u8>(dice.Between(1, 6));
            break;
        case 1:
            if (view != WorldView) {
                // A region has arrow places 1 to 5; one whose X is 0 holds no arrow and the click
                // does nothing.
                const RegionArrow& arrow = RegionArrows[view][dice.Between(1, 5)];
                if (arrow.X != 0) view = arrow.TargetView;
            }
            break;
        case 2: view = WorldView; break;
        default: {
            const int mode = dice.Between(0, 2);
            GameState.MapColourMode = mode == 0   ? StandardMode
                                      : mode == 1 ? DetailMode
                                                  : ModeAfterMyStatus(GameState.MapColourMode);
        }
        }
    }
}

} // namespace

void SoakGame::HubCommand() {
    // Each return to the hub activates it again.
    MapReady = 1;
    GameState.MapView = WorldView;
    GameState.MapColourMode = StandardMode;
    ClickMapButtons(dice);
    // Every field a save would write is inside what a load accepts.
    watch.CheckSavedFields("the return to the hub");
    const bool mayAct = GameState.MayActHere == 1;
    // The names index the weights below, so both lists must keep the same order. The weights add
    // up to 90, which makes Travel one choice in three.
    enum { Travel_, Market, Station, Stations, Escort, Bank, Coup, Elimination, Espionage, Stats, Save };
    std::vector<int> weights{30, 28, 10, 1, 7, 3, 2, 2, 2, 2, 3};
    if (careful)
        for (int c : {Bank, Coup, Elimination, Espionage}) weights[c] = 1;
    // Runs after the careful player's change, so the zeros win. Travel, Stats and Save remain with
    // 30, 2 and 3, and the player flies on in 30 of 35 choices.
    if (!mayAct)
        for (int c : {Market, Station, Stations, Escort, Bank, Coup, Elimination, Espionage}) weights[c] = 0;
    switch (dice.Weighted(weights)) {
    case Travel_: Travel(); break;
    case Market: OpenMarket(); break;
    case Station: OpenStation(); break;
    case Stations: break; // the station list only shows
    case Escort: OpenEscort(); break;
    case Bank: RunCountryAction(BankRobberyAction); break;
    case Coup:
        // A refused coup spends the choice without a step; the next HubCommand draws again.
        if (!CoupRefused(GameState.CurrentCountry)) RunCountryAction(CoupAction);
        break;
    case Elimination: RunCountryAction(EliminationAction); break;
    case Espionage: RunCountryAction(EspionageAction); break;
    case Stats: ShowStatistics(); break;
    case Save: SaveFromHub(); break;
    }
}

void SoakGame::OpenMarket() {
    MarketCategory = 4;
    FillMarketView(4);
    PriceCargoOffers();
    MarketRow = 1;
    Step("market opened");
    // In the same order as the weights below; Close ends the visit early, otherwise it lasts 1 to
    // 20 clicks.
    enum { Category, Row, Buy, BuyFive, BuyForAgency, Sell, SellAll, Close };
    const std::vector<int> weights{6, 10, 8, 4, 3, 6, 6, 4};
    for (int clicks = dice.Between(1, 20); clicks > 0; --clicks) {
        const int click = dice.Weighted(weights);
        if (click == Close) break;
        // Asked again for each click, because the click before may have changed the selected row
        // or the records.
        const MarketRowButtons buttons = SelectedRowButtons();
        switch (click) {
        case Category: {
            const u8 category = dice.Pick(MarketCategories);
            if (!CategoryEnabled(category)) break;
            MarketCategory = category;
            FillMarketView(category);
            // The list was just refilled, so the old row number may no longer fit it.
            MarketRow = 1;
            Step("market category " + std::to_string(category));
            break;
        }
        case Row:
            if (MarketView[0].Number > 0) MarketRow = static_cast<u16>(dice.Between(1, MarketView[0].Number));
            break;
        case Buy:
        case BuyFive:
            if (!(click == Buy ? buttons.Buy : buttons.BuyFive)) break;
            // A refused purchase isn't counted as bought, but it is still followed by a step, so
            // the records are checked after refusals too.
            if (BuyToCargo(MarketRow, click == Buy ? 1 : 5).Refusal == TradeRefusal::None) Made("bought");
            Step("market row " + std::to_string(MarketRow) + " bought");
            break;
        case BuyForAgency: {
            if (!buttons.BuyForAgency || MarketView[MarketRow].Category == 7) break;
            const u16 row = MarketRow;
            // The order matters: the purchase is checked first, then the unit is added, and only a
            // slot other than 0 is completed as a purchase. Leaving at any of these points
            // completes nothing.
            if (CheckAgencyPurchase(row) != TradeRefusal::None) break;
            if (dice.Chance(0.15)) break; // the purchase window's Cancel
            const u8 slot = AddAgencyUnit(MarketView[row].Number, 0, 0);
            if (slot == 0) break;
            CompleteAgencyPurchase(row, slot);
            Made("hired");
            Step("market row " + std::to_string(row) + " hired");
            break;
        }
        case Sell:
        case SellAll: {
            const int cargoRow = CargoRowToSell(dice);
            const SaleOutcome sale =
                SellCargoRow(static_cast<u8>(cargoRow), click == Sell ? 1 : WholeCargoRow);
            if (sale.Refusal == TradeRefusal::None) Made("sold");
            // A sale that names a row of the market view moves the selection there; 0 leaves it
            // where it was.
            if (sale.Refusal == TradeRefusal::None && sale.MarketViewRow != 0) MarketRow = sale.MarketViewRow;
            // A sale can decide the mission, so the goal is checked after it, before the loop
            // looks at MissionResult.
            CheckMissionGoal(0, 0);
            Step("cargo row " + std::to_string(cargoRow) + " sold");
            break;
        }
        }
        // Stands outside the switch, because a break inside a case only leaves the switch and the
        // clicks would go on after a victory.
        if (GameState.MissionResult == 1) break;
    }
    if (GameState.MissionResult == 1) EndMission();
}

void SoakGame::OpenEscort() {
    // The scroll position and the selection are globals that outlive a visit, so each opening
    // starts them afresh.
    EscortScrollRow = 0;
    BuildEscortCandidates();
    EscortSelectedRow = 0;
    EscortSelectedUnit = 0;
    Step("escort opened");
    enum { Pick, Up, Down, Repair, Sell, Close };
    const std::vector<int> weights{8, 2, 2, 3, 3, 2};
    // Follows the repair button: a picked unit sets it and a successful repair clears it, so
    // another repair needs a new pick.
    bool repairEnabled = false;
    for (int clicks = dice.Between(1, 12); clicks > 0; --clicks) {
        const int click = dice.Weighted(weights);
        if (click == Close) break;
        if (click == Pick) {
            // A click anywhere on the screen; only the grid's cards select.
            const int entry = EscortEntryAtPoint(dice.Between(0, 799), dice.Between(0, 599));
            if (entry == 0) continue;
            SelectEscortEntry(entry);
            repairEnabled = NeedsRepair(EscortSelectedUnit);
        } else if (click == Up) {
            if (CanScrollEscortUp()) --EscortScrollRow;
        } else if (click == Down) {
            if (CanScrollEscortDown()) ++EscortScrollRow;
        } else if (click == Repair) {
            // The button state, a selected unit and a one in five chance that the player backs out
            // are all settled before the repair starts.
            if (!repairEnabled || EscortSelectedUnit == 0 || dice.Chance(0.2)) continue;
            RepairCost(EscortSelectedUnit);
            if (RepairEscortUnit(EscortSelectedUnit)) {
                repairEnabled = false;
                Made("repaired");
            }
            Step("escort unit repaired");
        } else {
            if (EscortSelectedRow == 0) continue;
            // Kept from before the sale, so that the entry emptied afterwards is the one that was
            // sold.
            const u8 entry = EscortSelectedRow;
            if (EscortSaleRefusal(EscortSelectedUnit) != 0 || dice.Chance(0.2)) continue;
            // The price is worked out from the unit's type before the sale is called, while its
            // record is still there.
            SellSelectedEscortUnit(EscortSalePrice(AgencyUnits[EscortSelectedUnit].TypeNumber));
            EmptyEscortEntry(entry);
            Made("escort unit sold");
            CheckMissionGoal(0, 0);
            Step("escort unit sold");
            if (GameState.MissionResult == 1) break;
        }
    }
    if (GameState.MissionResult == 1) EndMission();
}

void SoakGame::RunCountryAction(u8 event) {
    // The action takes place where the agency stands, so the same country is passed for both ends
    // of the encounter.
    const u8 here = GameState.CurrentCountry;
    if (ActionNeedsBriefing(event)) {
        // Called as the briefing window does; its result isn't needed. A "No" returns before
        // StartEncounter, so no encounter, lock or step follows.
        ActionBriefingTag(event, here);
        if (dice.Chance(0.25)) return; // the briefing's "No"
    }
    StartEncounter(event, here, here);
    Made("country action");
    Step("country action " + std::to_string(event) + " started");
    PlayBattle();
    LockActionsAfterCountryAction();
    Step("country action " + std::to_string(event) + " over");
    // Unlike a sale, which looks only for a victory, this also ends the game when the battle left
    // the mission lost.
    if (MissionDecided()) EndMission();
}

void SoakGame::Travel() {
    const u8 here = GameState.CurrentCountry;
    // A careful player looks at a few countries and flies where the agency
    // stands best; others click on the map, its arrows leading to other regions.
    u8 destination = static_cast<u8>(dice.Between(1, MaxCountries));
    // Up to ten clicks look for a country, and an arrow changes the view for the clicks after it.
    // If none hits, the destination drawn above stands.
    for (int click = careful ? 0 : 10; click > 0; --click) {
        const int x = dice.Between(0, 799), y = dice.Between(0, 539);
        if (const u8 country = PickCountryAt(GameState.MapView, x, y)) {
            destination = country;
            break;
        }
        if (GameState.MapView == WorldView) continue;
        if (const u8 slot = HitTestRegionArrow(GameState.MapView, static_cast<u16>(x), static_cast<u16>(y)))
            GameState.MapView = RegionArrows[GameState.MapView][slot].TargetView;
    }
    for (int look = careful ? 4 : 0; look > 0; --look) {
        const u8 other = static_cast<u8>(dice.Between(1, MaxCountries));
        // Strictly better only: starting at 40 and looking at 35, 60, 60 and 55, the first 60 is
        // kept.
        if (Countries[other].Attitude > Countries[destination].Attitude) destination = other;
    }
    // The journey screen draws the flight time before the player chooses.
    const TravelTime time =
        ComputeTravelTime(CountryDistance(here, destination), std::max<u16>(GameState.TravelSpeed, 1));
    // Written even if the player then closes the screen without flying, so the step below checks
    // the records with these values in them.
    GameState.PendingDays = time.Days;
    GameState.PendingHours = time.Hours;
    GameState.PendingMinutes = time.Minutes;
    Step("journey screen for country " + std::to_string(destination));
    // "TRAVEL" is disabled for the country the agency is in; a click beside it closes the screen.
    if (destination == here || dice.Chance(0.05)) return;
    Made("journey");
    // The day cycle and the journey may open reports and battles through the registered screens,
    // or end the mission, before this returns.
    TravelToCountry(destination);
    Step("journey to country " + std::to_string(destination));
}

void SoakGame::ShowStatistics() {
    const i32 timeTerm =
        MissionTimeTerm(GameState.MissionGoal, GameState.Day, GameState.Hour, GameState.DeadlineDay);
    // Stores a score in the middle of the mission; FinishMission computes it again with the mode
    // of the mission's end, so this one never enters a score table.
    GameState.MissionScore = ComputeMissionScore(ComputeProfit(), DestroyedUnitsValue(), timeTerm,
                                                 ScoreHasTimeTerm(StatisticsMode));
    Step("statistics shown");
}

void SoakGame::SaveFromHub() {
    Made("save");
    // The game goes on after the load, so the step that follows checks the loaded records.
    SaveAndLoadBack(savePath, dice.Chance(0.5));
    Step("saved and loaded");
}
