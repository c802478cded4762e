// The clickable controls: speed buttons (flat, with a caption or a glyph),
// push buttons and check boxes.
#pragma once

#include "platform/bitmap.h"
#include "platform/control.h"

#include <string>

class QToolButton;
class QPushButton;
class QCheckBox;

class SpeedButton : public Control {
  public:
    explicit SpeedButton(ControlParent parent, const std::string& caption = "");
    void SetCaption(const std::string& caption);
    std::string Caption() const;
    // The glyph's bottom left pixel is its transparent colour, as on the desktop.
    void SetGlyph(const Bitmap& glyph);
    void SetFlat(bool flat);

  private:
    QToolButton* button_;
    // The picture shown, so that setting it again (the hub does at every
    // paint) changes nothing on the screen: its cache key (0 for none) and
    // transparent colour.
    qint64 glyphKey_ = 0;
    Colour glyphTransparent_ = 0;
};

class Button : public Control {
  public:
    explicit Button(ControlParent parent, const std::string& caption = "");
    void SetCaption(const std::string& caption);
    std::string Caption() const;

  private:
    QPushButton* button_;
};

// OnClick runs whenever Checked changes, by the player or by the program.
class CheckBox : public Control {
  public:
    explicit CheckBox(ControlParent parent, const std::string& caption = "");
    void SetCaption(const std::string& caption);
    bool Checked() const;
    void SetChecked(bool checked);

  private:
    QCheckBox* box_;
};
