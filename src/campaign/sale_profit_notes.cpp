/*
 * Turns a profit into at most two centred piles of notes that show its size, not the exact sum.
 */
#include "campaign/sale_profit_notes.h"

namespace {

constexpr i32 Million = 1000000;
constexpr i32 TopAmount = 200000000;

std::string NoteFor(i32 value) {
    return "DOL" + std::to_string(value);
}

int PileLeft(int windowWidth, int spacing, int count) {
    // Notes overlap, and only the last one counts with its full width: 10 notes at 30 in a window
    // of 600 span 470, so the pile starts at 65.
    return (windowWidth - (spacing * (count - 1) + BanknoteWidth)) / 2;
}

} // namespace

BanknoteLayout PlanBanknotes(i32 profit, int windowWidth) {
    BanknoteLayout layout;
    i32 amount = profit / 10 * 10;
    if (amount <= 0) return layout;
    if (amount > TopAmount) amount = TopAmount;

    if (amount <= Million) {
        // The largest note that fits gives the first pile, the next smaller
        // ones what is left over.
        i32 unit = 10;
        while (unit < 100000 && amount > unit * 10) unit *= 10;
        // A profit of 2,340 has unit 1,000: two notes here, then three of 100 from the rest of
        // 340, and the last 40 is not shown.
        layout.First.Note = NoteFor(unit);
        layout.First.Count = amount / unit;
        // Up to 100 the unit is 10, and a division by unit / 100 would be one by zero.
        if (amount > 100) {
            const i32 rest = amount - layout.First.Count * unit;
            i32 note = unit / 10;
            int count = rest / note;
            // For 2,050 no 100 fits into the rest of 50, so five notes of 10 are used.
            if (count == 0) {
                note = unit / 100;
                count = rest / note;
            }
            layout.Second.Note = NoteFor(note);
            layout.Second.Count = count;
        }
    } else {
        layout.Spacing = 27;
        layout.First.Note = NoteFor(100000);
        layout.First.Count = 10;
        if (amount < 1100000) {
            layout.Second = {NoteFor(10000), (amount - Million) / 10000, 0};
        } else if (amount < 2 * Million) {
            layout.Second = {NoteFor(100000), (amount - Million) / 100000, 0};
        } else {
            layout.Second = {NoteFor(100000), 10, 0};
        }
    }
    layout.First.Left = PileLeft(windowWidth, layout.Spacing, layout.First.Count);
    if (layout.Second.Count > 0)
        layout.Second.Left = PileLeft(windowWidth, layout.Spacing, layout.Second.Count);
    else
        layout.Second = {};
    return layout;
}
