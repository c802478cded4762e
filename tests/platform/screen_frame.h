// What the player sees of the stage, for tests that check the screen itself.
#pragma once

#include "core/system_clock.h"
#include "platform/presenting_clock.h"
#include "platform/stage.h"

#include <QBackingStore>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

// What the stage's window holds for the window system now: its whole
// viewport, at 1:1 when windowed.
inline QImage OnScreen() {
    QWidget* window = TheStage().Window();
    QBackingStore* store = window->backingStore();
    const auto* image = store ? dynamic_cast<const QImage*>(store->paintDevice()) : nullptr;
    return image ? image->copy(0, 0, window->width(), window->height()).convertToFormat(QImage::Format_RGB32)
                 : QImage();
}

// The stage's windows and controls rendered afresh, with nothing kept from earlier frames.
inline QImage RenderedAfresh() {
    return TheStage().Surface()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// How many pixels two pictures differ in (all when their sizes differ).
inline int PixelsApart(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return a.width() * a.height();
    int apart = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* one = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* other = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) apart += one[x] != other[x];
    }
    return apart;
}

// Where two pictures of one size differ, for failure messages.
inline std::string WhereApart(const QImage& a, const QImage& b) {
    QRect where;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) where |= QRect(x, y, 1, 1);
    return std::to_string(where.x()) + "," + std::to_string(where.y()) + " " + std::to_string(where.width()) +
           "x" + std::to_string(where.height());
}

// A still clock installed as the windows' clock for its lifetime: at every
// wait, after the windows' clock has put the drawing on the screen, it
// compares the screen with a fresh render of the stage and notes each pause
// at which they differ.
class ScreenAtEveryPause : public SystemClock {
  public:
    ScreenAtEveryPause() {
        TheStage().ShowWindow();
        if (!QTest::qWaitForWindowExposed(TheStage().Window())) stale.push_back("the stage never showed");
        TheStage().Present();
        SetClock(&presenting_);
    }
    ~ScreenAtEveryPause() override { SetClock(nullptr); }
    ScreenAtEveryPause(const ScreenAtEveryPause&) = delete;
    ScreenAtEveryPause& operator=(const ScreenAtEveryPause&) = delete;

    std::uint32_t TickCount() override { return time.TickCount(); }
    std::uint32_t TimeOfDayMs() override { return time.TimeOfDayMs(); }
    std::uint64_t MonotonicMs() override { return time.MonotonicMs(); }
    void Wait(std::uint32_t ms) override {
        ++pauses;
        const QImage screen = OnScreen(), fresh = RenderedAfresh();
        if (const int apart = PixelsApart(screen, fresh))
            stale.push_back("pause " + std::to_string(pauses) + ": " + std::to_string(apart) + " pixels in " +
                            WhereApart(screen, fresh));
        time.Wait(ms);
    }

    FakeClock time;
    int pauses = 0;
    std::vector<std::string> stale; // the pauses whose screen was behind, and by how many pixels

  private:
    PresentingClock presenting_{*this};
};

// The stage's view rendered afresh at its size and scale: its kept picture
// dropped first, so that no area comes from an earlier frame.
inline QImage ViewRenderedAfresh() {
    auto* view = static_cast<QGraphicsView*>(TheStage().Window());
    for (QGraphicsItem* item : view->scene()->items()) {
        const QGraphicsItem::CacheMode mode = item->cacheMode();
        item->setCacheMode(QGraphicsItem::NoCache);
        item->setCacheMode(mode);
    }
    return view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}
