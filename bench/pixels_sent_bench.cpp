// How many pixels the stage's window hands the window system for what a
// player does most: the mouse coming onto a main menu button, one step of a
// flight, one frame of a battle turn. Counted as the area of the view's
// paints, with the stage windowed at 800 x 600 and full screen on a
// 1920 x 1080 monitor, in the generated game folder with all the windows.
#include "bench_session.h"

#include "campaign/windows/flight_window.h"
#include "combat/windows/battle_window.h"
#include "combat/windows/encounter_window.h"
#include "platform/buttons.h"
#include "platform/presenting_clock.h"

#include <QApplication>
#include <QGraphicsView>
#include <QPaintEvent>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>

namespace {

// The pixels of every paint of the view, and the waits of the windows' clock.
class PaintedPixels : public QObject, public SystemClock {
  public:
    explicit PaintedPixels(SystemClock& time) : time_(time) {
        View()->viewport()->installEventFilter(this);
        SetClock(&presenting_);
    }
    ~PaintedPixels() override {
        View()->viewport()->removeEventFilter(this);
        SetClock(&time_);
    }
    static QGraphicsView* View() { return static_cast<QGraphicsView*>(TheStage().Window()); }

    std::uint32_t TickCount() override { return time_.TickCount(); }
    std::uint32_t TimeOfDayMs() override { return time_.TimeOfDayMs(); }
    std::uint64_t MonotonicMs() override { return time_.MonotonicMs(); }
    void Wait(std::uint32_t ms) override {
        if (waits++ == 0) atFirstWait = pixels;
        atLastWait = pixels;
        time_.Wait(ms);
    }
    // Per frame between the first pause and the last: the frames of an
    // animation without its window's opening and closing.
    double PerFrame() const { return waits > 1 ? (atLastWait - atFirstWait) / (waits - 1) : 0; }

    double pixels = 0, atFirstWait = 0, atLastWait = 0;
    int waits = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            for (const QRect& rect : static_cast<QPaintEvent*>(event)->region())
                pixels += static_cast<double>(rect.width()) * rect.height();
        return false;
    }

  private:
    SystemClock& time_;
    PresentingClock presenting_{*this};
};

// Windowed at 1:1, or full screen on a monitor of that size (played by the window's size).
void PlaceStage(bool scaled) {
    TheStage().ShowWindow();
    TheStage().SetFullScreen(scaled);
    QCoreApplication::processEvents();
    if (scaled) PaintedPixels::View()->setGeometry(0, 0, 1920, 1080);
    if (!QTest::qWaitForWindowExposed(TheStage().Window())) std::fprintf(stderr, "the stage never showed\n");
    QCoreApplication::processEvents();
}

void Settle(Form& form) {
    form.Repaint();
    for (int k = 0; k < 3; ++k) QCoreApplication::processEvents();
}

// The mouse onto a flat button of the main menu and off it again: two hovers.
void BM_PixelsSentForAHover(benchmark::State& state, bool scaled, FakeClock& time) {
    PlaceStage(scaled);
    F_MENI->Show();
    Settle(*F_MENI);
    SpeedButton* button = nullptr;
    for (Control* control : ControlsOf(*F_MENI))
        if (auto* speed = dynamic_cast<SpeedButton*>(control); speed && speed->Visible()) button = speed;
    QGraphicsView* view = PaintedPixels::View();
    const QPoint on = view->mapFromScene(
        QPointF(button->Widget()->mapTo(TheStage().Surface(), button->Widget()->rect().center())));
    const QPoint off = view->mapFromScene(QPointF(5, 5));
    QTest::mouseMove(view->viewport(), off);
    QCoreApplication::processEvents();
    double pixels = 0, hovers = 0;
    for (auto _ : state) {
        for (QPoint at : {on, off}) {
            PaintedPixels counted(time);
            QTest::mouseMove(view->viewport(), at);
            TheStage().Present();
            QCoreApplication::processEvents();
            pixels += counted.pixels;
            ++hovers;
        }
    }
    state.counters["pixels"] = pixels / hovers;
    F_MENI->Hide();
}

