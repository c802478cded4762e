// The market of the current country and the agency's cargo: the market grid
// by category, the cargo grid, buying goods and units, selling cargo, the
// selected item's card and what the stations' countries would pay for it.
#pragma once

#include "platform/buttons.h"
#include "platform/column_grid.h"
#include "platform/form.h"
#include "platform/text_controls.h"
#include "platform/timer.h"

// Prepares the market screen for a visit before the hub shows it.
void OpenMarketScreen();

class TF_BUY : public Form {
  public:
    TF_BUY();

    Button BTmalo1, BTarmy2, btLJUDI, btAIRFORCE3, btWMD, btDOCss, BtALL0;
    DataGrid DG2, dg1; // the market grid and the cargo grid
    Button btkupi, btBuy10, btKUPIsebi;
    Button btprodaj, btProdajSve;
    Button btCLOSE, btMINIMIZE;
    SpeedButton sbtHelp;
    Label Label1, lbCargoprozor;
    // Opens the market's tutorial chapter while the market is visible.
    Timer Timer1{*this, 1000};

    void OpenMarketScreen();
    void ShowMarketCategory(u8 category);
    void DrawItemCard(u16 item);
    void DrawCategoryPicture();

    void dg2SelectCell(int row);
    void btkupiClick();
    void btBuy10Click();
    void btKUPIsebiClick();
    void btprodajClick();
    void btProdajSveClick();
    void CategoryClick(u8 category); // the seven category buttons
    void DG2DrawCell(int column, int row, ::Canvas& canvas);
    void DG2Click();
    void dg1Click();
    void btCLOSEClick();
    void btMINIMIZEClick();
    void sbtHelpClick();
    void Timer1Timer();

  protected:
    void FormActivate() override;
    void FormPaint() override;
    void FormClose() override;
    void FormClick() override;

  private:
    void FillMarketGrid();
    void FillCargoGrid();
    // Makes the row the selected one and sets the buttons by it.
    void SelectMarketRow(int row);
    void ApplySelectionRules();
    void ShowSelectedSalePrices();
    void BuyToCargo(u8 count);
    void SellSelected(u8 count);
    void DrawProfitLine();
    void CloseProfitWindow();
};

extern TF_BUY* F_BUY;
