// The tutorial's page window: a small borderless panel that the screens the
// tutorial explains open modally, one chapter at a time; every click shows
// the next page, the last one of a chapter closes it and often leaves a hint
// on the screen underneath.
#pragma once

#include "core/game_records.h"
#include "frontend/tutorial_steps.h"
#include "platform/buttons.h"
#include "platform/form.h"
#include "platform/timer.h"

class TF_tut : public Form {
  public:
    TF_tut();

    SpeedButton sbtClose;
    // The page being shown; the window's Tag follows it at every paint.
    u8 TutorialPage = 0;

    void sbtCloseClick();

  protected:
    void FormActivate() override;
    void FormPaint() override;
    void FormClick() override;

  private:
    void FormCreate();
    void DrawTutorialPage(u8 page);
    void DrawGuidePicture(u8 page);
    void ShowNextPage(const TutorialClick& click);
    void CloseChapter(const TutorialClick& click);
    // Closes the window and goes back to the main menu with a fresh game, as
    // soon as no command of the hub runs under it.
    void EndTutorial();
};

extern TF_tut* F_tut;

// A screen's timer opening the screen's tutorial chapter: it waits while the
// screen is hidden or the tutorial window is busy and stops for good when no
// tutorial runs. It stops before the chapter opens, as the chapter's modal loop
// lets it tick.
void OpenTutorialChapterOnTimer(const Form& screen, Timer& timer, i32 chapter);
