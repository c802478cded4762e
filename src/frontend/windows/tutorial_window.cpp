/*
 * Runs the tutorial window, whose page is held twice, in Tag and in TutorialPage. Activation
 * copies Tag into TutorialPage and places the window; painting copies TutorialPage back into Tag
 * and draws that page from lookup tables. A click finds its action by Tag and turns the page,
 * closes the chapter with a hint on the screen underneath, or ends the tutorial. Screen timers
 * open the chapters, and GameState.TutorialActive tells them whether to go on.
 */
#include "frontend/windows/tutorial_window.h"

#include "campaign/windows/hub_command_run.h"
#include "campaign/windows/hub_window.h"
#include "campaign/windows/market_window.h"
#include "campaign/windows/station_window.h"
#include "campaign/windows/unit_picture.h"
#include "core/game_clock.h"
#include "frontend/main_menu_rules.h"
#include "frontend/tutorial_pages.h"
#include "frontend/windows/briefing_window.h"
#include "frontend/windows/main_menu_window.h"
#include "frontend/windows/pixel_fonts.h"
#include "frontend/windows/tutorial_drawing.h"
#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/canvas_helpers.h"
#include "platform/canvas_state.h"
#include "platform/dialogs.h"

TF_tut* F_tut = nullptr;

namespace {

// The result is null for None and also for a window whose global pointer is not set, so the caller
// must test it before drawing.
Form* HintScreen(TutorialScreen screen) {
    switch (screen) {
    case TutorialScreen::Briefing: return F_misija;
    case TutorialScreen::Hub: return f_mapa;
    case TutorialScreen::Market: return F_BUY;
    case TutorialScreen::Station: return F_BAZA;
    case TutorialScreen::None: break;
    }
    return nullptr;
}

// Straight on the other screen's canvas, which keeps its own settings.
void DrawHint(Canvas& canvas, const TutorialClick& click) {
    CanvasStateGuard keep(canvas);
    for (const TutorialHintArrow& arrow : click.HintArrows)
        DrawHintArrow(arrow.X, arrow.Y, arrow.Direction, canvas, arrow.Size);
    for (const TutorialHintText& hint : click.HintTexts) {
        // The font is set anew for each hint because the previous one left it yellow. The red copy
        // goes down first and the yellow one over it, each at its own position.
        SetCanvasFont(canvas, "Arial", hint.Size, fsBold, Red);
        canvas.Brush.Style = BrushStyle::Clear;
        canvas.TextOut(hint.RedX, hint.RedY, hint.Text);
        canvas.Font.Color = Yellow;
        canvas.TextOut(hint.YellowX, hint.YellowY, hint.Text);
    }
}

// A hub command under this window goes on with the records when it gets
// control back: the game is reset only once it has ended.
void ReturnToMenuWithFreshGame() {
    ResetGameBeforeMenu();
    if (f_mapa) {
        f_mapa->Hide();
        f_mapa->Close();
    }
    Application.ProcessMessages();
    if (F_MENI) F_MENI->Show();
}
} // namespace

TF_tut::TF_tut() : Form({"TF_tut", "F_tut", FormKind::Dialog, 339, 236}), sbtClose(*this, "Quit Tutorial") {
    FormCreate();
    sbtClose.SetFlat(true);
    sbtClose.SetFont(ArialPixels(11, 0, Black));
    sbtClose.SetBounds(199, 1, 65, 13);
    sbtClose.OnClick = [this] { sbtCloseClick(); };
}

// Borderless by its kind; the clear brush keeps the last page under the next paint.
void TF_tut::FormCreate() {
    BackgroundBrush = BrushStyle::Clear;
}

void TF_tut::FormActivate() {
    sbtClose.SetVisible(TutorialQuitOffered(Tag));
    // Tag is read here before TutorialPage is brought into line with it.
    if (Tag == 30) FillArea(Canvas(), {0, 0, ClientWidth(), ClientHeight()}, Grey);
    // A Tag outside 0..255 gives page 0; a bare cast would wrap it, turning 300 into page 44.
    TutorialPage = Tag >= 0 && Tag <= 255 ? static_cast<u8>(Tag) : 0;
    // A chapter without a place of its own leaves the window where it was.
    if (const auto place = TutorialChapterPlace(Tag, Width(), Height())) SetPosition(place->Left, place->Top);
}

void TF_tut::FormPaint() {
    ::Canvas& canvas = Canvas();
    const int width = ClientWidth(), height = ClientHeight();
    FillArea(canvas, {0, 0, width, height}, Black);
    // The grey stops two pixels short, so the black beneath remains as an edge on the right and
    // bottom: in a client area 339 wide it covers x 0 to 336.
    FillArea(canvas, {0, 0, width - 2, height - 2}, Grey);
    DrawTutorialBadge(2, 2, canvas);
    // FormClick looks up its action by Tag, so a page set by ShowNextPage counts for clicks only
    // from this paint on.
    Tag = TutorialPage;
    // The guide goes under the text: a line that runs into its corner stays whole.
    DrawGuidePicture(TutorialPage);
    DrawTutorialPage(TutorialPage);
    SetCanvasFont(canvas, "Arial", 8, 0, Yellow);
    canvas.Brush.Style = BrushStyle::Clear;
    const std::string footer = "Click to continue";
    canvas.TextOut((width - canvas.TextWidth(footer)) / 2, height - 16, footer);
}

