// The list of every file of the default game folder, with its size, cell grid
// and format. The generator writes exactly these files; the tests check the
// written folder against the same list.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Data: a file of the game's own records, checked by its size.
enum class FileFormat { Bmp, Jpeg, Gif, Wav, Html, Data };

struct ManifestEntry {
    std::string Path; // as the game names it, "\SLI\SCR\K10.BMP"
    FileFormat Format;
    int Width = 0, Height = 0; // pictures only
    // Strips: the cells and their grid; 0 for a plain picture.
    int CellWidth = 0, CellHeight = 0, Rows = 0, Columns = 0;
    std::size_t Bytes = 0; // data files only
};

// Needs the game's tables built (InitGameData): the unit pictures follow the
// catalogue, the score tables the mission list. Paths that name
// the same file in another letter case appear once.
std::vector<ManifestEntry> GameFolderManifest();

// The help's pictures of the game's own screens and cards (the five quick-help
// pages and the help page's unit card): the game's windows draw them from the
// rest of the folder once that is written.
std::vector<std::string> ScreenPictureFiles();
// The entries of the manifest that are, or are not, among those pictures.
std::vector<ManifestEntry> ScreenPictureEntries(bool screenPictures);

// The score table of a mission, as the game names it.
std::string ScoreTableFile(int tableNumber);

// The picture of a catalogue type, as the cards name it.
std::string UnitPicturePath(int unitNumber);

// The size of every unit picture and portrait: the cards draw it at half size
// in their 50 x 50 square, the friezes at a quarter, the character strip whole.
constexpr int UnitPictureSize = 100;
// The map pictures of the hub: views 1..6 and 10 (the world).
constexpr int MapWidth = 600, MapHeight = 552;

// The land of the countries a map view colours (the hub floods over it), the
// land of the others and the sea, as 0xAARRGGBB.
constexpr unsigned MapLandColour = 0xFFEEE8CD;
constexpr unsigned MapOtherLandColour = 0xFFC6BEA5;
constexpr unsigned MapSeaColour = 0xFF608CBE;

// The hub floods a country drawn in several pieces from these points too.
struct MapSeed {
    int View; // 10 the world, 1..6 a region
    int Country;
    int X, Y;
};
inline constexpr MapSeed MapExtraSeeds[] = {
    {10, 89, 548, 337}, {5, 89, 387, 395}, {5, 90, 360, 430}, {1, 13, 353, 523},
    {1, 13, 278, 483},  {1, 5, 280, 446},  {1, 9, 65, 202},
};