// A flight across the sky: a step (each ends in a pause).
void BM_PixelsSentForAFlightStep(benchmark::State& state, bool scaled, FakeClock& time) {
    PlaceStage(scaled);
    double pixels = 0, flights = 0;
    for (auto _ : state) {
        PaintedPixels counted(time);
        F_LET->Tag = 14;
        F_LET->ShowModal();
        QCoreApplication::processEvents();
        pixels += counted.PerFrame();
        ++flights;
    }
    state.counters["pixels"] = pixels / flights;
}

// The first turn of a battle with one tank against one: a frame (each ends in a pause).
void BM_PixelsSentForABattleFrame(benchmark::State& state, bool scaled, FakeClock& time) {
    PlaceStage(scaled);
    double pixels = 0, frames = 0, turns = 0;
    QTimer answer; // the encounter's question, answered as soon as it is up
    answer.setInterval(2);
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (F_poruka->Visible()) F_poruka->Close();
    });
    answer.start();
    const auto mission = AgencyUnits; // given back before the hub shows again
    for (auto _ : state) {
        state.PauseTiming();
        for (AgencyUnit& unit : AgencyUnits) unit = AgencyUnit{};
        const u16 tank = screen_scenes::TypeOf(2, 6);
        AgencyUnit& own = AgencyUnits[1];
        own.TypeNumber = tank;
        own.Strength = UnitCatalogue[tank].Strength;
        own.Category = UnitCatalogue[tank].Category;
        own.Subcategory = UnitCatalogue[tank].Subcategory;
        CombatSetup = CombatSetupTemplate;
        CombatSetup.Event = CombatSetup.EncounterCode = 31;
        CombatSetup.CombatCategory = 3;
        CombatSetup.Place = screen_scenes::France;
        CombatSetup.PlayerSide.Name = "Agency";
        CombatSetup.PlayerSide.Headquarters = 50;
        CombatSetup.ComputerSide.Name = "Army";
        CombatSetup.ComputerSide.Headquarters = 100;
        CombatSetup.EnemyStacks[1] = {3, 1, tank};
        F_COMBAT->Show();
        Settle(*F_COMBAT);
        while (!F_COMBAT->EncounterDialogShown) QCoreApplication::processEvents();
        const BattleCell& field = CellAt({1, 0, 1});
        F_COMBAT->DispatchMouseDown(MouseButton::Left, 0, 60, 500);
        F_COMBAT->DispatchMouseMove(0, field.X + FieldSize / 2, field.Y + FieldSize / 2);
        F_COMBAT->DispatchMouseUp(MouseButton::Left, 0, field.X + FieldSize / 2, field.Y + FieldSize / 2,
                                  true);
        F_COMBAT->sbtKrajDeploy.OnClick();
        Settle(*F_COMBAT);
        state.ResumeTiming();
        {
            PaintedPixels counted(time);
            F_COMBAT->sbtAttack.OnClick();
            QCoreApplication::processEvents();
            pixels += counted.PerFrame();
            frames += counted.waits;
            ++turns;
        }
        state.PauseTiming();
        if (F_COMBAT->Visible()) F_COMBAT->Close();
        AgencyUnits = mission;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["pixels"] = pixels / turns;
    state.counters["frames"] = frames / turns;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication toolkit(argc, argv);
    const std::filesystem::path folder = KARVOSSA_GAME_FOLDER;
    if (!std::filesystem::exists(folder / "SLI")) {
        std::fprintf(stderr, "no generated game folder at %s\n", folder.c_str());
        return 1;
    }
    std::filesystem::current_path(folder);
    BenchSession session;
    for (bool scaled : {false, true}) {
        const std::string size = scaled ? "/scaled1920x1080" : "/800x600";
        benchmark::RegisterBenchmark(("BM_PixelsSentForAHover" + size).c_str(), BM_PixelsSentForAHover,
                                     scaled, std::ref(session.clock))
            ->Iterations(20);
        benchmark::RegisterBenchmark(("BM_PixelsSentForAFlightStep" + size).c_str(),
                                     BM_PixelsSentForAFlightStep, scaled, std::ref(session.clock))
            ->Iterations(2);
        benchmark::RegisterBenchmark(("BM_PixelsSentForABattleFrame" + size).c_str(),
                                     BM_PixelsSentForABattleFrame, scaled, std::ref(session.clock))
            ->Iterations(2);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
