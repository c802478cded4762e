/*
 * Lets the player pick a character from a scrolling strip of portraits, enter two names and start
 * the game. Activation builds the character list and clears the choice; FirstVisibleCharacter and
 * SelectedCharacter both count entries of that list, and painting, clicking and scrolling share
 * them. The red frame is placed from both fields, so it is erased before either changes.
 * Confirming adds the character to the agency, stores the names and leads through the briefing to
 * the hub.
 */
#include "frontend/windows/character_selection_window.h"

#include "campaign/unit_card_rules.h"
#include "campaign/windows/hub_window.h"
#include "campaign/windows/side_panels.h"
#include "campaign/windows/unit_card.h"
#include "core/agency_units.h"
#include "core/atomic_file.h"
#include "core/game_clock.h"
#include "core/game_files.h"
#include "core/sound_effects.h"
#include "core/unit_catalogue.h"
#include "core/windows/shared_images.h"
#include "frontend/name_file.h"
#include "frontend/windows/briefing_window.h"
#include "frontend/windows/tutorial_drawing.h"
#include "platform/application.h"
#include "platform/canvas_helpers.h"
#include "platform/dialogs.h"

#include <QComboBox>
#include <QPalette>
#include <QWidget>

TF_igrac* F_igrac = nullptr;

namespace {
constexpr Rect Strip{StripLeft, StripTop, StripRight, StripBottom};
// Limit for both typed names, set on the edits at each activation.
constexpr int NameLength = 18;

// Yellow on black, as the name fields are laid out.
void PlaceNameField(Control& field, int left, int top, int width, int height) {
    field.SetFont(FontOf("Arial", ScaledFontSize(10), fsBold, Yellow));
    QPalette palette = field.Widget()->palette();
    // The font carries the text colour, but the background comes from the Qt palette. Three roles
    // are set because an edit and a combo box take their background from different ones.
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window})
        palette.setColor(role, Qt::black);
    field.Widget()->setPalette(palette);
    field.SetBounds(left, top, width, height);
}

void PlaceLabel(Label& label, int left, int top) {
    label.SetTransparent(true);
    label.SetFont(FontOf("Arial", ScaledFontSize(10), fsBold, Yellow));
    label.SetBounds(left, top, 170, 16);
}

void DrawBitmapFile(Canvas& canvas, const char* path, int x, int y, bool transparent) {
    Bitmap picture;
    picture.LoadFromGameFile(path);
    picture.Transparent = transparent;
    canvas.Draw(x, y, picture);
}

} // namespace

TF_igrac::TF_igrac()
    : Form({"TF_igrac", "F_igrac", FormKind::FullScreen, 792, 532}), lbIme(*this, "Enter your name"),
      lbIMEfirme(*this, "Enter company name"), edIMEigraca(*this), edIMEfirme(*this), cnIMEkompanije(*this),
      sbtLEVO(*this, "<<"), sbtDesno(*this, ">>"), sbtIzabraoIgraca(*this, "Confirm"),
      btMINIMIZE(*this, "_") {
    PlaceLabel(lbIme, 48, 270);
    PlaceNameField(edIMEigraca, 45, 284, 169, 24);
    PlaceLabel(lbIMEfirme, 47, 342);
    PlaceNameField(edIMEfirme, 45, 356, 169, 24);
    PlaceNameField(cnIMEkompanije, 241, 356, 165, 24);
    for (const char* name : AgencyNameChoices) cnIMEkompanije.AddItem(name);
    auto* box = static_cast<QComboBox*>(cnIMEkompanije.Widget());
    box->setPlaceholderText("Select from list");
    // Starts from the palette PlaceNameField has just set, so the black background is kept.
    QPalette palette = box->palette();
    palette.setColor(QPalette::PlaceholderText, Qt::yellow);
    box->setPalette(palette);
    // Qt shows the placeholder text while no item is current, which is index -1. OnChange is
    // attached after this, so the set-up does not reach the agency name.
    cnIMEkompanije.SetItemIndex(-1);
    cnIMEkompanije.OnChange = [this] { cnIMEkompanijeChange(); };

    // Raised buttons, so that their captions read over the dark and the light parts of the picture.
    GameFont buttonFont;
    buttonFont.Name = "Arial";
    buttonFont.Style = fsBold;
    for (SpeedButton* button : {&sbtLEVO, &sbtDesno, &sbtIzabraoIgraca}) {
        button->SetFlat(false);
        button->SetFont(buttonFont);
    }
    sbtLEVO.SetBounds(286, 196, 81, 19);
    sbtLEVO.OnClick = [this] { sbtLEVOClick(); };
    sbtDesno.SetBounds(369, 196, 81, 19);
    sbtDesno.OnClick = [this] { sbtDesnoClick(); };
    sbtIzabraoIgraca.SetBounds(552, 540, 137, 20);
    sbtIzabraoIgraca.OnClick = [this] { sbtIzabraoIgracaClick(); };
    btMINIMIZE.SetBounds(774, 2, 25, 18);
    btMINIMIZE.OnClick = [this] { btMINIMIZEClick(); };
}

