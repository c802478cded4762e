/*
 * Sets up the hub window and runs its life: the constructor places and wires the controls,
 * activation sizes the map bitmaps and returns to the world view, painting draws the map and then
 * the side panels, and closing empties the bitmaps. The region labels and the view and mode
 * buttons all work alike: they change the view or the colour mode in GameState and call DrawMap,
 * which builds the picture from those two values.
 */
#include "campaign/windows/hub_window.h"

#include "campaign/hub_map_rules.h"
#include "campaign/journey_rules.h"
#include "campaign/windows/side_panels.h"
#include "core/sound_effects.h"
#include "frontend/mission_statistics.h"
#include "frontend/windows/mission_end_window.h"
#include "frontend/windows/pixel_fonts.h"
#include "frontend/windows/tutorial_window.h"
#include "platform/canvas_helpers.h"

#include <string>

Tf_mapa* f_mapa = nullptr;

namespace {
constexpr int MapWidth = 600, MapHeight = 552;
constexpr i32 NorthAmericaChapter = 25;

void PlaceHotSpot(Label& label, const std::function<void()>& click) {
    // The label has no face of its own; it only makes the part of the map under it clickable.
    label.SetTransparent(true);
    label.OnClick = click;
}

void PlaceViewButton(SpeedButton& button, int left, const char* hint, const std::function<void()>& click) {
    button.SetBounds(left, 1, 64, 16);
    button.SetFont(ArialPixels(11, 0, Black));
    button.SetHint(hint);
    button.OnClick = click;
}
} // namespace

// Closes the hub before the end window appears. The Tag is set before Show, so the window opens in
// mission-over mode; Show does not wait, so the caller runs on while that window is open.
void CloseHubIntoMissionEnd() {
    if (f_mapa) f_mapa->Close();
    if (!F_pobeda) return;
    F_pobeda->Tag = MissionOverMode;
    F_pobeda->Show();
}

// Members are built in the order the class declares them, not in the order of this list, so each
// panel has to be declared before the buttons that take it as their parent.
Tf_mapa::Tf_mapa()
    : Form({"Tf_mapa", "f_mapa", FormKind::FullScreen, 800, 540}), lbEVR(*this), lbAME(*this), lbJAM(*this),
      lbMIS(*this), lbAZI(*this), lbAFR(*this), panelBTview(*this), sbtSTANDARD(panelBTview, "Standard"),
      sbtDetail(panelBTview, "Detail"), sbtMyStatus(panelBTview, "My Status"), sbtWordl(*this, "World"),
      lbLEAVE(*this, " Leave the country immediately! "), btMINIMIZE(*this, "_"), panelDugmici(*this),
      sbtBUY(panelDugmici), sbtBAZA(panelDugmici), sbtBAZEpregled(panelDugmici), sbtPRATNJA(panelDugmici),
      sbtBANKA(panelDugmici), sbtCoup(panelDugmici), sbtMurder(panelDugmici), sbtSteal(panelDugmici),
      sbtMission(panelDugmici, "Mission"), sbtStats(panelDugmici, "Statistics"),
      sbtMenu(panelDugmici, "Exit"), sbtSave(panelDugmici, "Save"), sbtHelp(panelDugmici, "?") {
    SetColor(RGB(128, 128, 128));
    PlaceControls();
    PlaceCommandButtons();
    Timer1.OnTimer = [this] { Timer1Timer(); };
}

void Tf_mapa::PlaceControls() {
    // Only the clicks are wired here; the labels get their places on the map at activation.
    PlaceHotSpot(lbEVR, [this] { lbEVRClick(); });
    PlaceHotSpot(lbAME, [this] { lbAMEClick(); });
    PlaceHotSpot(lbJAM, [this] { lbJAMClick(); });
    PlaceHotSpot(lbMIS, [this] { lbMISClick(); });
    PlaceHotSpot(lbAZI, [this] { lbAZIClick(); });
    PlaceHotSpot(lbAFR, [this] { lbAFRClick(); });

    panelBTview.SetBounds(3, 4, 194, 18);
    PlaceViewButton(sbtSTANDARD, 1, "Map shows country political situation", [this] { sbtSTANDARDClick(); });
    PlaceViewButton(sbtDetail, 65, "Map shows political situation and your agency status",
                    [this] { sbtDetailClick(); });
    PlaceViewButton(sbtMyStatus, 129, "Map shows your agency status", [this] { sbtMyStatusClick(); });

    sbtWordl.SetBounds(734, 95, 65, 16);
    sbtWordl.SetFont(ArialPixels(11, fsBold, Black));
    sbtWordl.OnClick = [this] { sbtWordlClick(); };

    lbLEAVE.SetBounds(617, 111, 182, 15);
    lbLEAVE.SetFont(ArialPixels(11, fsBold, Yellow));
    lbLEAVE.SetColor(Red);
    lbLEAVE.SetTransparent(false);

    btMINIMIZE.SetBounds(774, 2, 25, 18);
    btMINIMIZE.OnClick = [this] { btMINIMIZEClick(); };
}

// The commands follow the game shown, not the last one: a new mission or a
// loaded game may differ from what locked or freed them last.
void Tf_mapa::FormShow() {
    UpdateActionButtons();
}

