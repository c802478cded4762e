/*
 * Plays through the market, purchase and profit windows in the generated game folder, then checks
 * the trading records, the grids and the painted pixels. Tests list goods with Offer and Carry,
 * and Open then prepares the market from them and shows it. Clicks go to the Qt widgets, so they
 * pass through the same handlers as a player's. The folder is loaded once for the suite, while
 * SetUp resets the game data and points the window globals at the fixture's own forms. A purchase
 * opens a modal window, so its reply must be queued before the click.
 */
#include "../../frontend/windows/generated_game_folder.h"
#include "../../platform/scoped_dialogs.h"
#include "../../platform/screen_frame.h"
#include "../trading_lists.h"
#include "campaign/trading_rules.h"
#include "campaign/windows/market_window.h"
#include "campaign/windows/profit_window.h"
#include "campaign/windows/unit_purchase_window.h"
#include "core/agency_units.h"
#include "core/country_record.h"
#include "core/game_reset.h"
#include "core/game_setup.h"
#include "core/scenario_record.h"
#include "core/sound_output.h"
#include "core/system_clock.h"
#include "frontend/windows/tutorial_window.h"
#include "platform/bitmap.h"
#include "platform/game_font.h"
#include "platform/recording_fakes.h"

#include <QCoreApplication>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

constexpr u8 Norway = 1, Sweden = 2;

// Colour keeps red in its lowest byte: RGB(0, 128, 0) is 0x8000, whose second byte gives green
// 128.
QRgb Rgb(Colour c) {
    return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

bool Near(QRgb a, QRgb b) {
    // Each channel has its own limit, so a grey of 128 matches 151 but not 152; JPG pictures do
    // not return their colours exactly.
    return std::abs(qRed(a) - qRed(b)) < 24 && std::abs(qGreen(a) - qGreen(b)) < 24 &&
           std::abs(qBlue(a) - qBlue(b)) < 24;
}

// The generated game folder, as the program starts with it; the tests lay
// out a quiet market in Norway and an agency with cash and cargo room.
class MarketWindowTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        savedFolder = GameFolder;
        FakeClock start;
        // The clock lives only in this function and is taken away before it returns, or the
        // program would keep a pointer to a dead object.
        SetClock(&start);
        StartGameIn(GeneratedGameFolder());
        SetClock(nullptr);
    }
    static void TearDownTestSuite() { GameFolder = savedFolder; }

    void SetUp() override {
        SetClock(&clock);
        SetSound(&sound);
        // Resets first: whatever an earlier test left in the shared records is gone before this
        // test's values go in.
        ResetGameData();
        QuietenCountries();
        GameState.CurrentCountry = Norway;
        AddAgencyUnit(1, OwnCharacterMode, 0);
        GameState.Cash = GameState.InitialCapital = 1000000;
        GameState.MaxCargo = GameState.FreeCargo = 500000;
        GameState.MissionGoal = GoalQuickProfit;
        GameState.GoalAmount = 60000; // sixty million: far away
        GameState.Day = 1;
        Settings.ReleaseMode = 1;
        F_BUY = &market;
        F_kupisebi = &purchase;
        F_DOLAR = &profit;
        F_tut = &tutorial;
        // The timers are off so that no handler runs while events are processed; the profit
        // window's would hide it. Tests that need a handler call it themselves.
        market.Timer1.SetEnabled(false);
        profit.Timer1.SetEnabled(false);
        gun = FirstOfKind(1, 1);
        tank = FirstOfKind(2, 6);
        secretary = FirstOfKind(4, 1);
    }
    void TearDown() override {
        for (Form* form : {static_cast<Form*>(&tutorial), static_cast<Form*>(&profit),
                           static_cast<Form*>(&purchase), static_cast<Form*>(&market)})
            form->Hide();
        F_BUY = nullptr;
        F_kupisebi = nullptr;
        F_DOLAR = nullptr;
        F_tut = nullptr;
        SetSound(nullptr);
        SetClock(nullptr);
    }

    void Open() {
        OpenMarketScreen();
        market.Show();
        market.Repaint();
        // Messages asked for during the paint arrive as queued events, which must run before a
        // test reads dialogs.
        QCoreApplication::processEvents();
    }
    static void Click(Control& control) { QTest::mouseClick(control.Widget(), Qt::LeftButton); }
    QRgb Pixel(int x, int y) const { return market.BackBuffer().pixel(x, y); }

    static inline std::string savedFolder;
    ScopedDialogs dialogs;
    FakeClock clock;
    RecordingSound sound;
    TF_BUY market;
    TF_kupisebi purchase;
    TF_DOLAR profit;
    TF_tut tutorial;
    u16 gun = 0, tank = 0, secretary = 0;
};

} // namespace

