#include "platform/dialogs.h"

#include "platform/application.h"
#include "platform/error_reports.h"
#include "platform/qt_conversions.h"
#include "platform/stage.h"

#include "platform/game_font.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTimer>
#include <QTreeView>

namespace {

// Before the stage exists the dialogs have no parent and open as windows of their own.
QWidget* DialogParent() {
    return StageExists() ? TheStage().Window() : nullptr;
}

// The game's dress for the desktop's dialogs: the hangar's dark steel with
// yellow lettering, lists on a deeper steel, buttons in the middle grey of
// the game's plates with black captions, a navy selection; Arial bold.
void DressInTheGamesLook(QWidget& dialog) {
    QPalette palette = dialog.palette();
    const QColor steel(46, 52, 62), deep(24, 28, 36), plate(132, 138, 148), yellow(Qt::yellow);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, steel);
        palette.setColor(group, QPalette::WindowText, yellow);
        palette.setColor(group, QPalette::Base, deep);
        palette.setColor(group, QPalette::AlternateBase, steel);
        palette.setColor(group, QPalette::Text, yellow);
        palette.setColor(group, QPalette::PlaceholderText, plate);
        palette.setColor(group, QPalette::Button, plate);
        palette.setColor(group, QPalette::ButtonText, Qt::black);
        palette.setColor(group, QPalette::Highlight, QColor(0, 0, 128));
        palette.setColor(group, QPalette::HighlightedText, yellow);
        palette.setColor(group, QPalette::Light, plate.lighter(130));
        palette.setColor(group, QPalette::Midlight, plate.lighter(115));
        palette.setColor(group, QPalette::Mid, plate.darker(130));
        palette.setColor(group, QPalette::Dark, plate.darker(170));
        palette.setColor(group, QPalette::Shadow, Qt::black);
        palette.setColor(group, QPalette::ToolTipBase, deep);
        palette.setColor(group, QPalette::ToolTipText, yellow);
    }
    palette.setColor(QPalette::Disabled, QPalette::WindowText, plate);
    palette.setColor(QPalette::Disabled, QPalette::Text, plate);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, plate.darker(150));
    dialog.setPalette(palette);
    GameFont font;
    font.Name = "Arial";
    font.Size = 9;
    font.Style = fsBold;
    dialog.setFont(ToQFont(font));
}

// What the folder list calls a file: a saved game is this game's, not the
// desktop's idea of a ".sav" file.
class SavedGameTypes : public QFileIconProvider {
  public:
    QString type(const QFileInfo& info) const override {
        if (info.isFile() && info.suffix().compare("sav", Qt::CaseInsensitive) == 0)
            return QStringLiteral("Karvossa saved game");
        return QFileIconProvider::type(info);
    }
};

// Within the 800 x 600 stage, its title bar included.
constexpr int FileDialogWidth = 760, FileDialogHeight = 520;

class QtDialogs : public DialogService {
  public:
    void Message(const std::string& caption, const std::string& text, MessageKind kind) override {
        MakeMessageBox(caption, text, kind, false)->exec();
    }
    bool AskYesNo(const std::string& caption, const std::string& text) override {
        return MakeMessageBox(caption, text, MessageKind::Question, true)->exec() == QMessageBox::Yes;
    }
    std::optional<std::string> AskOpenFile(const FileDialogRequest& request) override {
        return Ask(request, false);
    }
    std::optional<std::string> AskSaveFile(const FileDialogRequest& request) override {
        return Ask(request, true);
    }

  private:
    static std::optional<std::string> Ask(const FileDialogRequest& request, bool save) {
        QFileDialog& dialog = KeptFileDialog(request, save);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
        return FromQString(dialog.selectedFiles().front());
    }
};

// The built-in service lives as long as the program and is never replaced itself, so SetDialogs
// can return to it at any time.
QtDialogs qtDialogs;
DialogService* current = &qtDialogs;

} // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(const std::string& caption, const std::string& text,
                                            MessageKind kind, bool yesNo) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (kind) {
    case MessageKind::Plain: break;
    case MessageKind::Information: icon = QMessageBox::Information; break;
    case MessageKind::Warning: icon = QMessageBox::Warning; break;
    case MessageKind::Error: icon = QMessageBox::Critical; break;
    case MessageKind::Question: icon = QMessageBox::Question; break;
    }
    auto box = std::make_unique<QMessageBox>(icon, ToQString(caption), ToQString(text),
                                             yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                                             DialogParent());
    DressInTheGamesLook(*box);
    return box;
}