void TF_igrac::FormActivate() {
    // Each activation starts with an unscrolled strip and no selection, so an entry number from an
    // earlier list is not carried over to the new one.
    FirstVisibleCharacter = 0;
    SelectedCharacter = 0;
    BuildCharacterList(CharacterList);
    // FormClose clears this bitmap, so it is sized again here. The width of 720 holds the strip's
    // 600 and one more portrait slot of 120 for the scroll.
    CharacterStripBitmap.SetSize(720, 230);
    edIMEigraca.SetMaxLength(NameLength);
    edIMEfirme.SetMaxLength(NameLength);
    LoadNameFile();
}

// The last confirmed names are offered again; an unreadable file leaves the edits as they are.
void TF_igrac::LoadNameFile() {
    const NameFileOffer offer = ReadNameFileOffer();
    if (!offer.Error.empty()) {
        ShowErrorBox(offer.Error);
        return;
    }
    edIMEigraca.SetText(offer.Names.PlayerName.Str());
    edIMEfirme.SetText(offer.Names.AgencyName.Str());
}

void TF_igrac::FormPaint() {
    ::Canvas& canvas = Canvas();
    DrawBitmapFile(canvas, "\\SLI\\SCR\\cupa.JPG", 0, 0, false);
    DrawImageCredit(5, 587, canvas, RGB(0, 0, 128), RGB(0, 0, 0), 4);
    DrawBitmapFile(canvas, "\\SLI\\SCR\\LABEL\\igrLAM1.BMP", 665, 198, true);
    Bitmap frame;
    frame.LoadFromGameFile("\\SLI\\SCR\\ramIGR2.bmp");
    frame.Transparent = true;
    frame.SetTransparentColour(RGB(255, 255, 255));
    canvas.Draw(0, 55, frame);
    DrawBitmapFile(canvas, "\\SLI\\SCR\\LABEL\\igrLAM2.BMP", 0, 397, false);
    DrawBitmapFile(canvas, "\\SLI\\SCR\\LABEL\\RAMigr.BMP", 441, 397, true);

    // DrawCharacterStrip fills the strip with grey, so the frame round the chosen portrait has to
    // be drawn after it. With no selection the highlight call returns without drawing.
    DrawCharacterStrip();
    HighlightCharacter(true);
    DrawStepMarkers();

    if (GameState.TutorialActive != 0) {
        DrawTutorialBadge(220, 2, canvas);
        DrawTutorialBadge(300, 557, canvas);
        SetCanvasFont(canvas, "Arial", 12, fsBold, Yellow);
        canvas.Brush.Style = BrushStyle::Clear;
        canvas.TextOut(220, 15, "First choose character you wish to play with.");
        canvas.TextOut(220, 35, "Each character has unique combat strength points (important in combat");
        canvas.TextOut(300, 570, "After character, name and company name, press CONFIRM");
    }
}