TEST_F(MarketWindowTest, OpensOnTheHumansWithTheButtonsOfTheFirstRow) {
    // The gun is listed first, yet the screen opens on category 4, and the secretary becomes row 1
    // of the view. The category buttons are enabled by what is offered: categories 1, 2 and 4
    // here, but no air force or WMD.
    Offer(gun, 100, 9);
    Offer(secretary, 2000, 1);
    Offer(tank, 30000, 3);
    Open();
    EXPECT_EQ(MarketCategory, 4);
    ASSERT_EQ(market.DG2.RowCount(), 1);
    // Cells are addressed by column, then row: column 2 is the name, 4 the price and 6 the
    // quantity, and rows of goods count from 1.
    EXPECT_EQ(market.DG2.Cell(2, 1), UnitCatalogue[secretary].Name.Str());
    EXPECT_EQ(market.DG2.Cell(4, 1), "2,000$");
    EXPECT_EQ(market.DG2.Row(), 1);
    EXPECT_FALSE(market.btkupi.Enabled()); // a secretary is hired, not carried
    EXPECT_FALSE(market.btBuy10.Enabled());
    EXPECT_TRUE(market.btKUPIsebi.Enabled());
    EXPECT_TRUE(market.BTmalo1.Enabled());
    EXPECT_TRUE(market.BTarmy2.Enabled());
    EXPECT_TRUE(market.btLJUDI.Enabled());
    EXPECT_FALSE(market.btAIRFORCE3.Enabled());
    EXPECT_FALSE(market.btWMD.Enabled());
    EXPECT_TRUE(market.BtALL0.Enabled());
    ASSERT_EQ(market.dg1.RowCount(), 1);
    EXPECT_EQ(market.dg1.Cell(2, 1), EmptyCargoText);
    EXPECT_TRUE(dialogs.Messages.empty()) << dialogs.Messages.front().Text;
    EXPECT_TRUE(Near(Pixel(700, 165), qRgb(128, 128, 128))); // the item card
}

TEST_F(MarketWindowTest, TheCardBandWritesYellowOnGreenAndBlackOnSilver) {
    // Yellow pixels in the band's upper rows are those of the subcategory name.
    const auto yellowInBand = [this] {
        int yellow = 0;
        for (int x = 604; x < 687; ++x)
            for (int y = 71; y < 79; ++y) yellow += Near(Pixel(x, y), qRgb(255, 255, 0)) ? 1 : 0;
        return yellow;
    };
    const u16 soldier = FirstOfKind(5, 5), bodyguard = FirstOfKind(5, 1);
    Offer(soldier, 5000, 3);
    Open();
    EXPECT_TRUE(Near(Pixel(686, 72), Rgb(RGB(0, 128, 0))));
    EXPECT_GT(yellowInBand(), 0);

    // The soldier's offer has to go first, or it would remain the first row and the card would
    // show it again.
    ResetCountryMarket();
    Offer(bodyguard, 5000, 3);
    Open();
    EXPECT_TRUE(Near(Pixel(686, 72), qRgb(192, 192, 192)));
    EXPECT_EQ(yellowInBand(), 0);
}

TEST_F(MarketWindowTest, AnEmptyCategoryIsReportedWhilePainting) {
    // Only the gun is offered, but the screen does not turn to its category: the list of humans
    // stays empty and the paint reports that it has no row to describe.
    Offer(gun, 100, 9);
    Open();
    EXPECT_FALSE(market.btLJUDI.Enabled());
    EXPECT_EQ(market.DG2.RowCount(), 0);
    ASSERT_FALSE(dialogs.Messages.empty());
    EXPECT_EQ(dialogs.Messages.front().Text, "TF_BUY.FormPaint ima 0 za bu_ISPIS_SELEKTOVANE_ROBE");
}

