// The thirteen playable characters and the thirteen target characters.
// Their strengths are adjustments on the subcategory strengths of their tier;
// price and weight come from the subcategory.
#include "core/catalogue_tables.h"

namespace {

// Names are stored in the game's 8-bit character set (Latin-1): \355 is an accented i.
const CharacterRow Playable[] = {
    // name                cat sub tier  C  L  A  U Air  folder picture
    {"Lieutenant", 5, 4, 2, {0, 0, 3, 2, 0}, "9p", "PS002"},
    {"Ms. Lauren", 4, 3, 2, {1, 3, 0, 1, 0}, "9A", "AD150"},
    {"Garc\355a", 5, 7, 3, {0, 2, 0, 0, 0}, "9a", "AG119"},
    {"Pacchioli", 5, 7, 2, {0, 1, 1, 0, 0}, "9a", "AB011"},
    {"Sanchez", 5, 2, 2, {0, 0, 3, 3, 0}, "9k", "kr30k"},
    {"Commando", 5, 6, 3, {0, 0, 2, 0, 0}, "9V", "VS002"},
    {"Veronica", 4, 1, 2, {2, 0, 2, 0, 0}, "9R", "DE151"},
    {"Williams", 5, 7, 2, {0, 2, 0, 0, 0}, "9a", "AG002"},
    {"Delta Force", 5, 5, 2, {0, 2, 2, 1, 0}, "9V", "VS003"},
    {"Vesk", 5, 7, 2, {0, 1, 1, 0, 0}, "9a", "AG117"},
    {"Victoria", 4, 1, 2, {0, 3, 1, 1, 0}, "9R", "DE150"},
    {"Fernandez", 5, 7, 2, {0, 0, 0, 1, 0}, "9a", "AG120"},
    {"Ms. Karlsen", 4, 3, 3, {0, 1, 0, 1, 0}, "9A", "AD108"},
};

const CharacterRow Targets[] = {
    {"T. Varkol", 5, 2, 3, {0, 0, 0, 3, 0}, "9E", "Torek"},
    {"Ali Derva", 5, 2, 3, {0, 0, 1, 2, 0}, "9E", "Derva"},
    {"M.Kor Tarrim", 5, 2, 3, {0, 0, 1, 2, 0}, "9E", "Merid"},
    {"M. Kurra", 5, 7, 2, {0, 1, 2, 3, 0}, "9E", "Kurra"},
    {"Idar Varkol", 5, 7, 3, {0, 2, 2, 2, 0}, "9E", "IdarV"},
    {"Espinoza", 5, 2, 3, {0, 0, 1, 2, 0}, "9E", "espin"},
    {"Tomas Quiraz", 5, 2, 3, {0, 0, 1, 4, 0}, "9E", "baron"},
    {"General", 5, 5, 3, {0, 0, 2, 1, 0}, "9E", "gener"},
    {"Valdrano", 5, 5, 3, {0, 0, 2, 1, 0}, "9E", "valdr"},
    {"P.M. Kajumba", 5, 2, 3, {0, 0, 1, 3, 0}, "9E", "niger"},
    {"Dictator", 5, 5, 3, {0, 0, 3, 0, 0}, "9E", "tirnu"},
    {"Halbrec", 5, 5, 3, {0, 0, 2, 2, 0}, "9E", "halbr"},
    {"al-Qesmani", 5, 2, 3, {0, 0, 0, 3, 0}, "9E", "qsmni"},
};

} // namespace

std::span<const CharacterRow> PlayableCharacterRows() {
    return Playable;
}
std::span<const CharacterRow> TargetCharacterRows() {
    return Targets;
}
