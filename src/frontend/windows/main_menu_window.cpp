/*
 * Draws the main menu and carries out what its buttons choose. Pictures are loaded again at each
 * paint and dropped afterwards, so painting depends on the catalogue and the game folder alone.
 * New Game hides the menu when the next window is shown, while Load Game leaves it in place and
 * runs the hub modally above it; ReturnToMainMenu is the way back and resets the game records
 * first. Other windows are reached through global pointers, which are tested for null before use.
 */
#include "frontend/windows/main_menu_window.h"

#include "campaign/coded_message_rules.h"
#include "campaign/market_rules.h"
#include "campaign/unit_card_rules.h"
#include "campaign/windows/coded_message_window.h"
#include "campaign/windows/hub_window.h"
#include "core/game_files.h"
#include "core/game_paths.h"
#include "core/sound_effects.h"
#include "core/unit_catalogue.h"
#include "core/unit_type_picks.h"
#include "core/version_line.h"
#include "frontend/main_menu_rules.h"
#include "frontend/name_file.h"
#include "frontend/save_game.h"
#include "frontend/score_tables.h"
#include "frontend/windows/help_page.h"
#include "frontend/windows/mission_selection_window.h"
#include "frontend/windows/pixel_fonts.h"
#include "frontend/windows/score_table_window.h"
#include "frontend/windows/startup_window.h"
#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/canvas_helpers.h"

TF_MENI* F_MENI = nullptr;

void ReturnToMainMenu() {
    // Comes before the null test, so the records are reset even when there is no menu to show.
    ResetGameBeforeMenu();
    if (!F_MENI) return;
    // After Load Game the menu is still visible, so it is hidden first to give the later Show
    // something to change.
    F_MENI->Hide();
    Application.ProcessMessages();
    F_MENI->Show();
}

namespace {

void PlaceButton(SpeedButton& button, int left, int top, void (TF_MENI::*handler)(), TF_MENI* menu) {
    button.SetBounds(left, top, 129, 33);
    button.SetFlat(true);
    button.SetFont(ArialPixels(16, fsBold, Yellow));
    // The handler is a member pointer, so one helper can wire different buttons. The captured menu
    // outlives the call because the buttons are its own members.
    button.OnClick = [menu, handler] { (menu->*handler)(); };
}

void PlaceLabel(Label& label, int left, int top, int width, int height, const GameFont& font) {
    label.SetTransparent(true);
    label.SetFont(font);
    label.SetBounds(left, top, width, height);
}

// A label over its blue shadow.
void PlaceTitle(Label& shadow, Label& label, const char* caption, int left, int top, int shadowLeft,
                int shadowTop, int width, int height, const GameFont& font) {
    // The shadow has the same font and size and differs in colour and place. Its position is
    // passed in because the offset varies: 2 and 3 pixels for the large title, 1 and 1 for the
    // maker's lines.
    GameFont blue = font;
    blue.Color = Blue;
    shadow.SetCaption(caption);
    PlaceLabel(shadow, shadowLeft, shadowTop, width, height, blue);
    label.SetCaption(caption);
    PlaceLabel(label, left, top, width, height, font);
}

// A picture of the game folder decoded at the scale its full width asks for.
void LoadScaled(Bitmap& picture, const std::string& path, int (*scaleForWidth)(int)) {
    picture.LoadFromGameFile(path);
    // The full width is known only after a first decode, so a picture that needs reducing is read
    // twice. At scale 1 the first result is kept.
    const int scale = scaleForWidth(picture.Width());
    if (scale != 1) picture.LoadFromGameFile(path, scale);
}

bool HasPicture(u16 number) {
    // The catalogue test has to come first, since the path is built from the entry itself.
    return UnitCatalogue.Contains(number) && GameFileExists(UnitPicturePath(UnitCatalogue[number]));
}
} // namespace