TEST_F(MarketWindowTest, BuyingAndSellingGoodsThroughTheButtons) {
    // The secretary gives the opening category a row, since an empty one puts a message into
    // dialogs and the check at the end wants none.
    Offer(secretary, 2000, 1);
    Offer(gun, 100, 5);
    Open();
    Click(market.BTmalo1);
    EXPECT_EQ(MarketCategory, 1);
    ASSERT_EQ(market.DG2.RowCount(), 1);
    EXPECT_TRUE(market.btBuy10.Enabled());
    // The button buys up to ten, but five are on offer, so five go for 5 * 100 = 500. The row
    // stays in the list with quantity 0 and its three buy buttons turned off.
    Click(market.btBuy10);
    EXPECT_EQ(GameState.Cash, 1000000 - 500);
    EXPECT_EQ(market.DG2.Cell(6, 1), "0");
    EXPECT_FALSE(market.btkupi.Enabled());
    EXPECT_FALSE(market.btBuy10.Enabled());
    EXPECT_FALSE(market.btKUPIsebi.Enabled());
    ASSERT_EQ(market.dg1.RowCount(), 1);
    EXPECT_EQ(market.dg1.Cell(2, 1), UnitCatalogue[gun].Name.Str());
    EXPECT_EQ(market.dg1.Cell(4, 1), "100$");
    EXPECT_EQ(market.dg1.Cell(5, 1), "100$");
    EXPECT_EQ(market.dg1.Cell(6, 1), "5");

    // Sold back during the visit: the money paid returns and no profit shows.
    Click(market.btprodaj);
    // One gun returns 100, so 400 of the 500 is still spent; selling the other four brings the
    // cash back to where it began.
    EXPECT_EQ(GameState.Cash, 1000000 - 400);
    EXPECT_EQ(market.dg1.Cell(6, 1), "4");
    EXPECT_EQ(market.DG2.Cell(6, 1), "1");
    EXPECT_TRUE(market.btkupi.Enabled());
    EXPECT_FALSE(profit.Visible());
    Click(market.btProdajSve);
    EXPECT_EQ(GameState.Cash, 1000000);
    EXPECT_EQ(market.dg1.Cell(2, 1), EmptyCargoText);
    EXPECT_EQ(market.DG2.Cell(6, 1), "5");
    EXPECT_TRUE(dialogs.Messages.empty());
}

TEST_F(MarketWindowTest, AProfitableSaleShowsTheProfitAndItsLine) {
    Offer(secretary, 2000, 1);
    // Paid 10 each with no offer yet: the offer price is worked out when the screen opens, so it
    // is read from the hold only after Open.
    Carry(gun, 10, 0, 10);
    Open();
    const i32 offer = CargoHold[1].OfferPrice;
    ASSERT_GT(offer, 10);
    Click(market.btProdajSve);
    EXPECT_EQ(GameState.Cash, 1000000 + 10 * offer);
    EXPECT_TRUE(profit.Visible());
    // Cash rises by the whole sale, the profit only by what exceeds the price paid: at an offer of
    // 15, the cash would gain 150 and Tag would be 50.
    EXPECT_EQ(profit.Tag, 10 * (offer - 10));
    EXPECT_TRUE(Near(Pixel(574, 592), Rgb(RGB(0, 128, 0)))); // the profit line's green
    // Goods the country did not list join its market.
    Click(market.BtALL0);
    ASSERT_EQ(market.DG2.RowCount(), 2);
    EXPECT_EQ(market.DG2.Cell(2, 2), UnitCatalogue[gun].Name.Str());
    EXPECT_EQ(market.DG2.Cell(6, 2), "10");
    // A click on the market closes the profit window.
    market.DG2Click();
    EXPECT_FALSE(profit.Visible());
}

