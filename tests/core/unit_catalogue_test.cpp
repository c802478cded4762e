/*
 * Checks the unit catalogue after its three building steps: category tables, then the types
 * themselves, then the figures derived for them. SetUp runs these in that order for every test,
 * and the tests read the resulting global UnitCatalogue. Entry 0 is no unit but holds the highest
 * number, and numbers without a type keep the template's values, so loops over the catalogue must
 * skip them.
 */
#include "core/unit_catalogue.h"

#include "core/unit_categories.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class UnitCatalogueTest : public ::testing::Test {
  protected:
    void SetUp() override {
        BuildCategoryTables();
        BuildUnitCatalogue();
        DeriveUnitTypeStats();
    }
    // Searches in number order and returns the first match. A missing name fails the test but
    // still has to return a reference, so the caller goes on with entry 0.
    static const UnitType& Named(std::string_view name) {
        for (int k = 1; k <= HighestUnitNumber; ++k)
            if (UnitCatalogue[k].Number != 0 && UnitCatalogue[k].Name == name) return UnitCatalogue[k];
        ADD_FAILURE() << "no type named " << name;
        return UnitCatalogue[0];
    }
    // Joins strengths 1 to 5 with slashes, as in "0/1/5/5/0", so that one comparison shows them
    // all.
    static std::string StrengthText(const UnitType& type) {
        std::string text;
        for (int c = 1; c <= 5; ++c) text += (c > 1 ? "/" : "") + std::to_string(type.Strength[c]);
        return text;
    }
};

} // namespace

TEST_F(UnitCatalogueTest, NumbersRunWithTheirGaps) {
    EXPECT_EQ(UnitCatalogue[0].Number, 635);
    EXPECT_EQ(CharacterCount, 13);
    int types = 0;
    for (int k = 1; k <= 1000; ++k) {
        // Two gaps of seven numbers each lie below 635, which leaves the 635 - 14 = 621 types
        // counted at the end.
        const bool gap = (k >= 14 && k <= 20) || (k >= 34 && k <= 40) || k > 635;
        if (gap) {
            EXPECT_EQ(UnitCatalogue[k], ItemTemplate) << "number " << k;
            continue;
        }
        ++types;
        EXPECT_EQ(UnitCatalogue[k].Number, k);
        EXPECT_FALSE(UnitCatalogue[k].Name.Empty()) << "number " << k;
        EXPECT_FALSE(UnitCatalogue[k].Picture.Empty()) << "number " << k;
    }
    EXPECT_EQ(types, 621);
}

TEST_F(UnitCatalogueTest, RangesHaveTheirCategoriesAndFolders) {
    const struct {
        int first, last, category, subcategory;
        const char* folder;
    } ranges[] = {
        {21, 33, 5, 0, "9E"},   {41, 61, 1, 1, ""},     {62, 64, 1, 2, ""},     {65, 77, 1, 4, ""},
        {78, 82, 1, 6, ""},     {83, 124, 3, 5, "95"},  {125, 147, 3, 6, "95"}, {148, 163, 3, 4, "95"},
        {164, 199, 3, 2, "95"}, {200, 219, 2, 4, "92"}, {220, 253, 2, 5, "92"}, {254, 254, 2, 6, "92"},
        {255, 265, 2, 1, "93"}, {266, 270, 5, 1, "9k"}, {271, 280, 5, 8, "9k"}, {281, 323, 5, 2, "9k"},
        {324, 328, 5, 9, "9p"}, {329, 335, 5, 3, "9p"}, {336, 345, 5, 4, "9p"}, {346, 350, 5, 5, "9v"},
        {351, 358, 5, 6, "9v"}, {359, 434, 5, 7, "9a"}, {435, 499, 4, 1, "9r"}, {500, 539, 4, 3, "9a"},
        {540, 549, 4, 4, "9d"}, {550, 559, 6, 1, "9n"}, {560, 569, 6, 2, "9n"}, {570, 584, 7, 1, "9S"},
        {585, 598, 7, 2, "9S"}, {599, 613, 7, 3, "9S"}, {614, 622, 7, 5, "9S"}, {623, 635, 7, 6, "9S"},
    };
    for (const auto& range : ranges) {
        for (int k = range.first; k <= range.last; ++k) {
            const UnitType& type = UnitCatalogue[k];
            EXPECT_EQ(type.Category, range.category) << "number " << k;
            // Subcategory 0 in the table means that the range has no single one to compare, as
            // with the characters 21 to 33.
            if (range.subcategory != 0) {
                EXPECT_EQ(type.Subcategory, range.subcategory) << "number " << k;
            }
            EXPECT_EQ(type.PictureFolder, range.folder) << "number " << k;
            EXPECT_LE(type.Tier, 3) << "number " << k;
        }
    }
    // The picture name is a prefix followed by the unit number in three digits.
    EXPECT_EQ(UnitCatalogue[41].Picture, "SA041");
    EXPECT_EQ(UnitCatalogue[635].Picture, "NP635");
}

