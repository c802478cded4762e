// The sounds are what they name: a burst has its rounds, an explosion is low
// and long, a jet swells and drops in pitch as it passes, the click is short.
// Measured on the written wave files: the loudness in 10 ms frames, the
// onsets where it jumps, and the zero crossings as a gauge of pitch.
#include "game_folder_fixture.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

struct Sound {
    int Rate = 0, Channels = 0, Bits = 0;
    std::vector<double> Samples; // -1..1
    double Seconds() const { return Rate ? double(Samples.size()) / Rate : 0; }
};

std::uint32_t Word(const std::vector<char>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
    return v;
}

Sound Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<char> b((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    Sound sound;
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0) return sound;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::uint32_t size = Word(b, at + 4, 4);
        if (std::memcmp(&b[at], "fmt ", 4) == 0) {
            sound.Channels = static_cast<int>(Word(b, at + 10, 2));
            sound.Rate = static_cast<int>(Word(b, at + 12, 4));
            sound.Bits = static_cast<int>(Word(b, at + 22, 2));
        } else if (std::memcmp(&b[at], "data", 4) == 0) {
            for (std::size_t i = at + 8; i + 1 < at + 8 + size && i + 1 < b.size(); i += 2)
                sound.Samples.push_back(static_cast<std::int16_t>(Word(b, i, 2)) / 32768.0);
        }
        at += 8 + size + (size & 1);
    }
    return sound;
}

// The loudness of each frame of so many milliseconds.
std::vector<double> Frames(const Sound& s, int milliseconds = 10) {
    const std::size_t step = static_cast<std::size_t>(s.Rate * milliseconds / 1000);
    std::vector<double> frames;
    for (std::size_t at = 0; at + step <= s.Samples.size(); at += step) {
        double sum = 0;
        for (std::size_t i = at; i < at + step; ++i) sum += s.Samples[i] * s.Samples[i];
        frames.push_back(std::sqrt(sum / step));
    }
    return frames;
}

// Onsets: a frame over three tenths of the loudest that is more than twice
// as loud as each of the three frames before it (a round, a knock, a blast;
// the swells of a roar are slower).
int Onsets(const std::vector<double>& frames) {
    const double peak = *std::max_element(frames.begin(), frames.end());
    int count = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        double before = 0;
        for (std::size_t k = 1; k <= 3 && k <= i; ++k) before = std::max(before, frames[i - k]);
        if (frames[i] > peak * 0.3 && frames[i] > 2.0 * before) ++count;
    }
    return count;
}

// Zero crossings a second over a stretch, weighted by nothing: a rough pitch.
double Crossings(const Sound& s, double from, double to) {
    const std::size_t a = static_cast<std::size_t>(from * s.Samples.size()),
                      b = static_cast<std::size_t>(to * s.Samples.size());
    int count = 0;
    for (std::size_t i = a + 1; i < b; ++i) count += (s.Samples[i - 1] < 0) != (s.Samples[i] < 0);
    return count / (double(b - a) / s.Rate);
}

Sound Effect(const char* name) {
    return Read(ResolvePathIn(KARVOSSA_GAME_FOLDER, std::string("\\EFF\\") + name));
}

} // namespace

TEST_F(GameFolderTest, EveryEffectIsShortMonoSixteenBit) {
    for (const char* name :
         {"1CLICK.wav", "1_rafal.WAV", "1_art20.WAV", "1_art26.WAV", "1_art25.WAV", "1_art30.WAV",
          "1_jet.WAV", "1_MGun4.WAV", "1_jetF.WAV", "1_jetB.WAV", "1_kiss.WAV", "1_LAW.WAV", "1_crimi.WAV",
          "1_Mgun3.WAV", "1_Mgun1.WAV", "1_Mgun2.WAV", "1_agent.WAV", "1_art05.WAV"}) {
        SCOPED_TRACE(name);
        const Sound s = Effect(name);
        EXPECT_EQ(s.Channels, 1);
        EXPECT_EQ(s.Bits, 16);
        EXPECT_GT(s.Seconds(), 0.02);
        EXPECT_LE(s.Seconds(), 1.6);
    }
}

TEST_F(GameFolderTest, EveryBurstHasItsRoundsAndEveryDoubleStrikeItsTwo) {
    // Rounds are told apart in 10 ms frames; a blast's roar is judged in
    // 40 ms frames, over which its rumble evens out.
    struct Case {
        const char* name;
        int rounds, frame;
    };
    for (const Case& c : {Case{"1_rafal.WAV", 8, 10}, Case{"1_MGun4.WAV", 12, 10}, Case{"1_Mgun3.WAV", 3, 10},
                          Case{"1_Mgun1.WAV", 6, 10}, Case{"1_Mgun2.WAV", 10, 10}, Case{"1_LAW.WAV", 2, 10},
                          Case{"1_art20.WAV", 2, 40}, Case{"1_art25.WAV", 2, 40}, Case{"1_art30.WAV", 1, 40},
                          Case{"1_art26.WAV", 1, 40}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Onsets(Frames(Effect(c.name), c.frame)), c.rounds);
    }
}

TEST_F(GameFolderTest, ExplosionsAreLowAndLongGunshotsBright) {
    for (const char* boom : {"1_art20.WAV", "1_art26.WAV", "1_art25.WAV", "1_art30.WAV"}) {
        SCOPED_TRACE(boom);
        const Sound s = Effect(boom);
        EXPECT_LT(Crossings(s, 0.1, 0.9), 1200.0) << "a roar, not a hiss";
        EXPECT_GE(s.Seconds(), 1.0);
    }
    for (const char* shot : {"1_Mgun3.WAV", "1_Mgun1.WAV", "1_crimi.WAV"}) {
        SCOPED_TRACE(shot);
        EXPECT_GT(Crossings(Effect(shot), 0.0, 0.2), 1500.0) << "the crack of a muzzle";
    }
}

TEST_F(GameFolderTest, JetsSwellAndDropInPitchAsTheyPass) {
    for (const char* jet : {"1_jet.WAV", "1_jetF.WAV", "1_jetB.WAV"}) {
        SCOPED_TRACE(jet);
        const Sound s = Effect(jet);
        const std::vector<double> frames = Frames(s);
        const auto loudest = std::max_element(frames.begin(), frames.end()) - frames.begin();
        EXPECT_GT(loudest, static_cast<long>(frames.size() / 5));
        EXPECT_LT(loudest, static_cast<long>(frames.size() * 4 / 5));
        EXPECT_LT(frames.front() + frames.back(), *std::max_element(frames.begin(), frames.end()) * 0.5);
        EXPECT_GT(Crossings(s, 0.25, 0.42), Crossings(s, 0.5, 0.7)) << "the Doppler drop";
    }
}

TEST_F(GameFolderTest, TheClickIsATick) {
    const Sound click = Effect("1CLICK.wav");
    EXPECT_LE(click.Seconds(), 0.06);
    const std::vector<double> frames = Frames(click);
    EXPECT_LT(frames.back(), frames.front() * 0.2) << "it dies away at once";
}