void TF_igrac::DrawStepMarkers() {
    ::Canvas& canvas = Canvas();
    const std::array<std::pair<int, std::string>, 3> steps{
        {{15, " Select Character"},
         {235, std::string(" Choose Name and ") + AgencyWord},
         {440, " Confirm Selection"}}};
    int number = 1;
    for (const auto& [y, heading] : steps) {
        // Box, number and heading are each drawn twice, a shadow first and the face a pixel or two
        // up and to the left. The number is black over yellow and the heading yellow over black,
        // so the second pass has to come last.
        FillArea(canvas, {12, y + 2, 32, y + 22}, Black);
        FillArea(canvas, {10, y, 30, y + 20}, Silver);
        SetCanvasFont(canvas, "Arial", 14, fsBold, Yellow);
        canvas.Brush.Style = BrushStyle::Clear;
        canvas.TextOut(15, y - 1, std::to_string(number));
        canvas.Font.Color = Black;
        canvas.TextOut(14, y - 2, std::to_string(number));
        SetCanvasFont(canvas, "Arial", 12, fsBold, Black);
        canvas.Brush.Style = BrushStyle::Clear;
        canvas.TextOut(36, y + 1, heading);
        canvas.Font.Color = Yellow;
        canvas.TextOut(35, y, heading);
        ++number;
    }
}

void TF_igrac::DrawPortrait(::Canvas& canvas, u16 character, int x, int y, const char* missingText) {
    // The square comes first, so a slot without a character, or one whose picture is missing,
    // still shows as black.
    FillArea(canvas, {x, y, x + PortraitSize, y + PortraitSize}, Black);
    if (!UnitCatalogue.Contains(character)) return;
    const std::string path = UnitPicturePath(UnitCatalogue[character]);
    if (!GameFileExists(path)) {
        // The last four characters, the length of an extension such as .jpg, are left out of the
        // message.
        ShowMessage(missingText + GameFolder + path.substr(0, path.size() - 4));
        return;
    }
    Bitmap picture;
    picture.LoadFromGameFile(path);
    canvas.Draw(x + CentredInPortrait(picture.Width()), y + CentredInPortrait(picture.Height()), picture);
}

void TF_igrac::DrawCharacterStrip() {
    ::Canvas& canvas = Canvas();
    FillArea(canvas, Strip, Grey);
    for (int k = 1; k <= VisiblePortraits; ++k) {
        // List entries count from 1: unscrolled, slot 1 shows entry 1; with FirstVisibleCharacter
        // at 2 it shows entry 3. Slots past the end of the list get character 0.
        const int entry = FirstVisibleCharacter + k;
        const u16 character = CharacterList.Contains(entry) ? CharacterList[entry] : 0;
        DrawPortrait(canvas, character, PortraitLeft(k), PortraitTop, "No pic for ");
    }
}

void TF_igrac::HighlightCharacter(bool on) {
    if (SelectedCharacter == 0) return;
    ::Canvas& canvas = Canvas();
    // Turns the list entry into a slot of the strip: entry 4 with two entries scrolled past is
    // slot 2. Erasing needs the same two values as drawing did, so callers pass false here before
    // they change either.
    const int x = PortraitLeft(SelectedCharacter - FirstVisibleCharacter);
    canvas.Pen.Width = 3;
    // Grey is the strip's own background, so drawing the same rectangle in it removes the frame.
    canvas.Pen.Color = on ? Red : Grey;
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.Rectangle(x - 3, 82, x + 103, 188);
    canvas.Pen.Width = 1;
    const u16 character = CharacterList[SelectedCharacter];
    // The card is composed in the shared UnitCardBitmap and then copied to the window, so these
    // two lines belong together. This happens when the frame is erased too, so the last
    // character's card stays in view after a scroll has cleared the selection.
    DrawUnitCard(character, 0, 0, 0, 1);
    canvas.Draw(521, 445, UnitCardBitmap);
    DrawCharacterCard(606, 445, character, canvas);
}

void TF_igrac::FormMouseDown(MouseButton, u8, int x, int y) {
    if (!InsideCharacterStrip(x, y)) return;
    PlaySoundEffect(ClickSound);
    HighlightCharacter(false);
    // The old frame is gone by now, so the selection may change. If the point yields 0, nothing is
    // selected and the next call does nothing.
    SelectedCharacter = PortraitAtPoint(CharacterList, FirstVisibleCharacter, x, y);
    HighlightCharacter(true);
}

