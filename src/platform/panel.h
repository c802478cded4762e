// Panels that group controls, and images that show a picture with a canvas of their own.
#pragma once

#include "platform/bitmap.h"
#include "platform/control.h"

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

class Image : public Control {
  public:
    explicit Image(ControlParent parent);
    // The picture shown; after changing it through this reference call Invalidate.
    Bitmap& Picture() { return picture_; }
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
    Bitmap picture_;
    ::Canvas canvas_;
    bool stretch_ = false, center_ = false, transparent_ = false;
};
