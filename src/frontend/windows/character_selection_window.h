// The character selection: the cast, the player's and the agency's names.
#pragma once

#include "frontend/character_selection_rules.h"
#include "platform/bitmap.h"
#include "platform/buttons.h"
#include "platform/form.h"
#include "platform/list_controls.h"
#include "platform/text_controls.h"

class TF_igrac : public Form {
  public:
    TF_igrac();

    Label lbIme, lbIMEfirme;
    Edit edIMEigraca, edIMEfirme;
    ComboBox cnIMEkompanije;
    SpeedButton sbtLEVO, sbtDesno, sbtIzabraoIgraca;
    Button btMINIMIZE;

    CharacterListTable CharacterList;
    u8 FirstVisibleCharacter = 0; // list entries scrolled past
    u8 SelectedCharacter = 0;     // the list entry chosen, 0 for none
    // The slide of the strip is composed here.
    Bitmap CharacterStripBitmap;

    void sbtLEVOClick();
    void sbtDesnoClick();
    void cnIMEkompanijeChange();
    void sbtIzabraoIgracaClick();
    void btMINIMIZEClick();

  protected:
    void FormActivate() override;
    void FormPaint() override;
    void FormClose() override;
    void FormMouseDown(MouseButton button, u8 shift, int x, int y) override;

  private:
    void LoadNameFile();
    void DrawCharacterStrip();
    // Draws one character's portrait, black square and centred picture, at (x, y).
    void DrawPortrait(::Canvas& canvas, u16 character, int x, int y, const char* missingText);
    void HighlightCharacter(bool on);
    void ScrollCharacterStrip(ScrollDirection direction);
    void DrawStepMarkers();
};

extern TF_igrac* F_igrac;
