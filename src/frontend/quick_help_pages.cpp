/*
 * Looks up the picture and background colour of a help page in one fixed table. Both lookups go
 * through IsPage before they index it.
 */
#include "frontend/quick_help_pages.h"
#include "core/colours.h"

#include <array>

namespace {

struct QuickHelpPage {
    const char* picture;
    Colour background;
};

// Page 1 the hub, 2 the battle, 3 the market, 4 the statistics, 5 the station.
constexpr std::array<QuickHelpPage, 5> Pages = {{{"\\HELP\\QHELPmap.gif", Navy},
                                                 {"\\HELP\\QHELPcom.gif", Yellow},
                                                 {"\\HELP\\QHELPbuy.gif", Navy},
                                                 {"\\HELP\\QHELPstats.gif", Yellow},
                                                 {"\\HELP\\QHELPbase.gif", Yellow}}};

// Pages count from 1 and the table from 0, so page 3 is Pages[2]. The size is cast to signed so
// that the comparison stays signed.
bool IsPage(i32 page) {
    return page >= 1 && page <= static_cast<i32>(Pages.size());
}
} // namespace

std::string QuickHelpPicture(i32 page) {
    return IsPage(page) ? Pages[page - 1].picture : "";
}

std::optional<Colour> QuickHelpBackground(i32 page) {
    if (!IsPage(page)) return std::nullopt;
    return Pages[page - 1].background;
}
