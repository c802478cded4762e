// The soak command: plays any number of games from a seed and prints each
// failing game's seed, to be replayed with --games 1 --seed S.
#include "soak_run.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {

volatile std::uint64_t playing = 0;

// A crash or a sanitizer's abort still names the game that caused it.
void NameTheGame(int signal) {
    char text[96];
    std::uint64_t seed = playing;
    char digits[24];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + seed % 10);
        seed /= 10;
    } while (seed != 0);
    int len = 0;
    for (const char* p = "\nsoak: the game of seed "; *p; ++p) text[len++] = *p;
    while (n > 0) text[len++] = digits[--n];
    for (const char* p = " crashed\n"; *p; ++p) text[len++] = *p;
    [[maybe_unused]] const ssize_t ignored = ::write(2, text, static_cast<std::size_t>(len));
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

int Usage() {
    std::cerr << "usage: soak_games [--games N] [--seed S] [--trace on]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    long games = 100;
    std::uint64_t seed = 1;
    for (int a = 1; a < argc; ++a) {
        const std::string option = argv[a];
        if (a + 1 >= argc) return Usage();
        if (option == "--games")
            games = std::strtol(argv[++a], nullptr, 10);
        else if (option == "--seed")
            seed = std::strtoull(argv[++a], nullptr, 10);
        else if (option == "--trace")
            SoakGame::trace = std::string(argv[++a]) == "on";
        else
            return Usage();
    }
    for (int s : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(s, NameTheGame);
    SoakRun run;
    RunTally total;
    for (long g = 0; g < games; ++g) {
        playing = seed + static_cast<std::uint64_t>(g);
        total.Add(run.Play(playing, 1));
    }
    PrintTally(std::cout, total);
    return total.Failed.empty() ? 0 : 1;
}
