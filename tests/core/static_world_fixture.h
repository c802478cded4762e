// The world as the start-up chain leaves it: countries, groups, a catalogue
// with its unique units placed and its producers drawn, on a fake clock.
#pragma once

#include "catalogue_world.h"
#include "core/unit_origins.h"

#include <functional>
#include <set>

class StaticWorldTest : public CatalogueWorld {
  protected:
    void SetUp() override {
        CatalogueWorld::SetUp();
        AssignUnitOrigins();
    }

    // A new moment for both clock-seeded generators.
    void NextMoment(std::uint32_t step) {
        clock.Advance(step);
        clock.timeOfDay = (clock.timeOfDay + 7919u * step) % 86400000u;
    }

    // Everything a draw returns over many moments of the clock.
    template <class T> std::set<T> Outcomes(const std::function<T()>& draw, int moments = 300) {
        std::set<T> seen;
        for (int i = 1; i <= moments; ++i) {
            NextMoment(static_cast<std::uint32_t>(i));
            seen.insert(draw());
        }
        return seen;
    }
};
