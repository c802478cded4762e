/*
 * Builds the whole set of windows up front by handing each global window pointer to
 * Application.CreateForm, which constructs the window, stores its address in the pointer and keeps
 * ownership. Nothing is shown here; Application.Run later shows the main window. The order also
 * fixes the end of the program, as FreeForms destroys the windows from the last created to the
 * first. A constructor that runs here finds the pointers of later windows still unset.
 */
#include "frontend/windows/window_set.h"

#include "campaign/windows/catalogue_prices_window.h"
#include "campaign/windows/coded_message_window.h"
#include "campaign/windows/daily_report_window.h"
#include "campaign/windows/day_cycle_windows.h"
#include "campaign/windows/escort_window.h"
#include "campaign/windows/flight_window.h"
#include "campaign/windows/headquarters_window.h"
#include "campaign/windows/hub_window.h"
#include "campaign/windows/journey_window.h"
#include "campaign/windows/market_window.h"
#include "campaign/windows/news_window.h"
#include "campaign/windows/profit_window.h"
#include "campaign/windows/service_window.h"
#include "campaign/windows/station_list_window.h"
#include "campaign/windows/station_message_window.h"
#include "campaign/windows/station_purchase_window.h"
#include "campaign/windows/station_window.h"
#include "campaign/windows/unit_purchase_window.h"
#include "combat/windows/battle_window.h"
#include "combat/windows/encounter_window.h"
#include "frontend/windows/briefing_window.h"
#include "frontend/windows/catalogue_viewer_window.h"
#include "frontend/windows/character_selection_window.h"
#include "frontend/windows/intro_window.h"
#include "frontend/windows/main_menu_window.h"
#include "frontend/windows/mission_end_window.h"
#include "frontend/windows/mission_selection_window.h"
#include "frontend/windows/quick_help_window.h"
#include "frontend/windows/score_submission_window.h"
#include "frontend/windows/score_table_window.h"
#include "frontend/windows/startup_window.h"
#include "frontend/windows/tutorial_window.h"
#include "platform/application.h"

void CreateGameWindows() {
    // Has to stay first: MainForm returns the front of the application's list, so a window created
    // above this line would be the one that Run opens.
    Application.CreateForm(F_MENI);
    Application.CreateForm(F_SCEN);
    Application.CreateForm(F_igrac);
    Application.CreateForm(f_mapa);
    Application.CreateForm(F_BUY);
    Application.CreateForm(F_UVOD);
    Application.CreateForm(F2_SERVIS);
    Application.CreateForm(F_pratnja);
    Application.CreateForm(F_COMBAT);
    Application.CreateForm(F_BAZA);
    Application.CreateForm(F_kupisebi);
    Application.CreateForm(F_NEWS);
    Application.CreateForm(F_PUT);
    Application.CreateForm(F_DOLAR);
    Application.CreateForm(F_BaKu);
    Application.CreateForm(F_LET);
    Application.CreateForm(F_SPY);
    Application.CreateForm(F_poruka);
    Application.CreateForm(F0_KARA);
    Application.CreateForm(F_POR_ost);
    Application.CreateForm(F_PORraz);
    Application.CreateForm(F_HQ);
    Application.CreateForm(F_Baza3);
    Application.CreateForm(F_ALL);
    Application.CreateForm(F_noviDan);
    Application.CreateForm(F_pobeda);
    Application.CreateForm(F_SKOR);
    Application.CreateForm(F_QHELP);
    Application.CreateForm(FSUBMIT);
    Application.CreateForm(F_misija);
    Application.CreateForm(F_tut);
    // Comes after the last CreateForm, when every window pointer used above is set. A new window
    // belongs above this call if the day cycle is to find it.
    InstallDayCycleWindows();
}
