#include "platform/application.h"

#include "core/sound_output.h"
#include "platform/presenting_clock.h"
#include "platform/screen_service.h"
#include "platform/sound_effect_output.h"
#include "platform/stage.h"

#include <QCoreApplication>

ApplicationObject Application;

void ApplicationObject::Initialize() {
    static PresentingClock clock(Clock());
    static SoundEffectOutput sound;
    TheStage();
    SetClock(&clock);
    SetSound(&sound);
    SetFontPixelsPerInch(Screen().Query().PixelsPerInch);
}

void ApplicationObject::Adopt(std::unique_ptr<Form> form) {
    forms_.push_back(std::move(form));
}

void ApplicationObject::Run() {
    if (Form* main = MainForm(); main && !terminated_) main->Show();
    if (!terminated_) QCoreApplication::exec();
}

void ApplicationObject::Terminate() {
    terminated_ = true;
    QCoreApplication::exit(0);
}

void ApplicationObject::ProcessMessages() {
    QCoreApplication::processEvents();
}

void ApplicationObject::Minimize() {
    TheStage().Minimize();
}

void ApplicationObject::FreeForms() {
    while (!forms_.empty()) forms_.pop_back();
}
