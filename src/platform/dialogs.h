// Message boxes and file dialogs. The windows ask through one replaceable
// service, so tests can answer for the player; the real one shows Qt's own
// modal dialogs centred on the stage.
#pragma once

#include <memory>
#include <optional>
#include <string>

class QFileDialog;
class QMessageBox;

enum class MessageKind { Plain, Information, Warning, Error, Question };

struct FileDialogRequest {
    std::string Title;
    std::string InitialFolder;
    std::string FileName;
    std::string Filter; // Qt's form: "Saved games (*.sav)"; empty for none
};

class DialogService {
  public:
    virtual ~DialogService() = default;
    // A box with an OK button.
    virtual void Message(const std::string& caption, const std::string& text, MessageKind kind) = 0;
    // A box with Yes and No; true for Yes.
    virtual bool AskYesNo(const std::string& caption, const std::string& text) = 0;
    // The chosen path, or nothing when the player cancelled.
    virtual std::optional<std::string> AskOpenFile(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> AskSaveFile(const FileDialogRequest& request) = 0;
};

// The real service's dialogs, made and not yet shown (for the layer's tests):
// a message box (Yes and No when yesNo, else OK) and an open or save dialog.
std::unique_ptr<QMessageBox> MakeMessageBox(const std::string& caption, const std::string& text,
                                            MessageKind kind, bool yesNo);
std::unique_ptr<QFileDialog> MakeFileDialog(const FileDialogRequest& request, bool save);
// Sets a made dialog up for a request as a new one would be.
void PrepareFileDialog(QFileDialog& dialog, const FileDialogRequest& request);
// The open or save dialog the real service shows, kept between openings
// (owned by the stage's window, or by nobody when there is no stage).
QFileDialog& KeptFileDialog(const FileDialogRequest& request, bool save);
// Builds the kept open and save dialogs, hidden, on the given folder, so that
// even the first opening costs no more than showing one.
void BuildFileDialogsAhead(const std::string& folder);

DialogService& Dialogs();
// Installs a service (not owned); nullptr brings back Qt's dialogs.
void SetDialogs(DialogService* service);

// The boxes the game shows, captioned with the application title unless a
// caption is given. One asked for inside a paint is shown right after it.
void ShowMessage(const std::string& text);
void ShowMessageBox(const std::string& text, const std::string& caption, MessageKind kind);
bool AskYesNo(const std::string& text);
// The standard error box, captioned with the application title ("KRVSE").
void ShowErrorBox(const std::string& text);

// An open or save dialog placed on a window, kept between uses.
class FileDialog {
  public:
    enum class Kind { Open, Save };
    explicit FileDialog(Kind kind) : kind_(kind) {}

    std::string Title;
    std::string InitialDir;
    std::string FileName; // proposed before Execute, chosen after it
    std::string Filter;

    // True when the player chose a file (then in FileName).
    bool Execute();

  private:
    Kind kind_;
};
