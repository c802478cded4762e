// The main menu, the application's main window: New Game, Load Game, Score
// Tables, Help, About and Exit over a picture of the game's goods.
#pragma once

#include "core/game_records.h"
#include "platform/buttons.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/text_controls.h"

class TF_MENI : public Form {
  public:
    TF_MENI();

    SpeedButton sbtNEW, sbtLOAD, sbtScore, sbtHelp, sbtABOUT, sbtEXIT, sbtFamous;
    // The title and the edition, each over its blue shadow; the maker's two lines likewise.
    Label Label1, lbKRVD, Label2, lbEDITION, Label3, lbMAKER1, Label4, lbMAKER2;
    Button BTNAPRAVIZAPIS; // developer button, hidden in the release game
    FileDialog DLload{FileDialog::Kind::Open};

    void sbtNEWClick();
    void sbtLOADClick();
    void sbtScoreClick();
    void sbtHelpClick();
    void sbtABOUTClick();
    void sbtEXITClick();
    void sbtFamousClick();
    void BTNAPRAVIZAPISClick();

  protected:
    void FormActivate() override;
    void FormPaint() override;

  private:
    // The open dialog on the save folder, then the chosen file read into the
    // game; false when cancelled or refused.
    bool LoadChosenGame();
    // Developer check: a message for every catalogue type whose picture file is missing.
    void CheckItemPictures();
    void DrawMenuItemGrid(u16 x0, u16 y0);
    void DrawMenuItemFrieze(u8 mode);
};

extern TF_MENI* F_MENI;

// Every way back to the menu: the game records are reset once, then the menu
// is hidden and, after the pending messages, shown again.
void ReturnToMainMenu();
