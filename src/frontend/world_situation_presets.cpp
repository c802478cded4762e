#include "frontend/world_situation_presets.h"

#include <array>

namespace {

struct WorldPreset {
    u16 code;
    std::array<u8, 5> counts; // Disorder, Sanctions, Cold war, Civil war, War
    u8 warRegion;             // where the wars break out; 0 anywhere
};

constexpr std::array<WorldPreset, 8> worldPresets = {{
    {5, {3, 2, 2, 2, 2}, 0},
    {10, {5, 3, 3, 2, 3}, 0},
    {20, {6, 3, 4, 3, 4}, 0},
    {23, {2, 1, 12, 1, 2}, 0},
    {25, {2, 1, 2, 1, 12}, 0},
    {425, {2, 1, 2, 1, 5}, 4}, // the Middle East
    {525, {2, 1, 1, 1, 3}, 5}, // Asia
    {625, {2, 1, 2, 1, 5}, 6}, // Africa
}};

} // namespace

void FillWorldSituationQuota(u16 worldCode) {
    WorldSituationQuota.Fill(WorldSituationQuotaEntry{});
    for (const WorldPreset& preset : worldPresets) {
        if (preset.code != worldCode) continue;
        for (int status = 1; status <= 5; ++status)
            WorldSituationQuota[status].Count = preset.counts[static_cast<std::size_t>(status - 1)];
        WorldSituationQuota[5].Region = preset.warRegion;
    }
}
