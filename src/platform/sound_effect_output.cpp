#include "platform/sound_effect_output.h"

#include <QSoundEffect>
#include <QUrl>
#include <sys/stat.h>

SoundEffectOutput::SoundEffectOutput() = default;
SoundEffectOutput::~SoundEffectOutput() = default;

void SoundEffectOutput::Play(const std::string& path) {
    // Created on first use, so that a silent run never opens the audio device.
    if (!effect_) effect_ = std::make_unique<QSoundEffect>();
    effect_->stop();
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return;
    effect_->setSource(QUrl::fromLocalFile(QString::fromLocal8Bit(path.c_str())));
    effect_->play();
}