TF_MENI::TF_MENI()
    : Form({"TF_MENI", "F_MENI", FormKind::FullScreen, 792, 540}), sbtNEW(*this, "New Game"),
      sbtLOAD(*this, "Load Game"), sbtScore(*this, "Score Tables"), sbtHelp(*this, "Help"),
      sbtABOUT(*this, "About"), sbtEXIT(*this, "Exit"), sbtFamous(*this, "Get Famous"), Label1(*this),
      lbKRVD(*this), Label2(*this), lbEDITION(*this), Label3(*this), lbMAKER1(*this), Label4(*this),
      lbMAKER2(*this), BTNAPRAVIZAPIS(*this, "BTNAPRAVIZAPIS") {
    PlaceButton(sbtNEW, 24, 41, &TF_MENI::sbtNEWClick, this);
    PlaceButton(sbtLOAD, 24, 97, &TF_MENI::sbtLOADClick, this);
    PlaceButton(sbtScore, 24, 212, &TF_MENI::sbtScoreClick, this);
    PlaceButton(sbtHelp, 24, 271, &TF_MENI::sbtHelpClick, this);
    PlaceButton(sbtABOUT, 24, 329, &TF_MENI::sbtABOUTClick, this);
    PlaceButton(sbtEXIT, 24, 384, &TF_MENI::sbtEXITClick, this);
    PlaceButton(sbtFamous, 159, 246, &TF_MENI::sbtFamousClick, this);
    sbtFamous.SetVisible(false);

    PlaceTitle(Label1, lbKRVD, "Karvossa", 378, 40, 380, 43, 358, 34, ArialPixels(29, fsBold, Yellow));
    PlaceTitle(Label2, lbEDITION, "Sarvenne Edition", 472, 71, 474, 73, 175, 24,
               ArialPixels(21, fsBold, Yellow));
    PlaceTitle(Label3, lbMAKER1, "T H E   K A R V O S S A", 474, 390, 475, 391, 250, 20,
               ArialPixels(16, fsBold | fsItalic | fsUnderline, Yellow));
    PlaceTitle(Label4, lbMAKER2, "D E V E L O P E R S", 515, 407, 516, 408, 250, 20,
               ArialPixels(16, fsBold | fsItalic, Yellow));

    // Starts 8 pixels left of the window, so 49 of its 57 pixels can be seen.
    BTNAPRAVIZAPIS.SetBounds(-8, 472, 57, 25);
    BTNAPRAVIZAPIS.OnClick = [this] { BTNAPRAVIZAPISClick(); };
}

void TF_MENI::FormActivate() {
    // The window can be activated again and again, so the start-up window runs only while its flag
    // is 0. It is modal, so the release setting below is read after it has closed.
    if (Settings.StartupScreenDone == 0 && F0_KARA) F0_KARA->ShowModal();
    if (Settings.ReleaseMode != 0) BTNAPRAVIZAPIS.SetVisible(false);
    if (Settings.ReleaseMode == 0) CheckItemPictures();
}

void TF_MENI::CheckItemPictures() {
    for (int n = 1; n <= HighestUnitNumber; ++n) {
        const UnitType& type = UnitCatalogue[n];
        // Numbers whose entry has no name are passed over without a message.
        if (type.Name.Empty()) continue;
        const std::string path = UnitPicturePath(type);
        if (!GameFileExists(path)) ShowMessage("No pic for " + path.substr(0, path.size() - 4));
    }
}

void TF_MENI::FormPaint() {
    ::Canvas& canvas = Canvas();
    Bitmap background;
    background.LoadFromGameFile("\\SLI\\SCR\\FULL\\paris.bmp");
    // The background goes down first; whatever is painted before it would be covered.
    canvas.Draw(0, 0, background);

    DrawMenuItemGrid(477, 165);

    Bitmap logo;
    logo.LoadFromGameFile("\\SLI\\SCR\\LABEL\\LOGO.BMP");
    logo.Transparent = true;
    canvas.Draw(523, 345, logo);

    SetCanvasFont(canvas, "ARIAL", 9, fsBold, Red);
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.TextOut(670, 3, VersionLine());

    DrawMenuItemFrieze(0);
    DrawMenuItemFrieze(1);
    DrawMenuItemFrieze(2);
}

