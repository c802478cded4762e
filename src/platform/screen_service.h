// The real monitor and the switch of the stage between windowed and full
// screen, which takes the place of changing the display mode: asked for
// 800 x 600 the stage fills the monitor scaled with its aspect kept; asked for
// any other mode it goes back to a window of 800 x 600.
#pragma once

struct ScreenMode {
    int Width = 0;
    int Height = 0;
    int BitsPerPixel = 0;
    int PixelsPerInch = 96;
    friend bool operator==(const ScreenMode&, const ScreenMode&) = default;
};

class ScreenService {
  public:
    virtual ~ScreenService() = default;
    virtual ScreenMode Query() = 0;
    // True when the switch could be made.
    virtual bool SwitchDisplay(int width, int height, int bitsPerPixel) = 0;
};

ScreenService& Screen();
// Installs a service (not owned); nullptr brings back the real one.
void SetScreen(ScreenService* service);
