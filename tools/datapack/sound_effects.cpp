#include "sound_effects.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int Rate = 22050;
constexpr double Pi = 3.14159265358979323846;

using Wave = std::vector<double>;

class Noise {
  public:
    explicit Noise(const std::string& name) {
        for (char c : name) state_ = (state_ ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    double Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return ((state_ >> 9) / double(1u << 23)) * 2.0 - 1.0;
    }

  private:
    std::uint32_t state_ = 2166136261u;
};

Wave Silence(double seconds) {
    return Wave(static_cast<std::size_t>(seconds * Rate), 0.0);
}

std::size_t At(double seconds) {
    return static_cast<std::size_t>(std::max(0.0, seconds) * Rate);
}

// A two-pole resonant band-pass, for the ring of metal and wood and the
// body of an engine's roar.
class BandPass {
  public:
    BandPass(double centre, double q) {
        const double w = 2 * Pi * centre / Rate, alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
        b0_ = alpha / a0;
        b2_ = -alpha / a0;
        a1_ = -2 * std::cos(w) / a0;
        a2_ = (1 - alpha) / a0;
    }
    double Run(double x) {
        const double y = b0_ * x + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

  private:
    double b0_, b2_, a1_, a2_, x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// One-pole smoothing: strength near 1 keeps the highs, near 0 only the lows.
class LowPass {
  public:
    explicit LowPass(double strength) : k_(strength) {}
    double Run(double x) { return y_ += (x - y_) * k_; }

  private:
    double k_, y_ = 0;
};

// A gun's report: the crack of the muzzle (bright noise, a few milliseconds),
// the blast (darker noise, decaying over length) and a thump under it that
// falls in pitch.
void Shot(Wave& wave, double at, double length, double crack, double darkness, double thump, Noise& noise) {
    const std::size_t first = At(at), count = At(length);
    LowPass body(darkness), air(0.9);
    double phase = 0;
    for (std::size_t i = 0; i < count && first + i < wave.size(); ++i) {
        const double t = double(i) / Rate;
        const double n = noise.Next();
        const double attack = std::min(1.0, t * 4000);
        const double snap = crack * (n - air.Run(n)) * std::exp(-t * 900);
        const double blast = body.Run(n) * std::exp(-t * 5.5 / length) * 2.2;
        phase += 2 * Pi * (55 + 90 * std::exp(-t * 30)) / Rate;
        const double low = thump * std::sin(phase) * std::exp(-t * 9 / length);
        wave[first + i] += attack * (snap + blast + low);
    }
}

// An explosion: a sharp onset, a long low roar that rumbles as it fades,
// and a deep pressure wave. The roar is noise through two low-passes in a
// row, so that no hiss rides on it.
void Boom(Wave& wave, double at, double length, double size, Noise& noise) {
    const std::size_t first = At(at), count = At(length);
    LowPass roar(0.06 / size), roar2(0.06 / size), rumble(0.02 / size), rumble2(0.02 / size), crackle(0.5);
    double phase = 0;
    for (std::size_t i = 0; i < count && first + i < wave.size(); ++i) {
        const double t = double(i) / Rate;
        const double n = noise.Next();
        const double attack = std::min(1.0, t * 600);
        const double bright = crackle.Run(n) * std::exp(-t * 60) * 0.35;
        const double body = roar2.Run(roar.Run(n)) * 9.0 * std::exp(-t * 4.5 / length);
        const double tail = rumble2.Run(rumble.Run(n)) * 22.0 * std::exp(-t * 3.0 / length);
        phase += 2 * Pi * (30 + 60 * std::exp(-t * 12)) / Rate;
        const double pressure = std::sin(phase) * std::exp(-t * 7 / length) * 0.9;
        wave[first + i] += attack * (bright + body + tail + pressure);
    }
}

// The space around a sound: a few fading echoes.
void Echo(Wave& wave, double delay, double loss) {
    const std::size_t step = At(delay);
    for (std::size_t i = step; i < wave.size(); ++i) wave[i] += wave[i - step] * loss;
}

// A jet passing: roaring noise whose colour and loudness swell as it nears
// and a turbine whine that drops in pitch as it passes (the Doppler shift).
void Jet(Wave& wave, double whineHigh, double whineLow, double roarCentre, double heaviness, Noise& noise) {
    const double length = double(wave.size()) / Rate;
    LowPass rumble(0.02);
    double phase = 0;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const double t = double(i) / Rate, u = t / length;                // 0..1 across the pass
        const double nearness = std::exp(-std::pow((u - 0.45) * 3.2, 2)); // loudest just before the middle
        const double n = noise.Next();
        const double roar = n * (0.35 + 0.65 * nearness);
        const double low = rumble.Run(n) * 6 * heaviness * nearness;
        const double pitch = whineLow + (whineHigh - whineLow) / (1 + std::exp((u - 0.45) * 12));
        phase += 2 * Pi * pitch / Rate;
        const double whine = (std::sin(phase) + 0.4 * std::sin(2.01 * phase)) * 0.18 * nearness;
        wave[i] += (roar * 0.5 + low + whine) * nearness;
    }
    // Colour the roar: a band around roarCentre carries most of it.
    BandPass band(roarCentre, 0.7);
    Wave coloured(wave.size());
    for (std::size_t i = 0; i < wave.size(); ++i) coloured[i] = band.Run(wave[i]) * 1.6 + wave[i] * 0.35;
    wave.swap(coloured);
}

// A car's engine revving: the cylinders' firing pulses through a muffler,
// climbing from idle and dropping back.
void Engine(Wave& wave, double idle, double peak, Noise& noise) {
    const double length = double(wave.size()) / Rate;
    BandPass muffler(140, 1.2);
    LowPass grit(0.3);
    double phase = 0;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const double t = double(i) / Rate, u = t / length;
        const double rev = std::sin(Pi * std::min(1.0, u * 1.4)); // up, then easing off
        phase += 2 * Pi * (idle + (peak - idle) * rev) / Rate;
        const double pulse = std::pow(0.5 + 0.5 * std::sin(phase), 6); // one firing a turn
        const double n = grit.Run(noise.Next());
        const double envelope = std::min(1.0, t * 20) * std::min(1.0, (length - t) * 8);
        wave[i] = muffler.Run(pulse * (1 + 0.8 * n)) * 8 * envelope + n * 0.08 * envelope;
    }
}

// A strike on something that rings: a click and a few damped partials.
void Knock(Wave& wave, double at, std::initializer_list<double> partials, double damping, Noise& noise) {
    const std::size_t first = At(at), count = At(0.25);
    std::vector<double> phases(partials.size(), 0.0);
    for (std::size_t i = 0; i < count && first + i < wave.size(); ++i) {
        const double t = double(i) / Rate;
        double v = noise.Next() * std::exp(-t * 1500) * 0.9;
        std::size_t k = 0;
        for (double f : partials) {
            phases[k] += 2 * Pi * f / Rate;
            v += std::sin(phases[k]) * std::exp(-t * damping * (1 + k * 0.8)) / (1 + k * 0.6);
            ++k;
        }
        wave[first + i] += v;
    }
}

// A whistling tone gliding from one pitch to another and fading.
void Whistle(Wave& wave, double at, double length, double from, double to, double loudness) {
    const std::size_t first = At(at);
    double phase = 0;
    for (std::size_t i = 0; i < At(length) && first + i < wave.size(); ++i) {
        const double t = double(i) / Rate, u = t / length;
        phase += 2 * Pi * (from * std::pow(to / from, u) * (1 + 0.01 * std::sin(t * 70))) / Rate;
        wave[first + i] += std::sin(phase) * loudness * std::min(1.0, t * 200) * std::pow(1 - u, 1.5);
    }
}

// A volley of shots with the small irregularity of a real weapon.
void Volley(Wave& wave, int shots, double gap, double length, double crack, double darkness, double thump,
            Noise& noise) {
    for (int k = 0; k < shots; ++k) {
        const double jitter = (noise.Next() * 0.08) * gap;
        const double loudness = 0.85 + 0.15 * noise.Next();
        Wave one = Silence(length);
        Shot(one, 0, length, crack, darkness, thump, noise);
        const std::size_t first = At(k * gap + jitter + 0.01);
        for (std::size_t i = 0; i < one.size() && first + i < wave.size(); ++i)
            wave[first + i] += one[i] * loudness;
    }
}

std::vector<std::int16_t> Pcm(const Wave& wave) {
    double peak = 1e-9;
    for (double v : wave) peak = std::max(peak, std::abs(v));
    std::vector<std::int16_t> out;
    out.reserve(wave.size());
    // A short fade at the end so that no sound stops on a click.
    const std::size_t fade = std::min<std::size_t>(wave.size(), At(0.01));
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const double tail = i + fade >= wave.size() ? double(wave.size() - i) / fade : 1.0;
        out.push_back(static_cast<std::int16_t>(std::lround(wave[i] / peak * 27000 * tail)));
    }
    return out;
}

} // namespace

