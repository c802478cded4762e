// The world-map hub, the screen of play: the map of the world or of a region
// on the left, where the agency is, the country's information, the command
// buttons, the agency panel and the clock on the right, the escort below.
#pragma once

#include "core/game_records.h"
#include "platform/bitmap.h"
#include "platform/buttons.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/panel.h"
#include "platform/text_controls.h"
#include "platform/timer.h"

class Tf_mapa : public Form {
  public:
    Tf_mapa();

    // Hot spots over the region names of the world picture.
    Label lbEVR, lbAME, lbJAM, lbMIS, lbAZI, lbAFR;
    Panel panelBTview;
    SpeedButton sbtSTANDARD, sbtDetail, sbtMyStatus;
    SpeedButton sbtWordl;
    Label lbLEAVE;
    Button btMINIMIZE;
    Panel panelDugmici;
    SpeedButton sbtBUY, sbtBAZA, sbtBAZEpregled, sbtPRATNJA, sbtBANKA, sbtCoup, sbtMurder, sbtSteal;
    SpeedButton sbtMission, sbtStats, sbtMenu, sbtSave, sbtHelp;
    FileDialog DLsave{FileDialog::Kind::Save};
    // Tutorial prompts and hint arrows of the hub.
    Timer Timer1{*this, 500};

    // The picture of the current view with its colouring, legend and arrows;
    // the same with the marks on top, as it is put on the window.
    Bitmap MapBitmap, MapBackBuffer;

    void LoadMapBitmap(u8 view);
    // Colours the current view in the current mode, marks it and puts it on the window.
    void DrawMap();
    // The actions here are locked, with the leave notice shown, while the
    // agency may not act in the current country.
    void UpdateActionButtons();
    // The station command shows "visit" where the agency has a station, else "establish".
    void ShowStationGlyph();
    void SetRegionLabelCursors(u8 on);

    void lbEVRClick();
    void lbAMEClick();
    void lbJAMClick();
    void lbMISClick();
    void lbAZIClick();
    void lbAFRClick();
    void sbtWordlClick();
    void sbtSTANDARDClick();
    void sbtDetailClick();
    void sbtMyStatusClick();

    void sbtBUYClick();
    void sbtBAZAClick();
    void sbtBAZEpregledClick();
    void sbtPRATNJAClick();
    void sbtBANKAClick();
    void sbtCoupClick();
    void sbtMurderClick();
    void sbtStealClick();
    void sbtHelpClick();
    void sbtStatsClick();
    void sbtMissionClick();
    void sbtSaveClick();
    void sbtMenuClick();
    void btMINIMIZEClick();
    void Timer1Timer();

  protected:
    void FormShow() override;
    void FormActivate() override;
    void FormPaint() override;
    void FormClose() override;
    void FormMouseMove(u8 shift, int x, int y) override;
    void FormMouseDown(MouseButton button, u8 shift, int x, int y) override;

  private:
    void PlaceControls();
    void PlaceCommandButtons();
    void OpenRegion(u8 view);
    void DrawCountryStatusTable(u8 kind, ::Canvas& canvas);
    void DrawLevelSquares(u16 x, u16 y, u8 size, u8 height, u8 gap, u8 count, Colour colour);
    void DrawRegionArrows(u8 view, ::Canvas& canvas);
    void ColourCountries(u8 kind);
    void MarkWorldView();
    void MarkRegionView(u8 subMode);
    void MarkRegionCountry(u8 country, u8 subMode);
    // The encounter of a country action in the current country, with its briefing.
    void RunCountryAction(u8 event);
    // After a command window closed: a won mission ends the game here.
    void EndWhenMissionWon();
};

extern Tf_mapa* f_mapa;

// The mission is over: the hub closes and the end-of-mission window shows with Tag 0.
void CloseHubIntoMissionEnd();
