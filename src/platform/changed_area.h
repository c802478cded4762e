// What part of a picture changed since the screen last got it: windows and
// images redraw everything at every paint, and mostly draw what was there.
#pragma once

#include <QImage>
#include <QRect>

// The smallest rectangle holding every pixel of now that differs from shown,
// which is then brought up to date. All of now when shown is null, of another
// size or format, or the pictures are not of 32-bit pixels; an empty
// rectangle when nothing changed.
QRect TakeChangedArea(const QImage& now, QImage& shown);

// Puts area of now into shown, when they are of one size.
void CopyArea(const QImage& now, QImage& shown, const QRect& area);

// A picture drawn on (a window's back buffer, an image's picture) whose
// changes go to the screen by their changed area at the stage's next frame,
// and soon after the drawing when no frame follows.
class ChangedPicture {
  public:
    // Asks for the changes to be taken; once until they are.
    void QueueChanges();

  protected:
    ChangedPicture() = default;
    ~ChangedPicture();
    ChangedPicture(const ChangedPicture&) = delete;
    ChangedPicture& operator=(const ChangedPicture&) = delete;
    // Asks the screen for the area that changed.
    virtual void ShowChanges() = 0;

  private:
    friend void ShowQueuedChanges();
    bool queued_ = false;
};

// Takes the changes of every picture queued, in the order they were drawn on.
void ShowQueuedChanges();
