// Lists to choose from: the drop-down combo box and the list box. Items are
// numbered from 0; ItemIndex -1 means nothing is chosen.
#pragma once

#include "platform/control.h"

#include <string>
#include <vector>

class QComboBox;
class QListWidget;

// OnChange runs when the player picks an item.
class ComboBox : public Control {
  public:
    explicit ComboBox(ControlParent parent);
    void Clear();
    void AddItem(const std::string& item);
    int Count() const;
    std::string Item(int index) const;
    int ItemIndex() const;
    void SetItemIndex(int index);
    std::string Text() const;
    std::function<void()> OnChange;

  private:
    QComboBox* box_;
};

// OnClick runs when the player picks an item (by mouse or keys).
class ListBox : public Control {
  public:
    explicit ListBox(ControlParent parent);
    void Clear();
    void AddItem(const std::string& item);
    int Count() const;
    std::string Item(int index) const;
    int ItemIndex() const;
    void SetItemIndex(int index);

  private:
    QListWidget* list_;
    bool settingByProgram_ = false;
};
