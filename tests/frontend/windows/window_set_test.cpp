/*
 * Builds the game's windows and checks what creation alone settles: their order, whether they are
 * hidden, the size or place of a few of them on the 800 by 600 stage, and their timers. The test
 * opens no window in between, so these are the values a window starts with. CreateGameWindows
 * leaves its result in the shared Application object, which the checks read and FreeForms clears
 * at the end.
 */
#include "campaign/windows/flight_window.h"
#include "campaign/windows/hub_window.h"
#include "campaign/windows/market_window.h"
#include "campaign/windows/profit_window.h"
#include "campaign/windows/station_window.h"
#include "combat/windows/battle_window.h"
#include "frontend/windows/briefing_window.h"
#include "frontend/windows/startup_window.h"
#include "frontend/windows/window_set.h"
#include "platform/application.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowSet, ThirtyOneWindowsInTheirOrderWithTheMainMenuFirst) {
    CreateGameWindows();
    const char* order[] = {
        "F_MENI",    "F_SCEN",   "F_igrac",    "f_mapa",    "F_BUY",    "F_UVOD",   "F2_SERVIS", "F_pratnja",
        "F_COMBAT",  "F_BAZA",   "F_kupisebi", "F_NEWS",    "F_PUT",    "F_DOLAR",  "F_BaKu",    "F_LET",
        "F_SPY",     "F_poruka", "F0_KARA",    "F_POR_ost", "F_PORraz", "F_HQ",     "F_Baza3",   "F_ALL",
        "F_noviDan", "F_pobeda", "F_SKOR",     "F_QHELP",   "FSUBMIT",  "F_misija", "F_tut"};
    const auto& forms = Application.Forms();
    // An assertion, because the loop below indexes the name list by form number and would read
    // past its end if there were more forms than names.
    ASSERT_EQ(forms.size(), 31u);
    for (std::size_t i = 0; i < forms.size(); ++i) EXPECT_EQ(forms[i]->Name(), order[i]) << i;
    EXPECT_EQ(Application.MainForm()->ClassName(), "TF_MENI");
    EXPECT_EQ(forms[3]->ClassName(), "Tf_mapa");
    for (const auto& form : forms) EXPECT_FALSE(form->Visible()) << form->Name();

    // Full-screen windows fill the stage; dialogs are centred; the profit window keeps its place.
    EXPECT_EQ(f_mapa->Width(), 800);
    EXPECT_EQ(f_mapa->Height(), 600);
    EXPECT_EQ(f_mapa->DesignClientHeight(), 540);
    // Whole-number division drops the half pixel: 349 / 2 gives 174 from the left and 315 / 2
    // gives 157 from the top.
    EXPECT_EQ(F_LET->Left(), (800 - 451) / 2);
    EXPECT_EQ(F_LET->Top(), (600 - 285) / 2);
    EXPECT_EQ(F_DOLAR->Left(), 50);
    EXPECT_EQ(F_DOLAR->Top(), 115);

    // The eight timers tick from creation on.
    const struct {
        const Timer& timer;
        int interval;
    } timers[] = {{F0_KARA->Timer1, 1000}, {f_mapa->Timer1, 500},  {F_misija->Timer1, 500},
                  {F_BUY->Timer1, 1000},   {F_BAZA->Timer1, 2000}, {F_COMBAT->startTIMER, 1000},
                  {F_LET->Timer1, 50},     {F_DOLAR->Timer1, 7000}};
    for (const auto& t : timers) {
        EXPECT_TRUE(t.timer.Enabled());
        EXPECT_EQ(t.timer.Interval(), t.interval);
    }
    Application.FreeForms();
}

} // namespace
