/*
 * Regroups the computer's units by lane. Lanes are ranked by the player's threat and units by
 * weight, strength plus level; then the first unit is paired with the first lane, and so on for at
 * most three pairs. A pair leads to a move into an empty target field, a swap with the unit there,
 * or nothing.
 */
#include "combat/computer_turn.h"

#include "combat/battle_moves.h"

#include <cstdlib>
#include <utility>
#include <vector>

namespace {

int Weight(const BattleField& field) {
    const BattleCell& cell = CellAt(field);
    return cell.Strength + cell.Level;
}

struct LaneThreat {
    BattleField player;
    int weight = 0;
    BattleField target;
};

struct ComputerUnit {
    u16 unit = 0;
    BattleField field;
    int weight = 0;
};

// A lane read from the player's rear to the computer's rear.
constexpr std::pair<u8, u8> LaneOrder[6] = {{1, 2}, {1, 1}, {1, 0}, {2, 0}, {2, 1}, {2, 2}};

// The exchange ranking both lists use.
template <class Entry, class Before> void Rank(std::vector<Entry>& entries, Before before) {
    // The lane ordering can hold both ways when two lanes are deep inside, which std::sort
    // forbids; these fixed loops still end.
    const std::size_t n = entries.size();
    for (std::size_t i = 0; i + 1 < n; ++i)
        for (std::size_t j = i; j < n; ++j)
            if (before(entries[j], entries[i])) std::swap(entries[i], entries[j]);
}

} // namespace

void PlayComputerTurn() {
    int playerUnits = 0;
    std::vector<LaneThreat> lanes(3);
    for (u8 lane = 1; lane <= 3; ++lane) {
        LaneThreat& threat = lanes[lane - 1];
        // Later hits overwrite earlier ones, so the threat is the player unit nearest the
        // computer's rear, with its weight alone. The count covers them all.
        for (auto [half, depth] : LaneOrder) {
            BattleField f{half, depth, lane};
            if (CellAt(f).Owner != OwnerPlayer) continue;
            threat.player = f;
            threat.weight = Weight(f);
            ++playerUnits;
        }
        // Walking back the same way leaves the red field nearest the player's rear as target.
        for (int k = 5; k >= 0; --k) {
            BattleField f{LaneOrder[k].first, LaneOrder[k].second, lane};
            if (CellAt(f).Colour == ColourRed) threat.target = f;
        }
    }
    // A player unit deep in the computer's half comes first, then the strongest.
    Rank(lanes, [](const LaneThreat& a, const LaneThreat& b) {
        const bool deepInside = a.player.Exists() && a.player.Half == OwnerComputer && a.player.Depth == 1;
        return deepInside || a.weight > b.weight;
    });

    std::vector<ComputerUnit> units;
    ForEachField([&](BattleField f) {
        if (CellAt(f).Owner == OwnerComputer) units.push_back({CellAt(f).Unit, f, Weight(f)});
    });
    if (units.empty()) return;
    Rank(units, [](const ComputerUnit& a, const ComputerUnit& b) { return a.weight > b.weight; });

    ForEachField([](BattleField f) { CellAt(f).Acted = 0; });

    for (std::size_t k = 0; k < 3; ++k) {
        // This ends the whole loop: after one lane without a target, lower-ranked lanes are not
        // tried.
        if (k >= units.size() || static_cast<int>(k) >= playerUnits || !lanes[k].target.Exists()) break;
        const BattleField source = units[k].field;
        const BattleField target = lanes[k].target;
        if (CellAt(target).Unit == 0) {
            UnitLeaveField(source, target, units[k].unit);
            CellAt(target).Acted = 1;
            continue;
        }
        // The unit fields were recorded before any move, so Acted skips a source already changed
        // by a swap. Weights 7 and 6 stay put; 8 and 6 swap.
        if (source == target || std::abs(Weight(source) - Weight(target)) < 2 || CellAt(source).Acted)
            continue;
        SwapUnits(source, target);
        CellAt(source).Acted = 1;
        CellAt(target).Acted = 1;
    }
}