void TF_MENI::DrawMenuItemGrid(u16 x0, u16 y0) {
    for (int k = 1; k <= 9; ++k) {
        // k counts from 1 for the placing, while the names count from 0: k 9 takes name 8.
        const u16 number = FindOrPickUnitType(MenuGridItemNames[k - 1], 2, 2, 0, 0, 3, 0, 0);
        Bitmap picture;
        LoadScaled(picture, UnitPicturePath(UnitCatalogue[number]), MenuGridJpegScale);
        const MenuSpot place = MenuGridItemPlace(k, x0, y0);
        Canvas().Draw(place.X, place.Y, picture);
    }
}

void TF_MENI::DrawMenuItemFrieze(u8 mode) {
    ::Canvas& canvas = Canvas();
    for (const FriezeSquare& square : MenuFriezeSquares(mode, HasPicture)) {
        // A square marked this way is left out altogether when its picture is missing, without
        // even the black ground. Otherwise type number 0 loads nothing and leaves a bare black
        // square.
        if (square.SkipWhenMissing && !HasPicture(square.TypeNumber)) continue;
        Bitmap picture;
        if (square.TypeNumber != 0)
            LoadScaled(picture, UnitPicturePath(UnitCatalogue[square.TypeNumber]), MenuFriezeJpegScale);
        const MenuSpot at = square.Place;
        canvas.Pen.Color = Black;
        canvas.Brush.Style = BrushStyle::Solid;
        canvas.Brush.Color = Black;
        // The square is drawn before the picture, so it shows wherever the picture does not fill
        // it.
        canvas.Rectangle(at.X, at.Y, at.X + 25, at.Y + 25);
        if (picture.Empty()) continue;
        const MenuSpot corner = FriezePictureCorner(at, picture.Width(), picture.Height());
        canvas.Draw(corner.X, corner.Y, picture);
    }
}

void TF_MENI::sbtNEWClick() {
    PlaySoundEffect(ClickSound);
    // Show returns at once, unlike ShowModal, so the menu is hidden while the other window is
    // open.
    if (F_SCEN) F_SCEN->Show();
    SetVisible(false);
}

// The menu stays visible under the hub, which brings it back when the player leaves the game.
void TF_MENI::sbtLOADClick() {
    PlaySoundEffect(ClickSound);
    // A cancelled dialog and a refused file both end here, with the menu as it was. The market is
    // built after a successful load, so it belongs to the loaded game.
    if (!LoadChosenGame()) return;
    BuildCountryMarket();
    if (f_mapa) f_mapa->ShowModal();
}

// A refused file is named in the error box and leaves the records as they were.
bool TF_MENI::LoadChosenGame() {
    DLload.InitialDir = SaveFolder();
    if (!DLload.Execute()) return false;
    try {
        // Only SavedGameError becomes a message here; another exception would pass on to the
        // caller.
        LoadGame(DLload.FileName);
    } catch (const SavedGameError& refusal) {
        ShowErrorBox(refusal.what());
        return false;
    }
    return true;
}

void TF_MENI::sbtScoreClick() {
    if (!F_SKOR) return;
    // Has to be set before ShowModal, which does not return until the score window is closed.
    F_SKOR->Tag = 101;
    F_SKOR->ShowModal();
}

void TF_MENI::sbtHelpClick() {
    OpenHelpPage("\\help\\help.htm");
}

void TF_MENI::sbtABOUTClick() {
    PlaySoundEffect(ClickSound);
    // The message window serves several messages, so the code has to be in place before it opens.
    GameState.MessageCode = MessageVersionBox;
    if (F_PORraz) F_PORraz->ShowModal();
}

// The sale-price background stays until the program ends: windows still use it while they close.
void TF_MENI::sbtEXITClick() {
    PlaySoundEffect(ClickSound);
    // The screen mode is touched only when the flag says it was changed, and before the window
    // closes and the program is told to end.
    if (Settings.ResolutionChanged == 1)
        ChangeResolution(Settings.ScreenWidth, Settings.ScreenHeight, Settings.ScreenColours,
                         Settings.ScreenBits);
    Close();
    Application.Terminate();
}

void TF_MENI::sbtFamousClick() {
    OpenHelpPage("\\help\\submit.htm");
}

// Developer set-up of a fresh game folder: the default names and empty score tables.
void TF_MENI::BTNAPRAVIZAPISClick() {
    WriteDefaultNameFile();
    CreateEmptyScoreTables();
}