// The notes are laid one by one on the screen too, over the market, after a sale.
TEST_F(MarketWindowTest, EveryPauseOfTheProfitShowsTheNotesLaidSoFar) {
    Offer(secretary, 2000, 1);
    Carry(gun, 10, 0, 10);
    Open();
    ScreenAtEveryPause watch;
    Click(market.btProdajSve);
    ASSERT_TRUE(profit.Visible());
    TheStage().Present(); // the stage's next frame paints the profit window
    EXPECT_GE(watch.pauses, 2);
    EXPECT_EQ(watch.stale, std::vector<std::string>{});
}

TEST_F(MarketWindowTest, RefusalsAreToldInAMessageBox) {
    Offer(secretary, 2000, 1);
    Offer(tank, 30000, 3);
    Carry(tank, 10, 0, 1);
    Countries[Norway].Level = 1; // nobody here buys a tank
    Open();
    Click(market.BTarmy2);
    // Cash is cut after Open, below the tank's 30000. The refusal to buy a unit must come before
    // the purchase window, as no reply is queued that would close it.
    GameState.Cash = 100;
    Click(market.btkupi);
    Click(market.btKUPIsebi);
    Click(market.btprodaj);
    ASSERT_EQ(dialogs.Messages.size(), 3u);
    EXPECT_EQ(dialogs.Messages[0].Text, "Not enough money");
    EXPECT_EQ(dialogs.Messages[1].Text, "Not enough money");
    EXPECT_EQ(dialogs.Messages[2].Text, Countries[Norway].Name.Str() + " not interested for this item");
    EXPECT_EQ(CargoHold[1].Quantity, 1);
    EXPECT_EQ(GameState.Cash, 100);
}

TEST_F(MarketWindowTest, AUnitBoughtForTheAgencyCostsTheLocalPrice) {
    Offer(tank, 30000, 3);
    Open();
    Click(market.BTarmy2);
    // Runs inside the purchase window's modal loop, while the market's click handler is still
    // waiting; the captions are read there, before the click on btKUPI ends it.
    QTimer::singleShot(0, [this] {
        EXPECT_TRUE(purchase.Visible());
        EXPECT_EQ(purchase.Tag, tank);
        EXPECT_EQ(purchase.lb01.Caption(), "You want to buy " + UnitCatalogue[tank].Name.Str());
        EXPECT_EQ(purchase.LB02.Caption(), "for Agency forces?");
        EXPECT_EQ(purchase.LB03.Caption(), "Unit price: 30,000$");
        Click(purchase.btKUPI);
    });
    Click(market.btKUPIsebi);
    ASSERT_EQ(AgencyUnits[1].TypeNumber, tank);
    EXPECT_EQ(AgencyUnits[1].PricePaid, 30000u);
    EXPECT_EQ(GameState.Cash, 1000000 - 30000);
    EXPECT_EQ(GameState.FreeCargo, 500000 - static_cast<i32>(UnitCatalogue[tank].Weight));
    EXPECT_EQ(market.DG2.Cell(6, 1), "2");

    QTimer::singleShot(0, [this] { Click(purchase.btCancel); });
    Click(market.btKUPIsebi);
    EXPECT_EQ(purchase.Tag, 0);
    EXPECT_EQ(AgencyUnits[2].TypeNumber, 0);
    EXPECT_EQ(GameState.Cash, 1000000 - 30000);
}

TEST_F(MarketWindowTest, AFullUnitTableBuysNothing) {
    Offer(secretary, 2000, 1);
    Offer(tank, 30000, 3);
    // A nonzero type number marks a slot as taken, so this fills the table. The purchase is still
    // offered and confirmed, and only then refused, without any charge.
    for (int slot = 1; slot <= MaxAgencyUnits; ++slot) AgencyUnits[slot].TypeNumber = secretary;
    Open();
    Click(market.BTarmy2);
    QTimer::singleShot(0, [this] { Click(purchase.btKUPI); });
    Click(market.btKUPIsebi);
    EXPECT_EQ(purchase.Tag, 0);
    EXPECT_EQ(GameState.Cash, 1000000);
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_FALSE(dialogs.Messages[0].Text.empty());
}

