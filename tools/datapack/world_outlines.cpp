/*
 * Reads the Natural Earth country shapes and labels each with the number of the game country it
 * belongs to. The geometry comes from the shapefile and the names from its attribute table, and
 * the two are joined by record index. Each name is looked up in a fixed table, and each shape is
 * split into its separate rings. Outlines come back in file order, with the southern polar lands
 * left out and 0 marking land outside the game.
 */
#include "world_outlines.h"

#include <map>
#include <shapefil.h>
#include <stdexcept>

namespace {

// Today's countries that make up each game country; the others are drawn as
// land outside the game.
const std::map<std::string, int>& GameCountryOf() {
    // Built once, on the first call. The keys must equal the dataset's names letter for letter,
    // abbreviations such as "Dem. Rep. Congo" included, because a name that does not match is
    // treated as outside the game. Several names may share a number: Belgium and Luxembourg are
    // both 7, so one game country can be spread over several outlines.
    static const std::map<std::string, int> table = {
        {"Norway", 1},
        {"Sweden", 2},
        {"Finland", 3},
        {"Denmark", 4},
        {"France", 5},
        {"Germany", 6},
        {"Belgium", 7},
        {"Luxembourg", 7},
        {"Netherlands", 8},
        {"United Kingdom", 9},
        {"Ireland", 10},
        {"Spain", 11},
        {"Portugal", 12},
        {"Italy", 13},
        {"Greece", 14},
        {"Serbia", 15},
        {"Montenegro", 15},
        {"Kosovo", 15},
        {"Bosnia and Herz.", 15},
        {"Croatia", 15},
        {"Slovenia", 15},
        {"North Macedonia", 15},
        {"Bulgaria", 16},
        {"Romania", 17},
        {"Hungary", 18},
        {"Austria", 19},
        {"Switzerland", 20},
        {"Ukraine", 21},
        {"Belarus", 22},
        {"Estonia", 23},
        {"Latvia", 24},
        {"Lithuania", 25},
        {"Russia", 26},
        {"Czechia", 27},
        {"Slovakia", 27},
        {"Poland", 28},
        {"United States of America", 29},
        {"Mexico", 30},
        {"Guatemala", 31},
        {"El Salvador", 32},
        {"Belize", 33},
        {"Honduras", 34},
        {"Nicaragua", 35},
        {"Costa Rica", 36},
        {"Panama", 37},
        {"Cuba", 38},
        {"Canada", 39},
        {"Jamaica", 40},
        {"Haiti", 41},
        {"Dominican Rep.", 42},
        {"Bahamas", 43},
        {"Venezuela", 44},
        {"Colombia", 45},
        {"Guyana", 46},
        {"Suriname", 47},
        {"New Zealand", 48},
        {"Ecuador", 49},
        {"Peru", 50},
        {"Brazil", 51},
        {"Bolivia", 52},
        {"Paraguay", 53},
        {"Chile", 54},
        {"Argentina", 55},
        {"Uruguay", 56},
        {"Turkey", 57},
        {"Syria", 58},
        {"Lebanon", 58},
        {"Israel", 59},
        {"Palestine", 59},
        {"Jordan", 60},
        {"Iraq", 61},
        {"Saudi Arabia", 62},
        {"Kuwait", 63},
        {"Yemen", 64},
        {"Oman", 65},
        {"Iran", 66},
        {"United Arab Emirates", 67},
        {"Uzbekistan", 68},
        {"Tajikistan", 69},
        {"Kyrgyzstan", 69},
        {"Turkmenistan", 70},
        {"Azerbaijan", 71},
        {"Kazakhstan", 72},
        {"Afghanistan", 73},
        {"Pakistan", 74},
        {"India", 75},
        {"Sri Lanka", 76},
        {"Bangladesh", 77},
        {"Myanmar", 78},
        {"Thailand", 79},
        {"Cambodia", 80},
        {"Vietnam", 81},
        {"Philippines", 82},
        {"China", 83},
        {"Mongolia", 84},
        {"Taiwan", 85},
        {"South Korea", 86},
        {"North Korea", 87},
        {"Japan", 88},
        {"Malaysia", 89},
        {"Brunei", 89},
        {"Indonesia", 90},
        {"Australia", 91},
        {"Morocco", 92},
        {"W. Sahara", 92},
        {"Algeria", 93},
        {"Tunisia", 94},
        {"Libya", 95},
        {"Egypt", 96},
        {"Mauritania", 97},
        {"Mali", 98},
        {"Niger", 99},
        {"Chad", 100},
        {"Sudan", 101},
        {"S. Sudan", 101},
        {"Ethiopia", 102},
        {"Eritrea", 102},
        {"Somalia", 103},
        {"Somaliland", 103},
        {"Guinea", 104},
        {"Ghana", 105},
        {"Nigeria", 106},
        {"Cameroon", 107},
        {"Dem. Rep. Congo", 108},
        {"Congo", 108},
        {"Central African Rep.", 108},
        {"Kenya", 109},
        {"Tanzania", 110},
        {"Mozambique", 111},
        {"Angola", 112},
        {"Zambia", 113},
        {"Namibia", 114},
        {"Botswana", 115},
        {"South Africa", 116},
        {"Madagascar", 117},
    };
    return table;
}

} // namespace

