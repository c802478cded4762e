/*
 * Reports the primary monitor's mode and maps display switches onto the stage's full-screen state;
 * callers reach the real service or an installed one through one pointer.
 */
#include "platform/screen_service.h"

#include "platform/stage.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace {

class RealScreen : public ScreenService {
  public:
    ScreenMode Query() override {
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen) return {};
        // Qt's geometry is in logical pixels: 1920 x 1080 at ratio 2 is reported as 3840 x 2160.
        const QSize size = screen->geometry().size() * screen->devicePixelRatio();
        return {size.width(), size.height(), screen->depth(),
                static_cast<int>(std::lround(screen->logicalDotsPerInch()))};
    }
    bool SwitchDisplay(int width, int height, int) override {
        TheStage().SetFullScreen(width == Stage::Width && height == Stage::Height);
        return true;
    }
};

RealScreen realScreen;
ScreenService* current = &realScreen;

} // namespace

ScreenService& Screen() {
    return *current;
}

void SetScreen(ScreenService* service) {
    current = service ? service : &realScreen;
}
