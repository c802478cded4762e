// Stand-ins for the desktop services that record what the game asked for, so
// tests can check it and answer for the player. Install one with its Set...
// function and give nullptr back afterwards.
#pragma once

#include "core/sound_output.h"
#include "platform/dialogs.h"
#include "platform/mail_service.h"
#include "platform/screen_service.h"
#include "platform/shell_service.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

// One message or question as it was asked. YesNo tells the two apart, since a plain message may
// also carry the kind Question.
struct RecordedMessage {
    std::string Caption;
    std::string Text;
    MessageKind Kind = MessageKind::Plain;
    bool YesNo = false;
};

// Records each dialog and returns at once with an answer the test queued beforehand. Messages and
// yes/no questions share one list, so their order relative to each other can be checked.
class RecordingDialogs : public DialogService {
  public:
    std::vector<RecordedMessage> Messages;
    std::vector<FileDialogRequest> FileRequests;
    std::deque<bool> YesNoAnswers;                      // answered in order; No when none is left
    // A queued empty optional cancels one dialog and leaves the later answers in place.
    std::deque<std::optional<std::string>> FileAnswers; // cancelled when none is left

    void Message(const std::string& caption, const std::string& text, MessageKind kind) override {
        Messages.push_back({caption, text, kind, false});
    }
    bool AskYesNo(const std::string& caption, const std::string& text) override {
        Messages.push_back({caption, text, MessageKind::Question, true});
        return Next(YesNoAnswers, false);
    }
    std::optional<std::string> AskOpenFile(const FileDialogRequest& request) override {
        return File(request);
    }
    std::optional<std::string> AskSaveFile(const FileDialogRequest& request) override {
        return File(request);
    }

  private:
    // Open and save requests go into the same list and draw on the same queue, so answers must be
    // queued in the order the dialogs come up, whichever kind they are.
    std::optional<std::string> File(const FileDialogRequest& request) {
        FileRequests.push_back(request);
        return Next(FileAnswers, std::optional<std::string>{});
    }
    // With true and false queued, the first call gets true, the second false and the third the
    // fallback.
    template <class T> static T Next(std::deque<T>& answers, T fallback) {
        if (answers.empty()) return fallback;
        T answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

class RecordingSound : public SoundOutput {
  public:
    std::vector<std::string> Played;
    void Play(const std::string& path) override { Played.push_back(path); }
};

class RecordingShell : public ShellService {
  public:
    std::vector<std::string> Opened;
    bool Succeeds = true; // false: nothing can open the document
    void Open(const std::string& path, std::function<void()> failed) override {
        Opened.push_back(path);
        // Runs before Open returns, while the desktop's service may report a failure later from a
        // timer.
        if (!Succeeds && failed) failed();
    }
};

class RecordingMail : public MailService {
  public:
    std::vector<MailMessage> Composed;
    bool Succeeds = true; // false: no mail program takes the message
    void Compose(const MailMessage& message, std::function<void()> failed) override {
        Composed.push_back(message);
        if (!Succeeds && failed) failed();
    }
};

struct DisplaySwitch {
    int Width, Height, BitsPerPixel;
    friend bool operator==(const DisplaySwitch&, const DisplaySwitch&) = default;
};

class RecordingScreen : public ScreenService {
  public:
    // Switches do not alter this: Query keeps giving 800 x 600 until the test assigns another
    // mode.
    ScreenMode Mode{800, 600, 32, 96};
    std::vector<DisplaySwitch> Switches;
    bool Succeeds = true;
    ScreenMode Query() override { return Mode; }
    bool SwitchDisplay(int width, int height, int bitsPerPixel) override {
        Switches.push_back({width, height, bitsPerPixel});
        return Succeeds;
    }
};