void WriteSoundEffects(FolderWriter& folder) {
    auto put = [&](const char* name, const Wave& wave) {
        folder.Sound(std::string("\\EFF\\") + name, Pcm(wave), Rate);
    };
    auto make = [&](const char* name, double seconds, auto&& draw) {
        Noise noise(name);
        Wave wave = Silence(seconds);
        draw(wave, noise);
        put(name, wave);
    };

    // The click: a short dry tick of a switch.
    make("1CLICK.wav", 0.04, [](Wave& w, Noise& n) { Knock(w, 0, {3100, 5200}, 260, n); });

    // Artillery and armour: booms of growing weight.
    make("1_art20.WAV", 1.3, [](Wave& w, Noise& n) {
        Boom(w, 0, 0.6, 0.8, n);
        Boom(w, 0.42, 0.8, 0.9, n);
        Echo(w, 0.23, 0.22);
    });
    make("1_art26.WAV", 1.2, [](Wave& w, Noise& n) {
        Shot(w, 0, 0.15, 1.0, 0.2, 0.5, n);
        Boom(w, 0.01, 1.1, 1.2, n);
        Echo(w, 0.31, 0.2);
    });
    make("1_art25.WAV", 1.4, [](Wave& w, Noise& n) {
        Shot(w, 0, 0.2, 1.2, 0.15, 0.8, n);
        Boom(w, 0.01, 0.7, 1.3, n);
        Shot(w, 0.55, 0.2, 1.2, 0.15, 0.8, n);
        Boom(w, 0.56, 0.8, 1.3, n);
    });
    make("1_art30.WAV", 1.5, [](Wave& w, Noise& n) {
        Shot(w, 0, 0.25, 1.4, 0.12, 1.0, n);
        Boom(w, 0.005, 1.45, 1.6, n);
        Echo(w, 0.37, 0.2);
    });
    // Aircraft passing over: a jet, a fighter (quicker, shriller), a heavy
    // bomber or transport (slower, deeper).
    make("1_jet.WAV", 1.4, [](Wave& w, Noise& n) { Jet(w, 1900, 1100, 900, 0.6, n); });
    make("1_jetF.WAV", 1.0, [](Wave& w, Noise& n) { Jet(w, 3200, 1600, 1500, 0.4, n); });
    make("1_jetB.WAV", 1.6, [](Wave& w, Noise& n) { Jet(w, 900, 600, 420, 1.0, n); });
    // Cars of the criminals and the police: an engine revving.
    make("1_art05.WAV", 1.0, [](Wave& w, Noise& n) { Engine(w, 28, 70, n); });
    // The guns: the anti-aircraft cannon, the helicopter's heavy gun, the
    // police pistol, the soldiers' rifles and the special soldiers' machine
    // gun, each a volley of its rounds in the space of its echo.
    struct Gun {
        const char* name;
        double seconds;
        int shots;
        double gap, length, crack, darkness, thump, echo, loss;
    };
    for (const Gun& gun : {Gun{"1_rafal.WAV", 1.0, 8, 0.085, 0.16, 1.2, 0.25, 0.7, 0.11, 0.25},
                           Gun{"1_MGun4.WAV", 1.0, 12, 0.065, 0.08, 1.0, 0.3, 0.6, 0.09, 0.2},
                           Gun{"1_Mgun3.WAV", 0.7, 3, 0.19, 0.16, 1.3, 0.45, 0.25, 0.13, 0.25},
                           Gun{"1_Mgun1.WAV", 0.8, 6, 0.09, 0.12, 1.2, 0.4, 0.35, 0.12, 0.22},
                           Gun{"1_Mgun2.WAV", 0.9, 10, 0.07, 0.08, 1.1, 0.35, 0.45, 0.1, 0.22}})
        make(gun.name, gun.seconds, [&](Wave& w, Noise& n) {
            Volley(w, gun.shots, gun.gap, gun.length, gun.crack, gun.darkness, gun.thump, n);
            Echo(w, gun.echo, gun.loss);
        });
    // The kiss: a soft pucker and a smack.
    make("1_kiss.WAV", 0.3, [](Wave& w, Noise& n) {
        Whistle(w, 0.02, 0.07, 700, 1300, 0.25);
        BandPass lips(1800, 2.0);
        const std::size_t smack = At(0.1);
        for (std::size_t i = 0; i < At(0.04); ++i)
            w[smack + i] += lips.Run(n.Next()) * 4 * std::exp(-double(i) / Rate * 120);
    });
    // The judge's gavel: two knocks on wood.
    make("1_LAW.WAV", 0.6, [](Wave& w, Noise& n) {
        Knock(w, 0.0, {420, 1130, 2350}, 45, n);
        Knock(w, 0.28, {410, 1110, 2330}, 45, n);
        Echo(w, 0.07, 0.15);
    });
    // A criminal's shot and its ricochet.
    make("1_crimi.WAV", 0.7, [](Wave& w, Noise& n) {
        Shot(w, 0, 0.25, 1.3, 0.4, 0.3, n);
        Whistle(w, 0.12, 0.42, 3400, 1300, 0.35);
        Echo(w, 0.15, 0.2);
    });
    // The agent's silenced pistol: a muffled cough and the slide's click.
    make("1_agent.WAV", 0.3, [](Wave& w, Noise& n) {
        Shot(w, 0, 0.08, 0.05, 0.06, 0.4, n);
        Knock(w, 0.06, {2600, 4100}, 300, n);
    });
}