void TF_tut::DrawTutorialPage(u8 page) {
    ::Canvas& canvas = Canvas();
    for (const TutorialPicture& file : TutorialPagePictures(page)) {
        Bitmap picture;
        picture.LoadFromGameFile(file.File);
        canvas.Draw(file.X, file.Y, picture);
    }
    // Arrow positions are worked out from the current client size, so they follow a page that
    // resizes the window.
    for (const TutorialWindowArrow& arrow : TutorialPageArrows(page, ClientWidth(), ClientHeight()))
        DrawHintArrow(static_cast<u16>(arrow.X), static_cast<u16>(arrow.Y), arrow.Direction, canvas, 0);
    for (const TutorialLine& line : TutorialPageText(page)) {
        if (line.Text.empty()) continue;
        SetCanvasFont(canvas, "Arial", TutorialLineSize(line), fsBold, Black);
        canvas.Brush.Style = BrushStyle::Clear;
        // A black copy one pixel right and down serves as the shadow; the coloured text must come
        // second to lie on top.
        canvas.TextOut(line.X + 1, line.Y + 1, line.Text);
        canvas.Font.Color = line.Red ? Red : Yellow;
        canvas.TextOut(line.X, line.Y, line.Text);
    }
}

void TF_tut::DrawGuidePicture(u8 page) {
    const u16 guide = TutorialGuideCharacter(page);
    // Character 0 means the page has no guide, so the catalogue is not consulted.
    if (guide == 0) return;
    Bitmap picture;
    LoadUnitPicture(UnitCatalogue[guide], picture);
    // Placed from the right edge: a client width of 339 puts the picture at x 279.
    Canvas().Draw(ClientWidth() - 60, 3, picture);
}

void TF_tut::FormClick() {
    const TutorialClick click = TutorialPageClick(Tag);
    switch (click.Action) {
    case TutorialAction::NextPage: ShowNextPage(click); break;
    case TutorialAction::CloseChapter: CloseChapter(click); break;
    case TutorialAction::EndTutorial:
        Delay(click.WaitMs);
        EndTutorial();
        break;
    case TutorialAction::Nothing: break;
    }
}

void TF_tut::ShowNextPage(const TutorialClick& click) {
    TutorialPage = click.NextPage;
    // A page that gives no place or size keeps the window's present one.
    const TutorialPlace place = click.MoveTo.value_or(TutorialPlace{Left(), Top()});
    const TutorialSize size = click.Resize.value_or(TutorialSize{Width(), Height()});
    SetBounds(place.Left, place.Top, size.Width, size.Height);
    // The station page puts the station screen back to its plain view for what it explains next.
    if (click.ShowsTransferButton && F_BAZA) {
        F_BAZA->sbtTransferUnits.SetCaption("Transfer Units");
        F_BAZA->pn0.SetVisible(false);
        F_BAZA->pnTRANS.SetVisible(false);
    }
    // Comes after SetBounds so that FormPaint measures the new size, and brings Tag up to the new
    // page.
    Repaint();
}

// The screen underneath repaints what the window uncovered before the hint
// goes on it, so that the hint stays until that screen is drawn again.
void TF_tut::CloseChapter(const TutorialClick& click) {
    Close();
    PaintPendingForms();
    Delay(click.WaitMs);
    if (Form* screen = HintScreen(click.HintScreen)) DrawHint(screen->Canvas(), click);
    // Only Tag moves on here; TutorialPage follows when the next activation copies it. Without a
    // next chapter Tag stays as it is.
    if (click.NextChapter) Tag = *click.NextChapter;
    if (click.HubTimerOn && f_mapa) f_mapa->Timer1.SetEnabled(true);
}

void TF_tut::sbtCloseClick() {
    if (AskYesNo("Are you sure you want to exit Tutorial?")) EndTutorial();
}

void TF_tut::EndTutorial() {
    ::Canvas& canvas = Canvas();
    FillArea(canvas, {0, 0, ClientWidth(), ClientHeight()}, Grey);
    SetCanvasFont(canvas, "Arial", 11, fsBold, Yellow);
    canvas.Brush.Style = BrushStyle::Clear;
    // Drawn straight on the canvas, since a repaint through FormPaint would bring the page back.
    canvas.TextOut(10, 10, "Closing Tutorial...");
    // Cleared before closing, so that a screen timer ticking afterwards switches itself off in
    // OpenTutorialChapterOnTimer instead of opening another chapter.
    GameState.TutorialActive = 0;
    Close();
    AfterHubCommands(ReturnToMenuWithFreshGame);
}

void OpenTutorialChapterOnTimer(const Form& screen, Timer& timer, i32 chapter) {
    if (!screen.Visible()) return;
    if (GameState.TutorialActive == 0) {
        timer.SetEnabled(false);
        return;
    }
    // Returns with the timer still running, so the next tick tries again.
    if (!F_tut || F_tut->Visible()) return;
    timer.SetEnabled(false);
    // Must be set before ShowModal, because FormActivate takes the page and the window's place
    // from Tag.
    F_tut->Tag = chapter;
    F_tut->ShowModal();
}