std::unique_ptr<QFileDialog> MakeFileDialog(const FileDialogRequest& request, bool save) {
    auto dialog = std::make_unique<QFileDialog>(DialogParent(), ToQString(request.Title),
                                                ToQString(request.InitialFolder), ToQString(request.Filter));
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // An existing save is replaced without a question, as the game has always done.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    // The toolkit's own dialog, so that it takes the game's dress and names.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    static SavedGameTypes types;
    dialog->setIconProvider(&types);
    DressInTheGamesLook(*dialog);
    // Size, type and date as wide as their texts, the name taking the rest.
    if (auto* list = dialog->findChild<QTreeView*>()) {
        QHeaderView* header = list->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    // The list of names the typing completes to closes with the dialog, which
    // is kept hidden: left open, it would take the stage's next click.
    if (auto* name = dialog->findChild<QLineEdit*>("fileNameEdit"); name && name->completer())
        QObject::connect(dialog.get(), &QDialog::finished, name->completer(),
                         [completions = name->completer()] { completions->popup()->hide(); });
    PrepareFileDialog(*dialog, request);
    return dialog;
}

void PrepareFileDialog(QFileDialog& dialog, const FileDialogRequest& request) {
    // What the player changed in the last opening goes: the folder he went
    // to, the name he typed or picked, the list's look, the dialog's size.
    if (!request.InitialFolder.empty()) dialog.setDirectory(ToQString(request.InitialFolder));
    dialog.selectNameFilter(dialog.nameFilters().value(0));
    dialog.setViewMode(QFileDialog::Detail);
    // The name first: emptying it selects what it now names, the folder.
    if (auto* name = dialog.findChild<QLineEdit*>("fileNameEdit")) {
        name->clear();
        // The typing goes to the name, wherever it went when the dialog closed.
        for (QWidget* had : {QApplication::focusWidget(), dialog.focusWidget()})
            if (had && had->window() == &dialog) had->clearFocus();
        name->setFocus();
    }
    if (auto* list = dialog.findChild<QTreeView*>()) {
        list->selectionModel()->clear();
        list->scrollToTop();
    }
    if (!request.FileName.empty()) dialog.selectFile(ToQString(request.FileName));
    dialog.resize(FileDialogWidth, FileDialogHeight);
    if (auto* places = dialog.findChild<QSplitter*>()) places->setSizes({130, FileDialogWidth - 130});
}

// Building the dialog costs more than a frame (dozens of widgets, a window of
// its own), so each kind is built once on the stage and set up afresh at
// every opening; another title, filter or parent makes a new one.
QFileDialog& KeptFileDialog(const FileDialogRequest& request, bool save) {
    struct Kept {
        QPointer<QFileDialog> dialog;
        std::string title, filter;
        // The way back and forward through the folders the player went to
        // cannot be emptied: a dialog he took elsewhere is not used again.
        bool wentElsewhere = false;
    };
    static Kept kept[2];
    Kept& mine = kept[save ? 1 : 0];
    if (!mine.dialog || mine.dialog->parentWidget() != DialogParent() || mine.title != request.Title ||
        mine.filter != request.Filter || mine.wentElsewhere) {
        delete mine.dialog.data();
        mine = {MakeFileDialog(request, save).release(), request.Title, request.Filter};
        QObject::connect(mine.dialog, &QFileDialog::directoryEntered, mine.dialog,
                         [&mine] { mine.wentElsewhere = true; });
        return *mine.dialog;
    }
    // The list follows files made, renamed and removed while the dialog is
    // hidden, but not one rewritten in place: leaving the folder (unseen by
    // the dialog) makes it read the folder afresh when it comes back.
    if (auto* files = mine.dialog->findChild<QFileSystemModel*>()) {
        const QSignalBlocker unseen(files);
        files->setRootPath(QString());
    }
    PrepareFileDialog(*mine.dialog, request);
    return *mine.dialog;
}

void BuildFileDialogsAhead(const std::string& folder) {
    for (bool save : {false, true}) {
        QFileDialog& dialog = KeptFileDialog({"", folder, "", ""}, save);
        // Its window and looks too, so that the first opening only shows it.
        dialog.ensurePolished();
        dialog.winId();
    }
}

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
