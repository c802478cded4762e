#include "core/sound_effects.h"

#include "core/game_paths.h"
#include "core/sound_output.h"
#include "core/unit_type.h"

#include <string>

namespace {

struct SoundForKind {
    u8 key; // category x 10 + subcategory
    const char* file;
};
// Small arms, politicians, weapons of mass destruction and documents are silent.
const SoundForKind soundTable[] = {
    {21, "1_rafal.WAV"}, {22, "1_art20.WAV"}, {23, "1_art26.WAV"}, {24, "1_art26.WAV"}, {25, "1_art25.WAV"},
    {26, "1_art30.WAV"}, {31, "1_jet.WAV"},   {32, "1_jet.WAV"},   {33, "1_jet.WAV"},   {34, "1_MGun4.WAV"},
    {35, "1_jetF.WAV"},  {36, "1_jetF.WAV"},  {37, "1_jetB.WAV"},  {41, "1_kiss.WAV"},  {42, "1_kiss.WAV"},
    {43, "1_LAW.WAV"},   {51, "1_crimi.WAV"}, {52, "1_crimi.WAV"}, {53, "1_Mgun3.WAV"}, {54, "1_Mgun1.WAV"},
    {55, "1_Mgun1.WAV"}, {56, "1_Mgun2.WAV"}, {57, "1_agent.WAV"}, {58, "1_art05.WAV"}, {59, "1_art05.WAV"},
};

const char* SoundFileFor(u16 code) {
    if (code == ClickSound) return "1CLICK.wav";
    if (code == 0 || code > UnitCatalogue[0].Number || !UnitCatalogue.Contains(code)) return nullptr;
    const UnitType& unit = UnitCatalogue[code];
    const int key = unit.Category * 10 + unit.Subcategory;
    for (const SoundForKind& entry : soundTable)
        if (entry.key == key) return entry.file;
    return nullptr;
}

} // namespace

void PlaySoundEffect(u16 code) {
    // Without a file nothing is played at all, not even the system's own sound.
    const char* file = SoundFileFor(code);
    if (file) Sound().Play(ResolveGamePath(std::string("\\EFF\\") + file));
}
