// The escort screen: the units travelling with the agency in a scrolling
// grid of cards, with the repair and sale of the one selected.
#pragma once

#include "platform/bitmap.h"
#include "platform/buttons.h"
#include "platform/form.h"
#include "platform/text_controls.h"

class TF_pratnja : public Form {
  public:
    TF_pratnja();

    Label Label1, lbNatpis;
    Button btGORE, btDOLE;
    SpeedButton sbtREPAIR, sbtProdaj;
    Button Button1, btMINIMIZE;

    void btGOREClick();
    void btDOLEClick();
    void btCLOSEClick();
    void btMINIMIZEClick();
    void sbtREPAIRClick();
    void sbtProdajClick();

  protected:
    void FormActivate() override;
    void FormPaint() override;
    void FormMouseDown(MouseButton button, u8 shift, int x, int y) override;
    void FormClose() override;

  private:
    void DrawEscortGrid();
    void ScrollEscortGrid(i8 direction);
    void ClearEscortSlot(u8 entry);
    void ShowEscortUnit(u8 unitSlot);
    void DrawLabelPictures();

    Bitmap EscortGridBitmap; // the scroll animation's picture of the grid
};

extern TF_pratnja* F_pratnja;

// Places "UP" and "Down" under the grid; the hub calls it right before it
// shows the escort screen.
void LayoutEscortForm();
