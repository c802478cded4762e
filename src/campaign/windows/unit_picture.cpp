/*
 * Finds and decodes a unit type's picture; its width is known only after a full load, so wide ones
 * load twice.
 */
#include "campaign/windows/unit_picture.h"

#include "campaign/unit_card_rules.h"
#include "core/game_files.h"

void LoadUnitPicture(const UnitType& type, Bitmap& picture) {
    std::string path = UnitPicturePath(type);
    if (!GameFileExists(path)) path = BlankUnitPicture;
    picture.LoadFromGameFile(path);
    if (picture.Width() > 55) picture.LoadFromGameFile(path, 2);
}
