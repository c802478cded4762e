// The base of every game window. A window lives on the stage, owns a back
// buffer that its paint handler and any other drawing write into, and keeps
// its Tag between uses. Which window is active is the layer's own rule:
// showing a window activates it, a modal window that closes hands the focus
// back to its opener without a new activation, and a click on another visible
// window that no modal window blocks activates that one.
#pragma once

#include "core/game_records.h"
#include "platform/canvas.h"
#include "platform/changed_area.h"

#include <QImage>
#include <string>

class QWidget;
class QEventLoop;
class FormWidget;

enum class FormKind {
    FullScreen,     // borderless, maximised on the stage
    Dialog,         // borderless, centred on the stage
    Plain,          // the default frame, at its design position
    PlainCentred,   // the default frame, centred
    PlainMaximised, // the default frame, maximised
    Borderless,     // borderless, at its design position
};

enum class Cursor : u8 { Default, Cross, HandPoint, Wait };
enum class MouseButton : u8 { Left, Right, Middle };
enum ShiftState : u8 { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32 };

struct FormLayout {
    std::string ClassName; // "TF_MENI"
    std::string Name;      // "F_MENI"
    FormKind Kind = FormKind::FullScreen;
    int ClientWidth = 800; // the design client size
    int ClientHeight = 600;
    int Left = 0, Top = 0; // the design position
};

class Form : private ChangedPicture {
  public:
    explicit Form(FormLayout layout);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& ClassName() const { return layout_.ClassName; }
    const std::string& Name() const { return layout_.Name; }
    FormKind Kind() const { return layout_.Kind; }
    int DesignClientWidth() const { return layout_.ClientWidth; }
    int DesignClientHeight() const { return layout_.ClientHeight; }

    // Handed over by callers and kept between uses.
    i32 Tag = 0;

    void Show();
    // Shows the window and returns when it closes; the other windows take no
    // input meanwhile, their timers still tick.
    void ShowModal();
    void Close();
    void Hide();
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool Modal() const { return modalLoop_ != nullptr; }
    bool Active() const;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    void BringToFront();
    void SetCursor(Cursor cursor);

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    int ClientWidth() const { return width_; }
    int ClientHeight() const { return height_; }
    void SetBounds(int left, int top, int width, int height);
    void SetPosition(int left, int top) { SetBounds(left, top, width_, height_); }

    Colour Color() const { return color_; }
    void SetColor(Colour colour) { color_ = colour; }
    // A clear brush leaves the back buffer as it was before each paint.
    BrushStyle BackgroundBrush = BrushStyle::Solid;

    // The canvas of the back buffer.
    ::Canvas& Canvas() { return canvas_; }
    // The paint handler runs at the next repaint / now.
    void Invalidate();
    void Repaint();

    // The Qt parent of the window's controls.
    QWidget* Surface() const;

    // Layer internals used by the event dispatch.
    void Activate();
    bool InputBlocked() const { return !enabled_ || modalBlocks_ > 0; }
    // Runs a pending paint. Drawing, in a paint or not, asks for no update of
    // the screen one operation at a time: after the paint, at the stage's next
    // frame (every pause) and soon after drawing outside a paint, the screen
    // is asked to take just the area whose pixels changed, nothing when none did.
    void PaintIfNeeded();
    const QImage& BackBuffer() const { return buffer_; }
    // The screen got that area of the back buffer.
    void ScreenGot(const QRect& area) { CopyArea(buffer_, shown_, area); }
    void DispatchMouseDown(MouseButton button, u8 shift, int x, int y);
    void DispatchMouseMove(u8 shift, int x, int y);
    void DispatchMouseUp(MouseButton button, u8 shift, int x, int y, bool inside);
    void DispatchKeyDown(int key, u8 shift);
    void DispatchKeyPress(char key);

  protected:
    // The events of a window; each does nothing unless the window handles it.
    virtual void FormShow() {}
    virtual void FormActivate() {}
    virtual void FormPaint() {}
    virtual void FormClose() {}
    virtual void FormHide() {}
    virtual void FormClick() {}
    virtual void FormMouseDown(MouseButton, u8, int, int) {}
    virtual void FormMouseMove(u8, int, int) {}
    virtual void FormMouseUp(MouseButton, u8, int, int) {}
    virtual void FormKeyDown(int, u8) {}
    virtual void FormKeyPress(char) {}

  private:
    void Place();
    void MarkUncovered();
    void ShowChanges() override;

    FormLayout layout_;
    FormWidget* widget_ = nullptr;
    QImage buffer_;
    QImage shown_; // the back buffer as the screen last got it; null when unknown
    ::Canvas canvas_;
    QEventLoop* modalLoop_ = nullptr;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    Colour color_ = RGB(212, 208, 200);
    bool visible_ = false;
    bool enabled_ = true;
    bool needsPaint_ = true;
    bool painting_ = false;
    int modalBlocks_ = 0;
    bool placed_ = false;
};

// Runs the paint handler of every visible window that needs painting.
void PaintPendingForms();
// The window that has the focus, or nullptr.
Form* ActiveForm();
// The window that owns a widget (itself or one of its controls), or nullptr.
Form* FormOfWidget(const QWidget* widget);
