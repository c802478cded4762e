#include "sound_effects.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr int Rate = 22050;

class Noise {
  public:
    double Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return ((state_ >> 9) / double(1u << 23)) * 2.0 - 1.0;
    }

  private:
    std::uint32_t state_ = 12345;
};

using Wave = std::vector<double>;

Wave Silence(double seconds) {
    return Wave(static_cast<std::size_t>(seconds * Rate), 0.0);
}

// A noise burst shaped by a decaying envelope and a low-pass of strength lowPass.
void Bang(Wave& wave, double at, double length, double loudness, double lowPass, Noise& noise) {
    const std::size_t first = static_cast<std::size_t>(at * Rate);
    double smooth = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(length * Rate) && first + i < wave.size(); ++i) {
        const double t = double(i) / Rate;
        smooth += (noise.Next() - smooth) * lowPass;
        wave[first + i] += smooth * loudness * std::exp(-t * 6.0 / length);
    }
}

void Tone(Wave& wave, double at, double length, double from, double to, double loudness) {
    const std::size_t first = static_cast<std::size_t>(at * Rate);
    double phase = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(length * Rate) && first + i < wave.size(); ++i) {
        const double t = double(i) / Rate, f = from + (to - from) * t / length;
        phase += 2 * M_PI * f / Rate;
        const double envelope = std::min(1.0, t * 50) * std::min(1.0, (length - t) * 20);
        wave[first + i] += std::sin(phase) * loudness * envelope;
    }
}

// An engine: filtered noise that swells and fades, with a hum.
void Engine(Wave& wave, double hum, double lowPass, Noise& noise) {
    double smooth = 0;
    const double length = double(wave.size()) / Rate;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const double t = double(i) / Rate;
        smooth += (noise.Next() - smooth) * lowPass;
        const double envelope = std::sin(M_PI * t / length);
        wave[i] += (smooth * 0.7 + 0.3 * std::sin(2 * M_PI * hum * t)) * envelope;
    }
}

std::vector<std::int16_t> Pcm(const Wave& wave) {
    double peak = 1e-9;
    for (double v : wave) peak = std::max(peak, std::abs(v));
    std::vector<std::int16_t> out;
    out.reserve(wave.size());
    for (double v : wave) out.push_back(static_cast<std::int16_t>(std::lround(v / peak * 26000)));
    return out;
}

Wave Burst(int shots, double gap, double length, double lowPass, Noise& noise) {
    Wave wave = Silence(shots * gap + length);
    for (int k = 0; k < shots; ++k) Bang(wave, k * gap, length, 1.0, lowPass, noise);
    return wave;
}

} // namespace

void WriteSoundEffects(FolderWriter& folder) {
    Noise noise;
    auto put = [&](const char* name, const Wave& wave) {
        folder.Sound(std::string("\\EFF\\") + name, Pcm(wave), Rate);
    };
    {
        Wave click = Silence(0.05);
        Tone(click, 0, 0.03, 1800, 900, 1.0);
        put("1CLICK.wav", click);
    }
    put("1_rafal.WAV", Burst(8, 0.07, 0.12, 0.5, noise)); // surface to air
    put("1_art20.WAV", Burst(2, 0.35, 0.5, 0.15, noise)); // light artillery
    put("1_art26.WAV", Burst(1, 0.0, 0.8, 0.08, noise));  // heavy artillery, light armour
    put("1_art25.WAV", Burst(2, 0.25, 0.7, 0.06, noise)); // heavy armour
    put("1_art30.WAV", Burst(1, 0.0, 1.1, 0.04, noise));  // tank
    // Engines: aircraft by their hum, the criminal and police cars lowest.
    struct EngineSound {
        const char* name;
        double seconds, hum, lowPass;
    };
    for (const EngineSound& engine :
         {EngineSound{"1_jet.WAV", 1.2, 110, 0.3}, EngineSound{"1_jetF.WAV", 0.9, 220, 0.6},
          EngineSound{"1_jetB.WAV", 1.5, 70, 0.12}, EngineSound{"1_art05.WAV", 0.8, 45, 0.05}}) {
        Wave wave = Silence(engine.seconds);
        Engine(wave, engine.hum, engine.lowPass, noise);
        put(engine.name, wave);
    }
    put("1_MGun4.WAV", Burst(12, 0.05, 0.06, 0.4, noise));  // attack helicopter
    put("1_Mgun3.WAV", Burst(3, 0.15, 0.1, 0.6, noise));    // police
    put("1_Mgun1.WAV", Burst(6, 0.08, 0.08, 0.5, noise));   // special police, soldier
    put("1_Mgun2.WAV", Burst(10, 0.06, 0.07, 0.45, noise)); // special soldier
    {
        Wave kiss = Silence(0.25);
        Tone(kiss, 0.02, 0.08, 900, 1500, 0.6);
        Bang(kiss, 0.1, 0.05, 0.8, 0.7, noise);
        put("1_kiss.WAV", kiss);
        Wave gavel = Silence(0.6);
        Bang(gavel, 0.0, 0.12, 1.0, 0.2, noise);
        Tone(gavel, 0.0, 0.1, 300, 220, 0.8);
        Bang(gavel, 0.3, 0.12, 1.0, 0.2, noise);
        Tone(gavel, 0.3, 0.1, 300, 220, 0.8);
        put("1_LAW.WAV", gavel);
        Wave shot = Silence(0.6);
        Bang(shot, 0.0, 0.2, 1.0, 0.5, noise);
        Tone(shot, 0.15, 0.3, 2400, 1200, 0.3); // ricochet
        put("1_crimi.WAV", shot);
        Wave silenced = Silence(0.3);
        Bang(silenced, 0.0, 0.08, 1.0, 0.1, noise);
        put("1_agent.WAV", silenced);
    }
}
