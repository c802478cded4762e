// The application object: its title, the windows it creates once, the
// message loop and its end.
#pragma once

#include "platform/form.h"

#include <memory>
#include <string>
#include <vector>

class ApplicationObject {
  public:
    // The caption of the stage window and of the standard error box.
    std::string Title = "KRVSE";

    // Creates the stage and installs the windows' clock and sound output.
    void Initialize();

    // Creates a window once; the first one created is the main window.
    template <class T> void CreateForm(T*& instance) {
        auto form = std::make_unique<T>();
        instance = form.get();
        Adopt(std::move(form));
    }
    Form* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }
    const std::vector<std::unique_ptr<Form>>& Forms() const { return forms_; }

    // Shows the main window and runs the message loop until Terminate.
    void Run();
    // Ends every message loop, modal ones included.
    void Terminate();
    bool Terminated() const { return terminated_; }
    void ProcessMessages();
    void Minimize();
    // Frees the windows, last created first.
    void FreeForms();

  private:
    void Adopt(std::unique_ptr<Form> form);
    std::vector<std::unique_ptr<Form>> forms_;
    bool terminated_ = false;
};

extern ApplicationObject Application;
