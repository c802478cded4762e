/*
 * Wraps Qt's combo box and list so that the game's handlers hear of the user's choices and not of
 * changes the program makes. The combo box gets this from the signal it listens to, the list from
 * a flag raised around its own changes.
 */
#include "platform/list_controls.h"

#include "platform/error_reports.h"
#include "platform/qt_conversions.h"

#include <QComboBox>
#include <QListWidget>

ComboBox::ComboBox(ControlParent parent)
    : Control(parent, new QComboBox, true), box_(static_cast<QComboBox*>(Widget())) {
    box_->setEditable(false);
    // Qt sends activated only for a choice by the user, even of the item already chosen, so
    // SetItemIndex does not run OnChange.
    QObject::connect(box_, &QComboBox::activated, [this] { RunHandler(OnChange); });
}

void ComboBox::Clear() {
    box_->clear();
}

void ComboBox::AddItem(const std::string& item) {
    box_->addItem(ToQString(item));
}

int ComboBox::Count() const {
    return box_->count();
}

std::string ComboBox::Item(int index) const {
    return FromQString(box_->itemText(index));
}

int ComboBox::ItemIndex() const {
    return box_->currentIndex();
}

void ComboBox::SetItemIndex(int index) {
    // An index out of range clears the selection.
    box_->setCurrentIndex(index >= 0 && index < box_->count() ? index : -1);
}

std::string ComboBox::Text() const {
    return FromQString(box_->currentText());
}

ListBox::ListBox(ControlParent parent)
    : Control(parent, new QListWidget, true), list_(static_cast<QListWidget*>(Widget())) {
    // This signal also comes when code moves the current row, hence the flag.
    QObject::connect(list_, &QListWidget::currentRowChanged, [this] {
        if (!settingByProgram_) Clicked();
    });
}

void ListBox::Clear() {
    // Clearing can change the current row, which must not count as a click.
    settingByProgram_ = true;
    list_->clear();
    settingByProgram_ = false;
}

void ListBox::AddItem(const std::string& item) {
    settingByProgram_ = true;
    list_->addItem(ToQString(item));
    settingByProgram_ = false;
}

int ListBox::Count() const {
    return list_->count();
}

std::string ListBox::Item(int index) const {
    const QListWidgetItem* item = list_->item(index);
    // Qt gives null for an index outside the list, which becomes an empty string.
    return item ? FromQString(item->text()) : std::string();
}

int ListBox::ItemIndex() const {
    return list_->currentRow();
}

void ListBox::SetItemIndex(int index) {
    settingByProgram_ = true;
    list_->setCurrentRow(index >= 0 && index < list_->count() ? index : -1);
    settingByProgram_ = false;
}
