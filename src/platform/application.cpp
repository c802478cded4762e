/*
 * Sets up and takes down the services that the windows rely on, and owns the windows in between.
 * Initialize comes before the windows are created, Run shows the first of them and enters Qt's
 * event loop, and Shutdown undoes the setup.
 */
#include "platform/application.h"

#include "platform/locale_separators.h"
#include "platform/presenting_clock.h"
#include "platform/screen_service.h"
#include "platform/sound_effect_output.h"
#include "platform/stage.h"

#include <QCoreApplication>
#include <QTimer>

ApplicationObject Application;

void ApplicationObject::Initialize(const QLocale& locale) {
    clock_ = std::make_unique<PresentingClock>(Clock());
    sound_ = std::make_unique<SoundEffectOutput>();
    TheStage();
    SetClock(clock_.get());
    SetSound(sound_.get());
    SetFontPixelsPerInch(Screen().Query().PixelsPerInch);
    const NumberSeparators separators = LocaleSeparators(locale);
    SetNumberSeparators(separators.Thousands, separators.Decimal);
}

void ApplicationObject::Shutdown() {
    FreeForms();
    // The global pointer is cleared before the object behind it is destroyed, so nothing can reach
    // a freed output; the clock below follows the same order.
    SetSound(nullptr);
    sound_.reset();
    SetClock(nullptr);
    clock_.reset();
    DestroyStage();
}

void ApplicationObject::Adopt(std::unique_ptr<Form> form, std::function<void()> forget) {
    forms_.push_back(std::move(form));
    forgets_.push_back(std::move(forget));
}

void ApplicationObject::Run() {
    if (Form* main = MainForm(); main && !terminated_) main->Show();
    // Tested again because showing the main window can itself lead to Terminate, and a Qt exit
    // requested before exec starts would not stop the new loop.
    if (!terminated_) QCoreApplication::exec();
}

void ApplicationObject::Terminate() {
    terminated_ = true;
    QCoreApplication::exit(0);
}

void ApplicationObject::ClearTermination() {
    if (!terminated_) return;
    terminated_ = false;
    // Qt refuses every new event loop once told to quit, until its main loop
    // has run again: one turn of it that quits at once clears that.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

void ApplicationObject::ProcessMessages() {
    QCoreApplication::processEvents();
}

void ApplicationObject::Minimize() {
    TheStage().Minimize();
}

void ApplicationObject::FreeForms() {
    while (!forms_.empty()) {
        // Both lists shrink together, so the last entry of forgets_ belongs to the window just
        // destroyed.
        forms_.pop_back();
        forgets_.back()();
        forgets_.pop_back();
    }
}