// Throws std::runtime_error when either file cannot be opened, so a caller never gets a list built
// from only one of them.
std::vector<WorldOutline> ReadWorldOutlines(const std::string& folder) {
    // The base name carries no extension; shapelib adds the ones for the geometry and the
    // attribute table itself.
    const std::string base = folder + "/naturalearth_lowres";
    SHPHandle shapes = SHPOpen(base.c_str(), "rb");
    DBFHandle records = DBFOpen(base.c_str(), "rb");
    if (!shapes || !records) {
        // Either file may have opened without the other, and the handles do not close themselves,
        // so the one that did open is closed before the throw.
        if (shapes) SHPClose(shapes);
        if (records) DBFClose(records);
        throw std::runtime_error("cannot read Natural Earth outlines in " + folder +
                                 " (tools/setup.d/natural-earth.sh brings them in)");
    }
    const int nameField = DBFGetFieldIndex(records, "name");
    int count = 0;
    SHPGetInfo(shapes, &count, nullptr, nullptr, nullptr);
    std::vector<WorldOutline> outlines;
    // The same index addresses the shape and its attribute record, so both reads below must use i.
    for (int i = 0; i < count; ++i) {
        WorldOutline outline;
        outline.Name = DBFReadStringAttribute(records, i, nameField);
        // Skipped before the shape is read, so there is no shape object to free on this path.
        if (outline.Name == "Antarctica" || outline.Name == "Fr. S. Antarctic Lands") continue;
        auto country = GameCountryOf().find(outline.Name);
        // The table's numbers start at 1, which leaves 0 free to mean no game country. Such an
        // outline is still kept, so the land can be drawn.
        outline.Country = country == GameCountryOf().end() ? 0 : country->second;
        SHPObject* shape = SHPReadObject(shapes, i);
        for (int part = 0; part < shape->nParts; ++part) {
            const int first = shape->panPartStart[part];
            // A part ends where the next begins, and the last one runs to the end of the vertices.
            // With 12 vertices and parts starting at 0 and 5, the rings take vertices 0 to 4 and 5
            // to 11.
            const int last = part + 1 < shape->nParts ? shape->panPartStart[part + 1] : shape->nVertices;
            GeoRing ring;
            // The points go in as x then y, which in this data is longitude then latitude. Islands
            // and holes are both stored as plain rings, with nothing to tell them apart except
            // their points.
            for (int v = first; v < last; ++v) ring.push_back({shape->padfX[v], shape->padfY[v]});
            outline.Rings.push_back(std::move(ring));
        }
        // The shape object is allocated by shapelib and has to be given back for each record. This
        // comes after the loop because the vertex arrays read there belong to it.
        SHPDestroyObject(shape);
        outlines.push_back(std::move(outline));
    }
    // Both handles stay open through the whole loop, since every pass reads from them.
    SHPClose(shapes);
    DBFClose(records);
    return outlines;
}
