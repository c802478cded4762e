#include "platform/form.h"

#include "platform/application.h"
#include "platform/changed_area.h"
#include "platform/error_reports.h"
#include "platform/form_widget.h"
#include "platform/input_events.h"
#include "platform/qt_conversions.h"
#include "platform/stage.h"

#include <QEventLoop>
#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {
Form* active = nullptr;
std::vector<Form*> forms;    // every window, in creation order
std::vector<Form*> stacking; // visible windows, bottom to top

void Unstack(Form* form) {
    stacking.erase(std::remove(stacking.begin(), stacking.end(), form), stacking.end());
}

// The topmost visible window that takes input, or nullptr.
Form* TopmostOpen() {
    for (auto it = stacking.rbegin(); it != stacking.rend(); ++it)
        if (!(*it)->InputBlocked()) return *it;
    return nullptr;
}

bool Overlap(const Form& a, const Form& b) {
    return a.Left() < b.Left() + b.Width() && b.Left() < a.Left() + a.Width() &&
           a.Top() < b.Top() + b.Height() && b.Top() < a.Top() + a.Height();
}
} // namespace

void PaintPendingForms() {
    for (Form* form : stacking) form->PaintIfNeeded();
}

Form* ActiveForm() {
    return active;
}

Form* FormOfWidget(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget())
        if (auto* own = dynamic_cast<const FormWidget*>(widget)) return &own->Owner();
    return nullptr;
}

Form::Form(FormLayout layout) : layout_(std::move(layout)), canvas_(&buffer_, [this] { QueueChanges(); }) {
    InstallInputGate();
    widget_ = new FormWidget(*this, TheStage().Surface());
    widget_->hide();
    forms.push_back(this);
    Place();
}

Form::~Form() {
    if (active == this) active = nullptr;
    Unstack(this);
    forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
    if (modalLoop_) modalLoop_->quit();
    delete widget_;
}

void Form::Place() {
    const int w = layout_.ClientWidth, h = layout_.ClientHeight;
    switch (layout_.Kind) {
    case FormKind::FullScreen:
    case FormKind::PlainMaximised: SetBounds(0, 0, Stage::Width, Stage::Height); break;
    case FormKind::Dialog:
    case FormKind::PlainCentred: SetBounds((Stage::Width - w) / 2, (Stage::Height - h) / 2, w, h); break;
    case FormKind::Plain:
    case FormKind::Borderless: SetBounds(layout_.Left, layout_.Top, w, h); break;
    }
}

bool Form::Active() const {
    return active == this;
}

QWidget* Form::Surface() const {
    return widget_;
}

void Form::SetBounds(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    widget_->setGeometry(left_, top_, width_, height_);
    if (buffer_.width() != width_ || buffer_.height() != height_) {
        buffer_ = QImage(width_, height_, QImage::Format_RGB32);
        buffer_.fill(ToQColor(color_));
        needsPaint_ = true;
    }
    widget_->update();
}

void Form::BringToFront() {
    if (!visible_) return;
    Unstack(this);
    stacking.push_back(this);
    widget_->raise();
}

void Form::SetCursor(Cursor cursor) {
    ApplyCursor(widget_, cursor);
}

void Form::Activate() {
    if (active == this) return;
    active = this;
    widget_->setFocus();
    RunHandler([this] { FormActivate(); });
}

void Form::Show() {
    if (!visible_) {
        visible_ = true;
        needsPaint_ = true;
        widget_->show();
        TheStage().ShowWindow();
        FormShow();
    }
    BringToFront();
    // Shown over a window that a modal one blocks (the hub shown again by the
    // market's close handler): visible, but no activation.
    if (!InputBlocked()) Activate();
}

void Form::SetVisible(bool visible) {
    if (visible)
        Show();
    else
        Hide();
}

void Form::ShowModal() {
    if (visible_ || modalLoop_) throw std::logic_error("Cannot make a visible window modal");
    Form* opener = active;
    std::vector<Form*> blocked;
    for (Form* form : forms)
        if (form != this && form->visible_) {
            ++form->modalBlocks_;
            blocked.push_back(form);
        }
    QEventLoop loop;
    modalLoop_ = &loop;
    try {
        Show();
    } catch (...) {
        modalLoop_ = nullptr;
        for (Form* form : blocked) --form->modalBlocks_;
        throw;
    }
    // A window hidden by one it opened and shown again before that one closed
    // (the hub under the market or a battle) is still modal when its loop
    // gets control back; only a window that stays hidden returns.
    while (visible_ && !Application.Terminated()) loop.exec();
    modalLoop_ = nullptr;
    for (Form* form : blocked) --form->modalBlocks_;
    if (visible_) Hide();
    // The opener gets the focus back without a new activation.
    if (opener && opener->visible_ && !opener->InputBlocked()) {
        active = opener;
        opener->widget_->setFocus();
    }
}

void Form::Close() {
    FormClose();
    Hide();
    if (Application.MainForm() == this) Application.Terminate();
}

void Form::Hide() {
    if (!visible_) return;
    visible_ = false;
    widget_->hide();
    // A modal window that is no longer seen must not keep the program waiting on it.
    if (modalLoop_) modalLoop_->quit();
    Unstack(this);
    MarkUncovered();
    if (active == this) {
        active = TopmostOpen();
        if (active) active->widget_->setFocus();
    }
    FormHide();
}

void Form::MarkUncovered() {
    for (Form* form : stacking)
        if (Overlap(*form, *this)) form->Invalidate();
}

void Form::Invalidate() {
    needsPaint_ = true;
    widget_->update();
}

void Form::Repaint() {
    needsPaint_ = true;
    if (visible_) TheStage().Present();
}

void Form::PaintIfNeeded() {
    if (!needsPaint_) return;
    needsPaint_ = false;
    if (BackgroundBrush == BrushStyle::Solid) buffer_.fill(ToQColor(color_));
    const bool nested = painting_;
    painting_ = true;
    {
        PaintScope scope;
        try {
            FormPaint();
        } catch (const std::exception& error) {
            // Reported after the paint, once per message, so that repainting does not loop on the error box.
            ReportPaintFailureOnce(layout_.Name + '\n' + error.what(), error.what());
        }
    }
    painting_ = nested;
    if (!nested) ShowChanges();
}

// A repaint usually draws what was there: the screen is asked to take only
// the area that differs from what it last got, so that the stage renders the
// controls over an unchanged window again not at all.
void Form::ShowChanges() {
    const QRect changed = TakeChangedArea(buffer_, shown_);
    if (!changed.isEmpty()) widget_->update(changed);
}

void Form::DispatchMouseDown(MouseButton button, u8 shift, int x, int y) {
    RunHandler([&] { FormMouseDown(button, shift, x, y); });
}

void Form::DispatchMouseMove(u8 shift, int x, int y) {
    RunHandler([&] { FormMouseMove(shift, x, y); });
}

void Form::DispatchMouseUp(MouseButton button, u8 shift, int x, int y, bool inside) {
    RunHandler([&] { FormMouseUp(button, shift, x, y); });
    if (inside && button == MouseButton::Left) RunHandler([&] { FormClick(); });
}

void Form::DispatchKeyDown(int key, u8 shift) {
    RunHandler([&] { FormKeyDown(key, shift); });
}

void Form::DispatchKeyPress(char key) {
    RunHandler([&] { FormKeyPress(key); });
}
