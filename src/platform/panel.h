// Panels that group controls, and images that show a picture with a canvas of their own.
#pragma once

#include "platform/bitmap.h"
#include "platform/changed_area.h"
#include "platform/control.h"

#include <QImage>
#include <string>

class QLabel;
class QWidget;

enum class Bevel : u8 { None, Raised, Lowered };

class Panel : public Control {
  public:
    explicit Panel(ControlParent parent, const std::string& caption = "");
    void SetCaption(const std::string& caption);
    void SetColor(Colour colour);
    void SetBevel(Bevel bevel);
    // The Qt parent of the controls placed on the panel.
    QWidget* Surface() const { return Widget(); }

  private:
    QLabel* panel_;
};

class ImageWidget;

class Image : public Control, private ChangedPicture {
  public:
    explicit Image(ControlParent parent);
    // The picture shown; after changing it through this reference call Invalidate.
    Bitmap& Picture() { return picture_; }
    // The screen takes what changed in the picture before the stage's next
    // frame: a picture drawn again as it was costs the screen nothing.
    void Invalidate();
    void LoadFromGameFile(std::string_view relative, int jpegScale = 1);
    // Drawing on the image draws into its picture, which is made the size of
    // the image first when it has none.
    ::Canvas& Canvas();
    void SetStretch(bool stretch);
    void SetCenter(bool center);
    void SetTransparent(bool transparent);

  private:
    friend class ImageWidget; // paints the picture
    void ShowChanges() override;
    void ShowAll();        // the picture is shown another way: all of it again
    const QImage& Keyed(); // the picture without its transparent colour

    Bitmap picture_;
    ::Canvas canvas_;
    QImage shown_; // the picture as the screen last got it; null when unknown
    QImage keyed_; // the picture without its transparent colour, as last painted
    qint64 keyedFrom_ = 0;
    Colour keyedColour_ = 0;
    bool stretch_ = false, center_ = false, transparent_ = false;
};
