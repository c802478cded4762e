// The desktop's dialogs as the game shows them: the file dialogs fit the
// 800 x 600 stage with every column of the saves' folder readable, call a
// saved game by what it is, and wear the game's colours and font; a message
// box keeps its texts, buttons and icon in that same dress.
#include "platform/dialogs.h"
#include "platform/game_font.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCompleter>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr int StageWidth = 800, StageHeight = 600;

// A saves folder as a player's looks after a few games.
class SavesFolder {
  public:
    SavesFolder() {
        for (const auto& [name, bytes] : std::initializer_list<std::pair<const char*, std::size_t>>{
                 {"quick profit t3145.sav", 133'000},
                 {"profit in sarvenne t121930.sav", 133'116},
                 {"the northern coast t302359.sav", 9'133'116}}) {
            std::ofstream file(folder.filePath(name).toStdString(), std::ios::binary);
            file << std::string(bytes, '\0');
        }
    }
    std::string Path() const { return folder.path().toStdString(); }

  private:
    QTemporaryDir folder;
};

// The dialog shown with its folder read in, as the player first sees it.
QTreeView* ShownWithFolderRead(QFileDialog& dialog) {
    dialog.show();
    auto* view = dialog.findChild<QTreeView*>();
    if (!view) return nullptr;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 5000) {
        QCoreApplication::processEvents();
        const QModelIndex root = view->rootIndex();
        if (root.isValid() && view->model()->rowCount(root) >= 3) break;
    }
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(); // sizes and dates come in after the names
    return view;
}

void ExpectTheGamesDress(const QWidget& widget) {
    const QPalette palette = widget.palette();
    // The game's steel and its yellow lettering, not the desktop's light grey.
    EXPECT_LT(palette.color(QPalette::Window).lightness(), 90);
    EXPECT_EQ(palette.color(QPalette::WindowText), QColor(Qt::yellow));
    GameFont arial;
    arial.Name = "Arial";
    EXPECT_EQ(widget.font().family(), ToQFont(arial).family());
    EXPECT_TRUE(widget.font().bold());
}

TEST(FileDialogs, TheLoadDialogFitsTheStageWithEveryColumnWhole) {
    const SavesFolder saves;
    for (bool save : {false, true}) {
        SCOPED_TRACE(save ? "save dialog" : "load dialog");
        const std::unique_ptr<QFileDialog> dialog = MakeFileDialog({"", saves.Path(), "", ""}, save);
        QTreeView* view = ShownWithFolderRead(*dialog);
        ASSERT_NE(view, nullptr);
        EXPECT_LE(dialog->width(), StageWidth - 20);
        EXPECT_LE(dialog->height(), StageHeight - 40); // with its title bar
        ExpectTheGamesDress(*dialog);

        const QAbstractItemModel& model = *view->model();
        const QModelIndex root = view->rootIndex();
        ASSERT_EQ(model.rowCount(root), 3);
        int columnsSeen = 0;
        for (int column = 0; column < model.columnCount(root); ++column) {
            if (view->isColumnHidden(column)) continue;
            ++columnsSeen;
            for (int row = 0; row < model.rowCount(root); ++row) {
                const QModelIndex index = model.index(row, column, root);
                const QString text = index.data().toString();
                ASSERT_FALSE(text.isEmpty()) << "column " << column << " row " << row;
                // The item's text margins, as the style draws them, and the file's icon.
                const int margins =
                    2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
                const int icon = column == 0 ? view->iconSize().width() + margins / 2 : 0;
                const int needed = view->fontMetrics().horizontalAdvance(text) + icon + margins;
                EXPECT_GE(view->visualRect(index).width(), needed)
                    << "\"" << text.toStdString() << "\" in column " << column;
                EXPECT_LE(view->visualRect(index).right(), view->viewport()->width())
                    << "\"" << text.toStdString() << "\" runs out of the list";
            }
        }
        EXPECT_EQ(columnsSeen, 4) << "name, size, type and date";
    }
}

TEST(FileDialogs, ASavedGameIsCalledASavedGameOfThisGame) {
    const SavesFolder saves;
    const std::unique_ptr<QFileDialog> dialog = MakeFileDialog({"", saves.Path(), "", ""}, false);
    QTreeView* view = ShownWithFolderRead(*dialog);
    ASSERT_NE(view, nullptr);
    const QAbstractItemModel& model = *view->model();
    const QModelIndex root = view->rootIndex();
    ASSERT_EQ(model.rowCount(root), 3);
    for (int row = 0; row < model.rowCount(root); ++row)
        EXPECT_EQ(model.index(row, 2, root).data().toString(), QString("Karvossa saved game"))
            << model.index(row, 0, root).data().toString().toStdString();
}

TEST(FileDialogs, TheDialogsKeepTheirFoldersNamesAndModes) {
    const SavesFolder saves;
    const std::unique_ptr<QFileDialog> save =
        MakeFileDialog({"Save", saves.Path(), "quick profit t3145", ""}, true);
    EXPECT_EQ(save->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(save->directory().absolutePath().toStdString(),
              QDir(QString::fromStdString(saves.Path())).absolutePath().toStdString());
    EXPECT_TRUE(save->testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(save->windowTitle(), QString("Save"));
    const std::unique_ptr<QFileDialog> load = MakeFileDialog({"", saves.Path(), "", ""}, false);
    EXPECT_EQ(load->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(load->fileMode(), QFileDialog::ExistingFile);
}

// What a player sees of an open file dialog, to hold a kept one against a new one.
struct DialogLook {
    QString title, folder, name;
    QStringList selected;
    QFileDialog::AcceptMode mode;
    QFileDialog::ViewMode view;
    QSize size;
    QString focus;
    QString sizeShown; // the size column of the first save
};

DialogLook LookOf(QFileDialog& dialog) {
    QTreeView* view = ShownWithFolderRead(dialog);
    const QModelIndex root = view->rootIndex();
    const QModelIndexList rows = view->model()->match(view->model()->index(0, 0, root), Qt::DisplayRole,
                                                      "quick profit t3145.sav", 1, Qt::MatchExactly);
    return {dialog.windowTitle(),
            dialog.directory().absolutePath(),
            dialog.findChild<QLineEdit*>("fileNameEdit")->text(),
            dialog.selectedFiles(),
            dialog.acceptMode(),
            dialog.viewMode(),
            dialog.size(),
            QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(),
            rows.isEmpty() ? QString() : rows.front().siblingAtColumn(1).data().toString()};
}

// Runs one opening of Qt's file dialog: what to do in it, then it closes.
void InTheNextFileDialog(const std::function<void(QFileDialog&)>& act) {
    QTimer::singleShot(0, [act] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            act(*dialog);
            dialog->reject();
        } else {
            InTheNextFileDialog(act);
        }
    });
}

// The dialog is built once and kept; whatever the player did in it last time
// (a typed name, completions left open, the list's look, its size) is gone
// when it opens again, and a save replaced in between shows as it is now. One
// he took to other folders is built anew: its way back to them cannot be
// emptied.
TEST(FileDialogs, AKeptDialogOpensAsANewOneWould) {
    const SavesFolder saves;
    struct Case {
        const char* what;
        bool kept;
        std::function<void(QFileDialog&)> act;
    };
    const std::vector<Case> cases{
        {"typed, looked and left", true,
         [&](QFileDialog& dialog) {
             auto& name = *dialog.findChild<QLineEdit*>("fileNameEdit");
             name.setText("typed by the player");
             dialog.setViewMode(QFileDialog::List);
             dialog.resize(400, 300);
             dialog.findChild<QTreeView*>()->setFocus();
             // The names his typing completes to, left open.
             name.completer()->setCompletionPrefix(QString::fromStdString(saves.Path() + "/q"));
             name.completer()->complete();
         }},
        {"went to another folder", false,
         [](QFileDialog& dialog) { dialog.findChild<QToolButton*>("toParentButton")->click(); }},
    };
    DialogService& before = Dialogs();
    SetDialogs(nullptr);
    for (bool save : {true, false})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(save ? "save dialog, " : "load dialog, ") + c.what);
            const FileDialogRequest request{"", saves.Path(), save ? "quick profit t3145" : "", ""};
            const auto ask = [&] {
                return save ? Dialogs().AskSaveFile(request) : Dialogs().AskOpenFile(request);
            };
            QPointer<QFileDialog> first;
            InTheNextFileDialog([&](QFileDialog& dialog) {
                first = &dialog;
                LookOf(dialog);
                c.act(dialog);
            });
            EXPECT_FALSE(ask());
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the completions stay over the stage";
            {
                std::ofstream replaced(saves.Path() + "/quick profit t3145.sav", std::ios::binary);
                replaced << std::string(2'500'000, '\0');
            }
            QPointer<QFileDialog> second;
            DialogLook seen;
            InTheNextFileDialog([&](QFileDialog& dialog) {
                second = &dialog;
                seen = LookOf(dialog);
            });
            EXPECT_FALSE(ask());
            // A new one, as the game built it at every opening.
            const std::unique_ptr<QFileDialog> fresh = MakeFileDialog(request, save);
            const DialogLook expected = LookOf(*fresh);
            fresh->hide();
            EXPECT_EQ(expected.sizeShown.toStdString(), "2.38 MiB");
            EXPECT_EQ(first && first == second, c.kept) << "kept or built anew";
            EXPECT_EQ(seen.title, expected.title);
            EXPECT_EQ(seen.folder, expected.folder);
            EXPECT_EQ(seen.name, expected.name);
            EXPECT_EQ(seen.selected, expected.selected);
            EXPECT_EQ(seen.mode, expected.mode);
            EXPECT_EQ(seen.view, expected.view);
            EXPECT_EQ(seen.size, expected.size);
            EXPECT_EQ(seen.focus, expected.focus);
            EXPECT_EQ(seen.sizeShown, expected.sizeShown);
            std::ofstream back(saves.Path() + "/quick profit t3145.sav", std::ios::binary);
            back << std::string(133'000, '\0');
        }
    SetDialogs(&before);
}

TEST(MessageBoxes, KeepTheirTextsButtonsAndIconInTheGamesDress) {
    struct Case {
        MessageKind kind;
        bool yesNo;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
    };
    for (const Case& c :
         {Case{MessageKind::Plain, false, QMessageBox::NoIcon, QMessageBox::Ok},
          Case{MessageKind::Error, false, QMessageBox::Critical, QMessageBox::Ok},
          Case{MessageKind::Warning, false, QMessageBox::Warning, QMessageBox::Ok},
          Case{MessageKind::Question, true, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No}}) {
        SCOPED_TRACE(int(c.kind));
        const std::unique_ptr<QMessageBox> box =
            MakeMessageBox("KRVSE", "THERE IS NO ROOM FOR UNIT IN ESCORT", c.kind, c.yesNo);
        EXPECT_EQ(box->windowTitle(), QString("KRVSE"));
        EXPECT_EQ(box->text(), QString("THERE IS NO ROOM FOR UNIT IN ESCORT"));
        EXPECT_EQ(box->icon(), c.icon);
        EXPECT_EQ(box->standardButtons(), c.buttons);
        ExpectTheGamesDress(*box);
        box->show();
        QCoreApplication::processEvents();
        EXPECT_LE(box->width(), StageWidth);
        EXPECT_LE(box->height(), StageHeight);
        for (QAbstractButton* button : box->buttons()) EXPECT_FALSE(button->text().isEmpty());
        box->hide();
    }
}

} // namespace
