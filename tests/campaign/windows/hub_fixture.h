// The hub in the generated game folder with all the program's windows, a
// game under way in France, and a stand-in player who answers the windows
// the hub opens modally.
#pragma once

#include "../../frontend/windows/game_folder_session.h"
#include "campaign/windows/hub_window.h"
#include "core/country_record.h"
#include "core/game_reset.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// Answers windows as they come up modally: each answer runs once, when its
// window is the one being shown modally; the Tag it saw is kept, and the
// window is closed after the answer.
class ModalAnswers {
  public:
    ModalAnswers() {
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }
    struct Seen {
        int Shown = 0;
        i32 Tag = -1;
    };
    // The record of the window's showing fills in when it is answered.
    std::shared_ptr<Seen> On(Form* form, std::function<void()> answer = {}) {
        auto seen = std::make_shared<Seen>();
        entries_.push_back({form, std::move(answer), seen, false});
        return seen;
    }

  private:
    struct Entry {
        Form* form;
        std::function<void()> answer;
        std::shared_ptr<Seen> seen;
        bool done;
    };
    void Poll() {
        for (Entry& entry : entries_) {
            if (entry.done || !entry.form->Modal() || !entry.form->Visible()) continue;
            entry.done = true;
            ++entry.seen->Shown;
            entry.seen->Tag = entry.form->Tag;
            if (entry.answer) entry.answer();
            entry.form->Close();
            return;
        }
    }
    QTimer timer_;
    std::vector<Entry> entries_;
};

inline QRgb ToRgb(Colour c) {
    return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

class HubTest : public ::testing::Test {
  protected:
    static constexpr u8 France = 5;

    void SetUp() override {
        if (!std::filesystem::exists(GeneratedGameFolder() / "SLI"))
            GTEST_SKIP() << "no generated game folder";
        session = std::make_unique<GameFolderSession>(GeneratedGameFolder());
        SetSound(&sound);
        InitStatusColours(); // as the program does before its start-up chain
        Settings.StartupScreenDone = 1;
        GameState.CurrentCountry = France;
        GameState.MayActHere = 1;
        GameState.Day = 1;
        GameState.Hour = 8;
        GameState.DeadlineDay = 30;
        GameState.MissionName = "Hub Test";
        AgencyUnits[0].TypeNumber = 6;
    }
    void TearDown() override {
        QCoreApplication::processEvents();
        SetSound(nullptr);
        session.reset();
    }
    void Settle() {
        f_mapa->Repaint();
        QCoreApplication::processEvents();
    }
    void OpenHub() {
        f_mapa->Show();
        Settle();
    }
    QRgb At(int x, int y) const { return f_mapa->BackBuffer().pixel(x, y); }
    int Clicks() const { return static_cast<int>(sound.Played.size()); }
    void ExpectNoMessages() const {
        for (const RecordedMessage& message : session->dialogs.Messages) ADD_FAILURE() << message.Text;
    }

    std::unique_ptr<GameFolderSession> session;
    RecordingSound sound;
    ModalAnswers answers;
};
