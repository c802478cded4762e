// Keeps a canvas's font, pen and brush for the length of a scope: drawing
// routines that change them give the caller's settings back when they return.
#pragma once

#include "platform/canvas.h"

class CanvasStateGuard {
  public:
    explicit CanvasStateGuard(Canvas& canvas)
        : canvas_(canvas), font_(canvas.Font), pen_(canvas.Pen), brush_(canvas.Brush) {}
    ~CanvasStateGuard() {
        canvas_.Font = font_;
        canvas_.Pen = pen_;
        canvas_.Brush = brush_;
    }
    CanvasStateGuard(const CanvasStateGuard&) = delete;
    CanvasStateGuard& operator=(const CanvasStateGuard&) = delete;

  private:
    Canvas& canvas_;
    GameFont font_;
    CanvasPen pen_;
    CanvasBrush brush_;
};
