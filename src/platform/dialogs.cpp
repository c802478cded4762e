/*
 * Sends message boxes, questions and file dialogs through one current service, which is Qt's own
 * until another is installed. A box with just an OK button can be put off until a running paint is
 * over, because nobody waits for its answer. Questions and file dialogs are put at once, since
 * their callers need the result on return.
 */
#include "platform/dialogs.h"

#include "platform/application.h"
#include "platform/error_reports.h"
#include "platform/qt_conversions.h"
#include "platform/stage.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>

namespace {

// Before the stage exists the dialogs have no parent and open as windows of their own.
QWidget* DialogParent() {
    return StageExists() ? TheStage().Window() : nullptr;
}

class QtDialogs : public DialogService {
  public:
    void Message(const std::string& caption, const std::string& text, MessageKind kind) override {
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        switch (kind) {
        case MessageKind::Plain: break;
        case MessageKind::Information: icon = QMessageBox::Information; break;
        case MessageKind::Warning: icon = QMessageBox::Warning; break;
        case MessageKind::Error: icon = QMessageBox::Critical; break;
        case MessageKind::Question: icon = QMessageBox::Question; break;
        }
        QMessageBox box(icon, ToQString(caption), ToQString(text), QMessageBox::Ok, DialogParent());
        // Blocks until the box is closed, but runs an event loop meanwhile, so timers and paints
        // can go on behind it.
        box.exec();
    }
    bool AskYesNo(const std::string& caption, const std::string& text) override {
        QMessageBox box(QMessageBox::Question, ToQString(caption), ToQString(text),
                        QMessageBox::Yes | QMessageBox::No, DialogParent());
        // Closing the box with Escape counts as No.
        return box.exec() == QMessageBox::Yes;
    }
    std::optional<std::string> AskOpenFile(const FileDialogRequest& request) override {
        return Ask(request, QFileDialog::AcceptOpen);
    }
    std::optional<std::string> AskSaveFile(const FileDialogRequest& request) override {
        return Ask(request, QFileDialog::AcceptSave);
    }

  private:
    static std::optional<std::string> Ask(const FileDialogRequest& request, QFileDialog::AcceptMode mode) {
        QFileDialog dialog(DialogParent(), ToQString(request.Title), ToQString(request.InitialFolder),
                           ToQString(request.Filter));
        dialog.setAcceptMode(mode);
        // Opening accepts just a file that exists; saving also takes a new name typed in.
        dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                           : QFileDialog::AnyFile);
        // An existing save is replaced without a question, as the game has always done.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (!request.FileName.empty()) dialog.selectFile(ToQString(request.FileName));
        // A cancelled dialog and an empty selection both come back as nothing.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
        return FromQString(dialog.selectedFiles().front());
    }
};

// The built-in service lives as long as the program and is never replaced itself, so SetDialogs
// can return to it at any time.
QtDialogs qtDialogs;
DialogService* current = &qtDialogs;

} // namespace

DialogService& Dialogs() {
    return *current;
}

void SetDialogs(DialogService* service) {
    current = service ? service : &qtDialogs;
}

namespace {
// A box asked for while a window paints comes right after the paint: a modal
// box inside a paint would paint into the paint.
void ShowBox(const std::string& caption, const std::string& text, MessageKind kind) {
    // Without a Qt application no event loop would run the timer, so the box is then shown
    // directly.
    if (PaintInProgress() && QCoreApplication::instance()) {
        // A delay of 0 means as soon as control is back in the event loop, when the paint has
        // returned. The strings are captured by value because the caller's may be gone by then,
        // and the service is looked up at that moment, so one installed in between gets the box.
        QTimer::singleShot(0, QCoreApplication::instance(),
                           [caption, text, kind] { Dialogs().Message(caption, text, kind); });
        return;
    }
    Dialogs().Message(caption, text, kind);
}
} // namespace

void ShowMessage(const std::string& text) {
    ShowBox(Application.Title, text, MessageKind::Plain);
}

void ShowMessageBox(const std::string& text, const std::string& caption, MessageKind kind) {
    ShowBox(caption, text, kind);
}

bool AskYesNo(const std::string& text) {
    return Dialogs().AskYesNo(Application.Title, text);
}

void ShowErrorBox(const std::string& text) {
    ShowBox(Application.Title, text, MessageKind::Error);
}

bool FileDialog::Execute() {
    const FileDialogRequest request{Title, InitialDir, FileName, Filter};
    const std::optional<std::string> chosen =
        kind_ == Kind::Open ? Dialogs().AskOpenFile(request) : Dialogs().AskSaveFile(request);
    // After a cancel FileName keeps the proposal; after a choice it holds the path, which the next
    // Execute proposes again.
    if (!chosen) return false;
    FileName = *chosen;
    return true;
}