TEST_F(MarketWindowTest, TheSalePricePanelShowsForGoods) {
    Offer(secretary, 2000, 1);
    Offer(tank, 30000, 3);
    Stations[1].Country = Sweden;
    Stations[1].Type = 1;
    Open();
    // The panel's top left corner is at (604, 180); this point, (794, 405), lies near its far
    // corner and turns white once the panel is drawn.
    const QRgb panelCorner = Pixel(604 + 190, 180 + 225);
    EXPECT_FALSE(Near(panelCorner, qRgb(255, 255, 255))); // a secretary cannot be carried: no panel
    Click(market.BTarmy2);
    EXPECT_TRUE(Near(Pixel(604 + 190, 180 + 225), qRgb(255, 255, 255)));
    Bitmap exchange;
    exchange.LoadFromGameFile("\\SLI\\SCR\\BERZA.BMP");
    EXPECT_TRUE(Near(Pixel(604 + 5, 180 + 5), exchange.Image().pixel(5, 5)));
}

TEST_F(MarketWindowTest, ASaleThatReachesTheGoalClosesTheMarket) {
    Offer(secretary, 2000, 1);
    Carry(gun, 10, 0, 10);
    GameState.GoalAmount = 0;
    Open();
    Click(market.btProdajSve);
    EXPECT_EQ(GameState.MissionResult, 1);
    EXPECT_FALSE(market.Visible());
}

TEST_F(MarketWindowTest, TheTutorialOpensItsMarketChapterOnce) {
    Offer(secretary, 2000, 1);
    Open();
    market.Timer1.SetEnabled(true);
    GameState.TutorialActive = 1;
    // Stays -1 if the timer below never fires and becomes -2 if it fires with no tutorial on show,
    // so a failure tells the two apart.
    int shownTag = -1;
    QTimer::singleShot(0, [&] {
        shownTag = tutorial.Visible() ? tutorial.Tag : -2;
        tutorial.Close();
    });
    market.Timer1Timer();
    EXPECT_EQ(shownTag, 30);
    EXPECT_FALSE(market.Timer1.Enabled());

    GameState.TutorialActive = 0;
    market.Timer1.SetEnabled(true);
    market.Timer1Timer();
    EXPECT_FALSE(market.Timer1.Enabled());
    EXPECT_FALSE(tutorial.Visible());
}

TEST_F(MarketWindowTest, TheProfitWindowLaysOutItsNotesOneByOne) {
    profit.Tag = 2504; // two notes of 1000 and five of 100
    profit.Show();
    const std::uint64_t waited = clock.waited;
    profit.Repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(clock.waited - waited, 7u * (30u - 15u)); // a pause after each of seven notes, 15 ms short
    Bitmap thousand, hundred;
    thousand.LoadFromGameFile("\\SLI\\SCR\\LOV\\DOL1000.JPG");
    hundred.LoadFromGameFile("\\SLI\\SCR\\LOV\\DOL100.JPG");
    const QImage& shown = profit.BackBuffer();
    // Notes are 200 wide, and each covers all but 30 pixels of the one before. Two take 230,
    // centred from x 110 in the window's 450; five take 320, from x 65.
    const int first = (450 - (30 + 200)) / 2, second = (450 - (4 * 30 + 200)) / 2;
    EXPECT_TRUE(Near(shown.pixel(first + 5, 3 + 50), thousand.Image().pixel(5, 50)));
    EXPECT_TRUE(Near(shown.pixel(first + 30 + 190, 3 + 40), thousand.Image().pixel(190, 40)));
    EXPECT_TRUE(Near(shown.pixel(second + 5, 68 + 80), hundred.Image().pixel(5, 80)));
    profit.Timer1Timer();
    EXPECT_FALSE(profit.Visible());
}

