// The screen of the game: one top-level window holding an 800 x 600 surface
// on which every game window lives. Windowed it is shown at 1:1; full screen
// its picture is scaled to the monitor with the aspect kept.
#pragma once

#include <memory>

class QWidget;

class Stage {
  public:
    static constexpr int Width = 800;
    static constexpr int Height = 600;

    Stage();
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // The parent of every game window.
    QWidget* Surface() const;
    // The top-level window (the parent of message boxes and file dialogs).
    QWidget* Window() const;

    // Shows the top-level window, titled with the application title.
    void ShowWindow();
    void SetFullScreen(bool on);
    bool FullScreen() const;
    void Minimize();
    // Puts every window's back buffer on the screen now.
    void Present();

  private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

// The scale of the stage on a monitor of that size: as large as fits, aspect kept.
double StageScale(int width, int height);

Stage& TheStage(); // created on first use
bool StageExists();
void DestroyStage();
