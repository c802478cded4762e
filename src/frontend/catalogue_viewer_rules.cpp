/*
 * Filters the unit catalogue down to the types the viewer can draw.
 */
#include "frontend/catalogue_viewer_rules.h"

#include "campaign/unit_card_rules.h"
#include "core/game_files.h"
#include "core/unit_type.h"

std::vector<u16> CatalogueTypesToShow(u8 category, u8 subcategory) {
    std::vector<u16> types;
    // Entry 0 holds the number of types in its Number field.
    const int count = UnitCatalogue[0].Number;
    for (int n = 1; n <= count && UnitCatalogue.Contains(n); ++n) {
        const UnitType& type = UnitCatalogue[n];
        if (type.Number == 0 || type.Category != category) continue;
        if (subcategory != 0 && type.Subcategory != subcategory) continue;
        // Tested last, so only types that match are looked up on disk.
        if (!GameFileExists(UnitPicturePath(type))) continue;
        types.push_back(static_cast<u16>(n));
    }
    return types;
}