TEST_F(MarketWindowTest, ThePurchaseWindowShowsTheUnitsCards) {
    Offer(tank, 30000, 3);
    // The market screen is not opened here, so the view and the row from which the price is read
    // are set by hand.
    FillMarketView(0);
    MarketRow = 1;
    purchase.Tag = tank;
    purchase.Show();
    purchase.Repaint();
    QCoreApplication::processEvents();
    Bitmap sky;
    sky.LoadFromGameFile("\\SLI\\SCR\\FULL\\NEBO1.JPG");
    const QImage& shown = purchase.BackBuffer();
    EXPECT_TRUE(Near(shown.pixel(20, 20), sky.Image().pixel(20, 20)));
    EXPECT_FALSE(Near(shown.pixel(126 + 50, 25 + 5), sky.Image().pixel(126 + 50, 25 + 5))); // the info card
    EXPECT_TRUE(Near(shown.pixel(291, 100), qRgb(0, 0, 0)));                                // the shadow edge
    // The card's name lines stay off: the sky shows below its frame, where the question stands.
    int written = 0;
    for (int y = 25 + 74; y < 25 + 104; ++y)
        for (int x = 50; x < 50 + 74; ++x) written += !Near(shown.pixel(x, y), sky.Image().pixel(x, y));
    EXPECT_EQ(written, 0);
    EXPECT_EQ(purchase.LB03.Caption(), "Unit price: 30,000$");
    purchase.DispatchMouseDown(MouseButton::Left, 0, 10, 10);
    purchase.DispatchMouseUp(MouseButton::Left, 0, 10, 10, true);
    EXPECT_FALSE(purchase.Visible());
    EXPECT_EQ(purchase.Tag, 0);
}

// Small arms are weighed by the box of 100: the note at the top of the weight
// cell and the weight itself are both drawn whole, neither over the other.
TEST_F(MarketWindowTest, TheSmallArmsBoxNoteAndTheWeightDoNotOverlap) {
    Offer(gun, 100, 5);
    Open();
    Click(market.BTmalo1);
    ASSERT_EQ(MarketCategory, 1);
    auto* table = static_cast<QTableWidget*>(market.DG2.Widget());
    table->clearSelection(); // the same plain cell in every picture
    table->setCurrentCell(-1, -1);
    // The table counts rows from 0 where DG2 counts from 1, so index (0, 5) is the weight cell,
    // Cell(5, 1).
    const QRect cell = table->visualRect(table->model()->index(0, 5));
    const std::string weight = market.DG2.Cell(5, 1);
    ASSERT_FALSE(weight.empty());
    const auto note = market.DG2.OnDrawCell;
    // Draws the cell with either text on or off. Comparing with the plain picture leaves only the
    // pixels each text changed.
    auto picture = [&](bool withWeight, bool withNote) {
        table->item(0, 5)->setText(withWeight ? QString::fromStdString(weight) : QString());
        market.DG2.OnDrawCell = withNote ? note : nullptr;
        return table->viewport()->grab(cell).toImage();
    };
    const QImage plain = picture(false, false);
    // The box around the pixels a text changes.
    auto ink = [&](const QImage& image) {
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != plain.pixel(x, y)) box |= QRect(x, y, 1, 1);
        return box;
    };
    const QRect weightInk = ink(picture(true, false)), noteInk = ink(picture(false, true));
    market.DG2.OnDrawCell = note;
    // Two empty boxes would not intersect either, so both texts must have left pixels before the
    // overlap check means anything.
    ASSERT_FALSE(weightInk.isEmpty());
    ASSERT_FALSE(noteInk.isEmpty());
    EXPECT_FALSE(weightInk.intersects(noteInk)) << "weight " << weightInk.top() << ".." << weightInk.bottom()
                                                << ", note " << noteInk.top() << ".." << noteInk.bottom();
    // Neither is cut by the cell's edges: each is as tall as its font draws it.
    const QFontMetrics weightFont(table->item(0, 5)->font());
    GameFont small;
    small.Name = "ARIAL";
    small.Size = 7;
    const QFontMetrics noteFont(ToQFont(small));
    // A text cut by an edge would leave a shorter box than its font's tight bounds.
    EXPECT_GE(weightInk.height(), weightFont.tightBoundingRect(QString::fromStdString(weight)).height());
    EXPECT_GE(noteInk.height(), noteFont.tightBoundingRect("100x box").height());
}