void Tf_mapa::FormActivate() {
    // From here on FormMouseDown accepts clicks on the map.
    MapReady = 1;
    // FormClose empties both bitmaps, so they need their size again when the hub is reopened;
    // while they have one, they are kept.
    if (MapBitmap.Empty()) MapBitmap.SetSize(MapWidth, MapHeight);
    if (MapBackBuffer.Empty()) MapBackBuffer.SetSize(MapWidth, MapHeight);
    // Every activation brings back the world view in the standard colours, whatever was chosen
    // before.
    GameState.MapView = WorldView;
    SetRegionLabelCursors(1);
    GameState.MapColourMode = StandardMode;
    LoadMapBitmap(WorldView);
    lbEVR.SetBounds(233, 130, 47, 17);
    lbAFR.SetBounds(257, 340, 36, 15);
    lbMIS.SetBounds(411, 303, 38, 20);
    lbAZI.SetBounds(500, 365, 33, 15);
    lbAME.SetBounds(128, 233, 46, 23);
    lbJAM.SetBounds(79, 396, 49, 20);
}

void Tf_mapa::FormPaint() {
    ::Canvas& canvas = Canvas();
    // The map covers the left 600 pixels and the command column starts at 600, so the two do not
    // overlap.
    DrawMap();

    Bitmap column;
    column.LoadFromGameFile("\\SLI\\SCR\\K00.BMP");
    canvas.Draw(600, 0, column);
    Bitmap label;
    label.LoadFromGameFile("\\SLI\\SCR\\LABEL\\lamV2L.BMP");
    label.Transparent = true;
    // Set before drawing, so the white parts of the label picture let the column beneath show
    // through.
    label.SetTransparentColour(RGB(255, 255, 255));
    canvas.Draw(600, 0, label);

    canvas.Brush.Style = BrushStyle::Solid;
    canvas.Brush.Color = Black;
    // Drawn after the pictures, which would otherwise cover the border along the window's edge.
    canvas.FrameRect({0, 0, ClientWidth(), ClientHeight()});

    DrawEscortPanel(canvas, 0, 565, 0);
    DrawAgencyPanel(canvas, 600, 415);
    DrawClockPanel(0, 1, 1, canvas);
    DrawCountryInfoPanel(GameState.CurrentCountry, 618, 128, canvas, 1, 0);

    SetCanvasFont(canvas, "Arial", 7, fsBold, Navy);
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.TextOut(618, 115, "You are in:");

    // Both follow GameState at each paint, so a station bought or a lock set elsewhere shows
    // without a call of its own.
    ShowStationGlyph();
    lbLEAVE.SetVisible(GameState.MayActHere != 1);
}

// With the bitmaps empty, DrawMap returns at once until the next activation sizes them.
void Tf_mapa::FormClose() {
    MapBitmap.Clear();
    MapBackBuffer.Clear();
}

void Tf_mapa::LoadMapBitmap(u8 view) {
    // The view's number is part of the file name: view 3 loads K3.BMP. Loading replaces the whole
    // picture, with the fills and legend drawn on it.
    MapBitmap.LoadFromGameFile("\\SLI\\SCR\\K" + std::to_string(view) + ".BMP");
}

void Tf_mapa::SetRegionLabelCursors(u8 on) {
    const Cursor cursor = on ? Cursor::Cross : Cursor::Default;
    for (Label* label : {&lbEVR, &lbAME, &lbJAM, &lbMIS, &lbAZI, &lbAFR}) label->SetCursor(cursor);
}

void Tf_mapa::OpenRegion(u8 view) {
    // The labels still take clicks while a region is shown, so such a click is ignored rather than
    // jumping to another region.
    if (GameState.MapView != WorldView) return;
    GameState.MapView = view;
    LoadMapBitmap(view);
    DrawMap();
}

void Tf_mapa::lbEVRClick() {
    OpenRegion(1);
}

void Tf_mapa::lbAMEClick() {
    // OpenRegion makes the same test but does not report it. Without this one, a click inside a
    // region would still open the tutorial.
    if (GameState.MapView != WorldView) return;
    OpenRegion(2);
    if (GameState.TutorialActive == 0 || !F_tut) return;
    // The chapter is set before the window opens, and the map is already drawn, so the tutorial
    // appears over the region it speaks of.
    F_tut->Tag = NorthAmericaChapter;
    F_tut->ShowModal();
}

void Tf_mapa::lbJAMClick() {
    OpenRegion(3);
}

void Tf_mapa::lbMISClick() {
    OpenRegion(4);
}

void Tf_mapa::lbAZIClick() {
    OpenRegion(5);
}

void Tf_mapa::lbAFRClick() {
    OpenRegion(6);
}

void Tf_mapa::sbtWordlClick() {
    GameState.MapView = WorldView;
    LoadMapBitmap(WorldView);
    DrawMap();
}

void Tf_mapa::sbtSTANDARDClick() {
    PlaySoundEffect(ClickSound);
    // Only the mode changes; the view stays, so a region remains open in its new colours.
    GameState.MapColourMode = StandardMode;
    DrawMap();
}

void Tf_mapa::sbtDetailClick() {
    PlaySoundEffect(ClickSound);
    GameState.MapColourMode = DetailMode;
    DrawMap();
}

void Tf_mapa::sbtMyStatusClick() {
    PlaySoundEffect(ClickSound);
    // Unlike the other two buttons, this one depends on the mode in force, so pressing it again
    // may give another mode.
    GameState.MapColourMode = ModeAfterMyStatus(GameState.MapColourMode);
    DrawMap();
}
