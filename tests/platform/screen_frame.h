// What the player sees of the stage, for tests that check the screen itself.
#pragma once

#include "platform/stage.h"

#include <QBackingStore>
#include <QImage>
#include <QWidget>

// What the stage's window holds for the window system now, at 1:1.
inline QImage OnScreen() {
    QBackingStore* store = TheStage().Window()->backingStore();
    const auto* image = store ? dynamic_cast<const QImage*>(store->paintDevice()) : nullptr;
    return image ? image->copy(0, 0, Stage::Width, Stage::Height).convertToFormat(QImage::Format_RGB32)
                 : QImage();
}

// The stage's windows and controls rendered afresh, with nothing kept from earlier frames.
inline QImage RenderedAfresh() {
    return TheStage().Surface()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}