// A three-frame slide of one portrait width, the incoming portrait drawn beside the strip first.
void TF_igrac::ScrollCharacterStrip(ScrollDirection direction) {
    const bool back = direction == ScrollDirection::Back;
    ::Canvas& slide = CharacterStripBitmap.Canvas();
    FillArea(slide, {0, 0, 750, 110}, Grey);
    // Copies the strip as it stands on the screen. Going back it lands at x 120 and leaves 0 to
    // 120 free for the incoming portrait; going forward it lands at 0 and leaves 600 to 720 free.
    slide.CopyRect(back ? Rect{120, 0, 720, 110} : Rect{0, 0, 600, 110}, Canvas(), Strip);
    // FirstVisibleCharacter still has its old value, as the callers change it after the slide. At
    // 2, going back brings in entry 2, and going forward the entry just after the last visible
    // one.
    const int entry = back ? FirstVisibleCharacter : FirstVisibleCharacter + VisiblePortraits + 1;
    if (CharacterList.Contains(entry) && CharacterList[entry] != 0)
        DrawPortrait(slide, CharacterList[entry], back ? 10 : 610, 5, "Missing portrait picture ");
    for (int offset : ScrollFrameOffsets(direction)) {
        // Each frame shows a 600 wide part of the slide. The callers do not repaint afterwards, so
        // the last frame is what stays on the screen.
        Canvas().CopyRect(Strip, slide, {offset, 0, offset + 600, 110});
        Delay(50);
    }
}

void TF_igrac::sbtLEVOClick() {
    // The counter is unsigned and would wrap to 255 if lowered at 0, so this test comes before
    // everything else.
    if (!CanScrollBack(FirstVisibleCharacter)) return;
    PlaySoundEffect(ClickSound);
    // The slide copies the screen, so a frame left standing would travel along with the portraits.
    HighlightCharacter(false);
    SelectedCharacter = 0;
    ScrollCharacterStrip(ScrollDirection::Back);
    --FirstVisibleCharacter;
}

void TF_igrac::sbtDesnoClick() {
    if (!CanScrollForward(CharacterList, FirstVisibleCharacter)) return;
    PlaySoundEffect(ClickSound);
    HighlightCharacter(false);
    // Confirm does nothing from here on until a portrait is clicked again.
    SelectedCharacter = 0;
    ScrollCharacterStrip(ScrollDirection::Forward);
    ++FirstVisibleCharacter;
}

void TF_igrac::cnIMEkompanijeChange() {
    const int index = cnIMEkompanije.ItemIndex();
    // The list only fills the edit, and the game takes the name from there, so a chosen name can
    // still be altered by typing. Index -1, no choice, leaves the edit alone.
    if (index >= 0) edIMEfirme.SetText(cnIMEkompanije.Item(index));
}

// A name file that cannot be written is reported; the names still go into the game.
void TF_igrac::sbtIzabraoIgracaClick() {
    // Without a character there is nothing to add, so the window stays open and no name is stored.
    if (SelectedCharacter == 0) return;
    PlaySoundEffect(ClickSound);
    AddAgencyUnit(CharacterList[SelectedCharacter], OwnCharacterMode, 0);
    try {
        SaveNameFile(edIMEigraca.Text(), edIMEfirme.Text());
    } catch (const FileWriteError& error) {
        ShowErrorBox(error.what());
    }
    // Set before the briefing opens, since that window reads the running game when it paints.
    GameState.PlayerName = edIMEigraca.Text();
    GameState.AgencyName = edIMEfirme.Text();
    // Returns once the briefing is closed; this window then goes and the hub appears.
    if (F_misija) F_misija->ShowModal();
    Hide();
    Close();
    if (f_mapa) f_mapa->Show();
}

void TF_igrac::FormClose() {
    CharacterStripBitmap.Clear();
}

void TF_igrac::btMINIMIZEClick() {
    Application.Minimize();
}
