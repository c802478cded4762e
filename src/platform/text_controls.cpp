/*
 * Wraps Qt's label, one-line edit and plain-text edit widgets. Each constructor hands a new widget
 * to the Control base and keeps a typed pointer to that same widget, and the later calls work
 * through it. Strings pass to Qt and back through ToQString and FromQString, and the edit's change
 * signal reaches the owner's handler through RunHandler.
 */
#include "platform/text_controls.h"

#include "platform/error_reports.h"
#include "platform/qt_conversions.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>

namespace {
// The role has to be the one the widget paints its background with: Window for a label, Base for
// the memo's text area. Auto fill is switched on because a label otherwise leaves the colour
// unpainted.
void SetBackground(QWidget* widget, Colour colour, QPalette::ColorRole role) {
    QPalette palette = widget->palette();
    palette.setColor(role, ToQColor(colour));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}
} // namespace

Label::Label(ControlParent parent, const std::string& caption)
    : Control(parent, new QLabel), label_(static_cast<QLabel*>(Widget())) {
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Plain text keeps a caption with tags in it from being rendered as rich text.
    label_->setTextFormat(Qt::PlainText);
    SetCaption(caption);
}

void Label::SetCaption(const std::string& caption) {
    label_->setText(ToQString(caption));
    if (autoSize_) label_->adjustSize();
}

std::string Label::Caption() const {
    return FromQString(label_->text());
}

void Label::SetTransparent(bool transparent) {
    // The palette keeps its colour, so switching transparency off again brings the last colour
    // back.
    label_->setAutoFillBackground(!transparent);
}

void Label::SetColor(Colour colour) {
    SetBackground(label_, colour, QPalette::Window);
}

void Label::SetAlignment(Alignment alignment) {
    const Qt::Alignment horizontal = alignment == Alignment::Center  ? Qt::AlignHCenter
                                     : alignment == Alignment::Right ? Qt::AlignRight
                                                                     : Qt::AlignLeft;
    label_->setAlignment(horizontal | Qt::AlignTop);
}

void Label::SetWordWrap(bool wrap) {
    label_->setWordWrap(wrap);
}

void Label::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    if (autoSize_) label_->adjustSize();
}

Edit::Edit(ControlParent parent) : Control(parent, new QLineEdit), edit_(static_cast<QLineEdit*>(Widget())) {
    // The signal also fires when SetText changes the text, not just on typing. OnChange is read at
    // that moment, so it can be assigned after construction.
    QObject::connect(edit_, &QLineEdit::textChanged, [this] { RunHandler(OnChange); });
}

std::string Edit::Text() const {
    return FromQString(edit_->text());
}

void Edit::SetText(const std::string& text) {
    edit_->setText(ToQString(text)); // the maximum length cuts it
}

void Edit::SetMaxLength(int length) {
    // A negative length counts as 0. MaxLength() then reports 0 while the widget gets 32767, the
    // default of QLineEdit.
    maxLength_ = length > 0 ? length : 0;
    edit_->setMaxLength(maxLength_ > 0 ? maxLength_ : 32767);
}

void Edit::SetReadOnly(bool readOnly) {
    edit_->setReadOnly(readOnly);
}

Memo::Memo(ControlParent parent)
    : Control(parent, new QPlainTextEdit), memo_(static_cast<QPlainTextEdit*>(Widget())) {}

void Memo::Clear() {
    memo_->clear();
}

void Memo::AddLine(const std::string& line) {
    memo_->appendPlainText(ToQString(line));
}

std::vector<std::string> Memo::Lines() const {
    std::vector<std::string> lines;
    for (QTextBlock block = memo_->document()->begin(); block.isValid(); block = block.next())
        lines.push_back(FromQString(block.text()));
    // A text document has at least one block even when empty, so an empty memo would otherwise
    // return one blank line. A memo holding a single blank line therefore also returns none.
    if (lines.size() == 1 && lines[0].empty()) lines.clear();
    return lines;
}

void Memo::SetReadOnly(bool readOnly) {
    memo_->setReadOnly(readOnly);
}

void Memo::SetColor(Colour colour) {
    SetBackground(memo_, colour, QPalette::Base);
}