TEST_F(UnitCatalogueTest, UniqueMarksAndRoles) {
    for (int k = 1; k <= 635; ++k) {
        const UnitType& type = UnitCatalogue[k];
        if (type.Number == 0) continue;
        u8 unique = 0, role = 0;
        // The order of the branches matters: the second one also takes numbers up to 33 and relies
        // on the first having caught 1 to 13. A number that no branch matches is neither unique
        // nor given a role.
        if (k <= 13)
            unique = 1, role = 10;
        else if (k <= 33)
            unique = 1, role = 100;
        else if ((k >= 359 && k <= 434) || (k >= 443 && k <= 499) || (k >= 506 && k <= 539) || k >= 570)
            unique = 1;
        else if ((k >= 435 && k <= 442) || (k >= 500 && k <= 505) || (k >= 540 && k <= 549))
            unique = 1, role = 100;
        EXPECT_EQ(type.Unique, unique) << "number " << k;
        EXPECT_EQ(type.Role, role) << "number " << k;
    }
}

TEST_F(UnitCatalogueTest, CharactersTakeTheirSubcategoryStrengths) {
    const UnitType& lieutenant = UnitCatalogue[1];
    EXPECT_EQ(lieutenant.Name, "Lieutenant");
    EXPECT_EQ(StrengthText(lieutenant), "0/1/5/5/0");
    EXPECT_EQ(lieutenant.Price, 72800u);
    EXPECT_EQ(lieutenant.Weight, 90u);
    // Characters do not follow the numbering of pictures: number 1 uses picture 002.
    EXPECT_EQ(lieutenant.Picture, "PS002");
    // The octal escape is the single byte 0xED, an accented i in Latin-1, so names are not UTF-8.
    // An octal escape ends after three digits; a hexadecimal one would swallow the "a" behind it.
    EXPECT_EQ(UnitCatalogue[3].Name.View(), std::string_view("Garc\355a"));
    // A target character is not raised by the playable characters' rule.
    EXPECT_EQ(UnitCatalogue[21].Name, "T. Varkol");
    EXPECT_EQ(UnitCatalogue[21].Strength[2], 0);
    // Playable characters have at least 1 in strengths 2 to 4. Strengths 1 and 5 may stay 0, as
    // the Lieutenant shows.
    for (int k = 1; k <= 13; ++k)
        for (int c = 2; c <= 4; ++c) EXPECT_GE(UnitCatalogue[k].Strength[c], 1) << "character " << k;
}

TEST_F(UnitCatalogueTest, PricesFromTiersPercentagesAndCargoPlanes) {
    // The expected prices include a unit's own percentage. The F-16A is a tier 1 fighter, a kind
    // priced at 4,500,000, and 95 percent of that gives 4,275,000.
    const struct {
        const char* name;
        u32 price;
    } cases[] = {
        {"Cessna 172", 200000},    {"An-12 Cub", 480000},    {"C-5A Galaxy", 82154800},
        {"F-16A Falcon", 4275000}, {"Group 2", 116480},      {"Beretta M85", 30000},
        {"Hawk", 3360000},         {"Abrams M1A1", 3120000}, {"Space Shuttle", 25350000},
    };
    for (const auto& c : cases) EXPECT_EQ(Named(c.name).Price, c.price) << c.name;
    for (int k = 164; k <= 199; ++k) {
        const UnitType& plane = UnitCatalogue[k];
        // The cargo planes, numbers 164 to 199, have prices in whole hundreds.
        EXPECT_EQ(plane.Price % 100, 0u) << plane.Name.Str();
        EXPECT_GT(plane.Speed, 0);
        EXPECT_GT(plane.Capacity, 0);
    }
}

TEST_F(UnitCatalogueTest, StrengthsFromAdjustmentsNeverWrap) {
    const UnitType& wolf = Named("Wolf");
    EXPECT_EQ(wolf.Strength[3], 5);
    EXPECT_EQ(wolf.Strength[4], 4);
    EXPECT_EQ(wolf.Weight, 1500u);
    for (int k = 1; k <= 635; ++k) {
        const UnitType& type = UnitCatalogue[k];
        if (type.Number == 0) continue;
        for (int c = 1; c <= 5; ++c) {
            // A downward adjustment that passed zero in an unsigned byte would come out near 255,
            // so the upper limit of 20 also catches values that wrapped.
            EXPECT_LE(type.Strength[c], 20) << type.Name.Str() << " strength " << c;
            if (type.Category == 7) {
                EXPECT_EQ(type.Strength[c], 0) << type.Name.Str();
            }
        }
        // Documents have no strengths, yet they too need a price and a weight.
        EXPECT_GT(type.Price, 0u) << type.Name.Str();
        EXPECT_GT(type.Weight, 0u) << type.Name.Str();
    }
}
