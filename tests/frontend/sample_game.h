// A small world and a game in it with every saved field set, for the codec
// tests and the fuzz targets' seed files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A catalogue of 40 numbers with gaps (14..20 and 34..39 empty), 117
// countries with their static fields and a mission list of 34 missions whose
// names are longer than 18 characters. Leaves the per-game fields to the game.
void BuildSampleWorld();

// Fills every record a saved game keeps, with values that differ from field
// to field and from one variant to another: cash, clock, names, countries
// (country 7 at attitude -100), agency units, 15 cargo rows, stations, enemy
// groups, the catalogue's producers and roles, the battle log. MissionResult
// is 255; the mission is the list's mission variant + 1.
void BuildSampleGame(int variant);

// A game folder of its own under the temporary folder, made the GameFolder
// for the fixture's life.
class TemporaryGameFolder {
  public:
    explicit TemporaryGameFolder(const std::string& name);
    ~TemporaryGameFolder();
    TemporaryGameFolder(const TemporaryGameFolder&) = delete;
    TemporaryGameFolder& operator=(const TemporaryGameFolder&) = delete;

    const std::string& Path() const { return path_; }

  private:
    std::string path_;
    std::string savedGameFolder_;
};

// A file's bytes (empty when missing), and a file written whole, its folder
// made when missing.
std::vector<std::uint8_t> ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
