// The screens a player spends the game on, each set up as play brings it up
// in a game folder whose windows are all created: the main menu, the hub in
// the world view and in every region in each colouring, the market's opening,
// the station screen, the battle window and the agency panel alone. Shared by
// the paint benchmarks and the test that a repaint shows what the first paint
// showed.
#pragma once

#include "campaign/hub_map_rules.h"
#include "campaign/market_rules.h"
#include "campaign/windows/hub_window.h"
#include "campaign/windows/market_window.h"
#include "campaign/windows/side_panels.h"
#include "campaign/windows/station_window.h"
#include "combat/battle_phases.h"
#include "combat/windows/battle_window.h"
#include "core/agency_stations.h"
#include "core/agency_units.h"
#include "core/combat_setup.h"
#include "core/game_reset.h"
#include "core/unit_type.h"
#include "frontend/windows/main_menu_window.h"
#include "frontend/windows/window_set.h"
#include "platform/bitmap.h"
#include "platform/error_reports.h"

#include <QCoreApplication>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace screen_scenes {

constexpr u8 France = 5;

// The first catalogue type of a category and subcategory.
inline u16 TypeOf(u8 category, u8 subcategory) {
    for (int n = 1; n <= UnitCatalogue[0].Number; ++n)
        if (UnitCatalogue[n].Category == category && UnitCatalogue[n].Subcategory == subcategory)
            return static_cast<u16>(n);
    return 0;
}

// An escort and a station's garrison of soldiers, vehicles and aircraft.
inline void GiveUnits(u8 stationCountry) {
    for (u8 subcategory = 1; subcategory <= 4; ++subcategory)
        for (u8 category : {1, 2, 3})
            if (const u16 type = TypeOf(category, subcategory)) AddAgencyUnit(type, 0, stationCountry);
}

// A mission under way in France, with two stations, escort and garrison.
inline void StartMission() {
    InitStatusColours();
    Settings.StartupScreenDone = 1;
    Settings.ReleaseMode = 1;
    GameState.CurrentCountry = France;
    GameState.MayActHere = 1;
    GameState.Day = 1;
    GameState.Hour = 8;
    GameState.DeadlineDay = 30;
    GameState.MissionName = "Bench";
    GameState.Cash = GameState.InitialCapital = 1000000;
    GameState.MaxCargo = GameState.FreeCargo = 500000;
    AddAgencyUnit(1, OwnCharacterMode, 0);
    PlaceStation(France, 2, true);
    PlaceStation(26, 1, true);
    GiveUnits(0);
    GiveUnits(France);
    BuildCountryMarket();
}

// How many pixels two pictures of a screen differ in (all when their sizes differ).
inline int ChangedPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return a.width() * a.height();
    int changed = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) changed += a.pixel(x, y) != b.pixel(x, y);
    return changed;
}

// One screen: Open brings it up (nothing painted yet), Paint paints it as the
// player sees it, Picture is what the paint left, Close puts it away.
struct Scene {
    std::string Name;
    std::function<void()> Open, Paint;
    std::function<const QImage&()> Picture;
    std::function<void()> Close;
};

// A window repainted and put on the screen, the stage's pending events handled.
inline void PaintForm(Form& form) {
    form.Repaint();
    QCoreApplication::processEvents();
}

inline Scene FormScene(std::string name, Form& form, std::function<void()> open) {
    return {std::move(name),
            [&form, open] {
                open();
                form.Show();
            },
            [&form] { PaintForm(form); }, [&form]() -> const QImage& { return form.BackBuffer(); },
            [&form] { form.Hide(); }};
}

inline std::string ModeName(u8 mode) {
    return mode == StandardMode ? "standard" : mode == DetailMode ? "detail" : "mystatus";
}

inline std::vector<Scene> PlayerScenes() {
    std::vector<Scene> scenes;
    scenes.push_back(FormScene("main_menu", *F_MENI, [] {}));
    for (u8 view : {WorldView, u8(1), u8(2), u8(3), u8(4), u8(5), u8(6)})
        for (u8 mode : {StandardMode, DetailMode, u8(StandardMode + MyStatusOffset)})
            scenes.push_back(
                FormScene("hub_view" + std::to_string(view) + "_" + ModeName(mode), *f_mapa, [view, mode] {
                    f_mapa->Show();
                    GameState.MapView = view;
                    GameState.MapColourMode = mode;
                    f_mapa->LoadMapBitmap(view);
                }));
    scenes.push_back(FormScene("market", *F_BUY, [] { OpenMarketScreen(); }));
    scenes.push_back(FormScene("station", *F_BAZA, [] { F_BAZA->InitStationScreen(); }));
    for (u16 phase : {PhaseOpening, PhaseDeployment}) {
        Scene battle = FormScene("battle_phase" + std::to_string(phase), *F_COMBAT, [phase] {
            CombatSetup = CombatSetupTemplate;
            CombatSetup.Event = 31;
            CombatSetup.CombatCategory = 3;
            CombatSetup.EncounterCode = 31;
            CombatSetup.Place = France;
            CombatSetup.PlayerSide.Name = "Agency";
            CombatSetup.PlayerSide.Headquarters = 50;
            CombatSetup.ComputerSide.Name = "Army";
            CombatSetup.ComputerSide.Headquarters = 100;
            F_COMBAT->Show();
            F_COMBAT->startTIMER.SetEnabled(false);
            GameState.BattlePhase = phase;
        });
        battle.Close = [] {
            F_COMBAT->startTIMER.SetEnabled(false);
            F_COMBAT->Hide();
        };
        scenes.push_back(battle);
    }
    auto panel = std::make_shared<Bitmap>(800, 600);
    scenes.push_back({"agency_panel", [] {},
                      [panel] {
                          PaintScope painting; // drawn inside the hub's paint in the game
                          DrawAgencyPanel(panel->Canvas(), 600, 415);
                      },
                      [panel]() -> const QImage& { return panel->Image(); }, [] {}});
    return scenes;
}

} // namespace screen_scenes
