// Controls that show or take text: labels, one-line edits and the memo.
#pragma once

#include "platform/control.h"

#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

enum class Alignment : u8 { Left, Center, Right };

class Label : public Control {
  public:
    explicit Label(ControlParent parent, const std::string& caption = "");
    void SetCaption(const std::string& caption);
    std::string Caption() const;
    // A transparent label shows the window's drawing behind its text.
    void SetTransparent(bool transparent);
    void SetColor(Colour colour); // the background; makes the label opaque
    void SetAlignment(Alignment alignment);
    void SetWordWrap(bool wrap);
    // With AutoSize the label takes the size of its caption.
    void SetAutoSize(bool autoSize);

  private:
    QLabel* label_;
    bool autoSize_ = false;
};

// OnChange runs after every change of the text.
class Edit : public Control {
  public:
    explicit Edit(ControlParent parent);
    std::string Text() const;
    void SetText(const std::string& text);
    // At most this many characters can be typed or set; 0 for no limit.
    void SetMaxLength(int length);
    int MaxLength() const { return maxLength_; }
    void SetReadOnly(bool readOnly);
    std::function<void()> OnChange;

  private:
    QLineEdit* edit_;
    int maxLength_ = 0;
};

class Memo : public Control {
  public:
    explicit Memo(ControlParent parent);
    void Clear();
    void AddLine(const std::string& line);
    std::vector<std::string> Lines() const;
    void SetReadOnly(bool readOnly);
    void SetColor(Colour colour);

  private:
    QPlainTextEdit* memo_;
};
