// The battle window opened in the generated game folder with all the game's
// windows, a fake clock so that the animations pass at once, and a watcher
// that answers the dialogs the battle opens on top of it.
#pragma once

#include "../../frontend/windows/game_folder_session.h"
#include "campaign/windows/coded_message_window.h"
#include "combat/windows/battle_window.h"
#include "combat/windows/encounter_window.h"
#include "core/combat_setup.h"
#include "core/unit_type.h"
#include "frontend/windows/quick_help_window.h"
#include "frontend/windows/tutorial_window.h"

#include <QTimer>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// Closes the dialogs shown over the battle as soon as they are up, and
// remembers which were shown with which Tag.
class DialogWatcher {
  public:
    // The timer fires only while an event loop runs, which includes the loop of a dialog that is
    // waiting for its answer. That lets it close a dialog while the test's own call is still
    // blocked.
    DialogWatcher() {
        timer_.setInterval(2);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
        timer_.start();
    }
    std::function<void()> encounterAnswer; // run before the encounter dialog closes
    std::vector<i32> encounterTags, tutorialChapters, helpPages, codedMessages;

  private:
    // The four checks are independent, so one tick can close several dialogs. Each value is stored
    // before its window is closed.
    void Answer() {
        if (F_poruka->Visible()) {
            // Runs before the Tag is stored, so a Tag set by the answer is the one recorded: an
            // answer that sets 100 leaves 100 in encounterTags.
            if (encounterAnswer) encounterAnswer();
            encounterTags.push_back(F_poruka->Tag);
            F_poruka->Close();
        }
        if (F_tut->Visible()) {
            tutorialChapters.push_back(F_tut->Tag);
            F_tut->Close();
        }
        if (F_QHELP->Visible()) {
            helpPages.push_back(F_QHELP->Tag);
            F_QHELP->Close();
        }
        if (F_PORraz->Visible()) {
            codedMessages.push_back(GameState.MessageCode);
            F_PORraz->Close();
        }
    }
    QTimer timer_;
};

class BattleWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::filesystem::path folder = GeneratedGameFolder();
        // Skipping returns only from this function. The session then stays null, and a derived
        // SetUp must check IsSkipped before going on.
        if (!std::filesystem::exists(folder / "SLI"))
            GTEST_SKIP() << "no generated game folder at " << folder;
        session = std::make_unique<GameFolderSession>(folder);
        Settings.ReleaseMode = 1;
        // The day starts at 8:00, and the tests work out their expected end times from it.
        GameState.Day = 1;
        GameState.Hour = 8;
        GameState.Minute = 0;
        // Clears each slot, so a test owns exactly the units it adds with Own.
        for (AgencyUnit& unit : AgencyUnits) unit = AgencyUnit{};
        CombatSetup = CombatSetupTemplate;
        CombatSetup.Event = 31;
        CombatSetup.CombatCategory = 3;
        CombatSetup.EncounterCode = 31;
        CombatSetup.Place = 5;
        CombatSetup.PlayerSide.Name = "Agency";
        CombatSetup.PlayerSide.Headquarters = 50;
        CombatSetup.ComputerSide.Name = "Army";
        CombatSetup.ComputerSide.Headquarters = 100;
    }
    void TearDown() override {
        // After a skipped set-up there is no session, so the window is not touched. The watcher
        // goes before the session because its timer looks at the windows.
        if (session && F_COMBAT->Visible()) F_COMBAT->Close();
        watcher.reset();
        session.reset();
    }

    // The first catalogue type of a category and subcategory.
    static u16 TypeOf(u8 category, u8 subcategory) {
        for (int n = 1; n <= UnitCatalogue[0].Number; ++n)
            if (UnitCatalogue[n].Category == category && UnitCatalogue[n].Subcategory == subcategory)
                return static_cast<u16>(n);
        // Marks the test as failed but lets it run on, so the caller may receive 0.
        ADD_FAILURE() << "no type " << int(category) << "/" << int(subcategory);
        return 0;
    }
    // Writes straight into the slot and copies the strength and kind from the catalogue. The slot
    // number later appears as Roster on the field where the unit is deployed.
    static void Own(int slot, u16 type) {
        AgencyUnit& unit = AgencyUnits[slot];
        unit.TypeNumber = type;
        unit.Strength = UnitCatalogue[type].Strength;
        unit.Category = UnitCatalogue[type].Category;
        unit.Subcategory = UnitCatalogue[type].Subcategory;
    }
    void Open() {
        // The watcher must exist before the window is shown, or a dialog opened on the way would
        // have nothing to close it. The repaint fills the back buffer that the pixel checks read.
        watcher = std::make_unique<DialogWatcher>();
        F_COMBAT->Show();
        F_COMBAT->Repaint();
    }
    // Sends the events directly to the window, without waiting for the event loop, so the result
    // can be checked on return. The move through the midpoint makes it a drag and not a jump.
    static void Drag(int x0, int y0, int x1, int y1) {
        F_COMBAT->DispatchMouseDown(MouseButton::Left, 0, x0, y0);
        F_COMBAT->DispatchMouseMove(0, (x0 + x1) / 2, (y0 + y1) / 2);
        F_COMBAT->DispatchMouseMove(0, x1, y1);
        F_COMBAT->DispatchMouseUp(MouseButton::Left, 0, x1, y1, true);
    }
    // The middle of a field's square.
    static int MidX(BattleField f) { return CellAt(f).X + FieldSize / 2; }
    static int MidY(BattleField f) { return CellAt(f).Y + FieldSize / 2; }
    static void DragField(BattleField from, BattleField to) {
        Drag(MidX(from), MidY(from), MidX(to), MidY(to));
    }
    // Reads the window's own buffer, so the result does not depend on what the desktop shows.
    static QRgb At(int x, int y) { return F_COMBAT->BackBuffer().pixel(x, y); }
    // These are the messages recorded by the session, separate from the windows that the
    // DialogWatcher closes.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const RecordedMessage& m : session->dialogs.Messages) texts.push_back(m.Text);
        return texts;
    }

    std::unique_ptr<GameFolderSession> session;
    std::unique_ptr<DialogWatcher> watcher;
};
