// The station screen and the station purchase window, as their handlers
// call the rules: a new station bought, units moved between the escort and
// the station, the station improved.
#include "soak_game.h"

#include "campaign/enemy_movements.h"
#include "campaign/mission_goal.h"
#include "campaign/station_purchase_rules.h"
#include "campaign/station_screen_rules.h"

#include <string>
#include <vector>

namespace {

// The station purchase window: the type it opens on or a higher one, bought or cancelled.
bool BuyStation(SoakGame& game) {
    const u8 present = PresentStationType(GameState.CurrentCountry);
    u8 chosen = FirstChosenStationType(present);
    if (game.dice.Chance(0.4)) {
        // The click may fall on any type from 1 to StationTypeCount; one that cannot be chosen
        // leaves the window's first choice standing.
        const u8 clicked = static_cast<u8>(game.dice.Between(1, StationTypeCount));
        if (IsChoosableStationType(present, clicked)) chosen = clicked;
    }
    // Draws are made in a fixed order so that a seed replays the same game. An added or moved draw
    // changes everything after it.
    if (game.dice.Chance(0.2)) return false; // CANCEL
    if (CheckStationPurchase(chosen) != StationPurchaseCheck::Allowed) return false;
    PayForStation(chosen);
    game.Made("station bought");
    game.Step("station type " + std::to_string(chosen) + " bought");
    return true;
}

} // namespace

// Without a station here the visit is just the purchase window and ends with it. With one, it is a
// run of 1 to 12 random clicks on the screen.
void SoakGame::OpenStation() {
    const u8 here = GameState.CurrentCountry;
    if (!HasStationInCountry(here)) {
        if (!BuyStation(*this)) return;
        CheckMissionGoal(0, GoalModePlain);
        Step("station goal checked");
        if (GameState.MissionResult == 1) EndMission();
        return;
    }
    StationScreenState screen;
    FillStationScreen(screen, here);
    screen.SelectedEscortSlot = 1;
    enum { Transfer, PickEscort, PickStation, Up, Down, Move, Improve, Close };
    // The weights stand in the order of the enum and must be changed with it. They add up to 24,
    // so Move comes up 6 times in 24 and Close twice.
    const std::vector<int> weights{3, 5, 4, 1, 1, 6, 2, 2};
    for (int clicks = dice.Between(1, 12); clicks > 0; --clicks) {
        const int click = dice.Weighted(weights);
        if (click == Close) break;
        switch (click) {
        case Transfer: screen.StationTransferMode = screen.StationTransferMode == 1 ? 0 : 1; break;
        case PickEscort: {
            // A click on the visible part of the scrolled escort column.
            const int top = SlotPitch * screen.EscortScrollRow;
            if (const u8 k = HitEscortSlot(screen, dice.Between(0, 2 * SlotPitch),
                                           top + dice.Between(0, 4 * SlotPitch + 4))) {
                // Choosing on one side clears the other, so Move can tell the direction from
                // whichever slot is not 0. A click that hits no slot keeps the old choice.
                screen.SelectedEscortSlot = k;
                screen.SelectedStationSlot = 0;
            }
            break;
        }
        case PickStation:
            if (const u8 k = HitStationSlot(screen, dice.Between(0, 2 * SlotPitch - 1),
                                            dice.Between(0, 5 * SlotPitch - 1))) {
                screen.SelectedStationSlot = k;
                screen.SelectedEscortSlot = 0;
            }
            break;
        case Up:
            if (CanScrollEscortUp(screen)) --screen.EscortScrollRow;
            break;
        case Down:
            if (CanScrollEscortDown(screen)) ++screen.EscortScrollRow;
            break;
        case Move:
            // Outside transfer mode the click does nothing and counts as no step.
            if (screen.StationTransferMode != 1) break;
            if (screen.SelectedEscortSlot != 0) {
                if (MoveUnitToStation(screen).Moved) Made("posted at a station");
            } else if (screen.SelectedStationSlot != 0) {
                if (MoveUnitToEscort(screen).Moved) Made("back from a station");
            }
            Step("unit moved at the station");
            break;
        case Improve:
            if (!BuyStation(*this)) break;
            // The purchase changed the station the screen was filled from, so it is filled again
            // before the next click.
            FillStationScreen(screen, here);
            CheckMissionGoal(0, GoalModePlain);
            Step("station improved");
            break;
        }
    }
    // A goal reached by an improvement ends the mission only here, after the remaining clicks.
    if (GameState.MissionResult == 1) EndMission();
}
