// The application object: its title, the windows it creates once, the
// message loop and its end.
#pragma once

#include "core/sound_output.h"
#include "core/system_clock.h"
#include "platform/form.h"

#include <QLocale>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class ApplicationObject {
  public:
    // The caption of the stage window and of the standard error box.
    std::string Title = "KRVSE";

    // Creates the stage, installs the windows' clock and sound output and
    // takes the number separators from the user's locale.
    void Initialize(const QLocale& locale = QLocale::system());
    // Frees the windows, the stage, the clock and the sound output again. The
    // program calls it before its toolkit object goes: a Qt object that
    // outlives that one crashes the program on its way out.
    void Shutdown();

    // Creates a window once; the first one created is the main window.
    // Freeing the window clears its instance again if that still points at it.
    template <class T> void CreateForm(T*& instance) {
        auto form = std::make_unique<T>();
        T* created = form.get();
        instance = created;
        Adopt(std::move(form), [&instance, created] {
            if (instance == created) instance = nullptr;
        });
    }
    Form* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }
    const std::vector<std::unique_ptr<Form>>& Forms() const { return forms_; }

    // Shows the main window and runs the message loop until Terminate.
    void Run();
    // Ends every message loop, modal ones included.
    void Terminate();
    bool Terminated() const { return terminated_; }
    // Lets message loops run again after Terminate: a test program runs one
    // game after another in a single process.
    void ClearTermination();
    void ProcessMessages();
    void Minimize();
    // Frees the windows, last created first.
    void FreeForms();

  private:
    void Adopt(std::unique_ptr<Form> form, std::function<void()> forget);
    std::vector<std::unique_ptr<Form>> forms_;
    std::vector<std::function<void()>> forgets_; // one a window, in creation order
    bool terminated_ = false;
    std::unique_ptr<SystemClock> clock_;
    std::unique_ptr<SoundOutput> sound_;
};

extern ApplicationObject Application;
