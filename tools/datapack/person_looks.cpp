/*
 * Works out a portrait's features from a unit number alone, so a type keeps its face from run to
 * run without anything being stored. Dice seeded with the number first settle sex and age, then
 * the face, then the clothes of the type's role, and characters are adjusted last. Each stage
 * reads or overrides what earlier ones set. All the rolls come from one sequence, so adding,
 * removing or reordering one changes the details rolled after it.
 */
#include "person_looks.h"

#include "character_looks.h"
#include "core/unit_type.h"

#include <cstdint>
#include <string_view>

namespace {

// The same rolls for the same type on every run.
class Dice {
  public:
    // Neighbouring numbers start far apart, so neighbouring types share no rolls.
    explicit Dice(std::uint64_t seed) : state_(Mixed(seed + 0x632BE59BD9B4E019ull)) {}
    // The state moves on by a fixed odd step and only the mixed copy is handed out, so the
    // sequence does not depend on how results are used. The shift keeps bits 16 to 47.
    std::uint32_t Next() { return static_cast<std::uint32_t>(Mixed(state_ += 0x9E3779B97F4A7C15ull) >> 16); }
    // Gives 0 to n - 1; n must be positive, since zero would divide by zero.
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }
    // Both ends can come up, in steps of a ten-thousandth of the range.
    double Between(double a, double b) { return a + (b - a) * (Next() % 10001) / 10000.0; }
    // Uses up one roll whatever p is. The comparison is strict, so 0 never succeeds.
    bool Chance(double p) { return Between(0, 1) < p; }
    template <typename T, std::size_t N> const T& Pick(const T (&items)[N]) {
        return items[Below(static_cast<int>(N))];
    }

  private:
    static std::uint64_t Mixed(std::uint64_t z) {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    std::uint64_t state_;
};

// Runs from the lightest to the darkest; SkinFor picks by position, so the order matters.
const QColor Skins[] = {{247, 216, 193}, {238, 198, 168}, {226, 180, 142}, {205, 154, 112},
                        {176, 124, 86},  {141, 95, 64},   {108, 72, 50},   {84, 56, 40}};
const QColor DarkHair[] = {{28, 24, 22}, {45, 32, 24}, {64, 44, 30}};
const QColor AnyHair[] = {{28, 24, 22},  {45, 32, 24},    {64, 44, 30},    {104, 70, 42},
                          {140, 70, 36}, {205, 168, 100}, {226, 200, 140}, {165, 80, 40}};
const QColor GreyHair[] = {{150, 148, 145}, {200, 198, 192}, {112, 108, 104}, {225, 222, 215}};
const QColor EyeColours[] = {{90, 58, 36},  {60, 40, 28},  {70, 110, 150},
                             {80, 120, 80}, {120, 95, 55}, {100, 110, 120}};
const QColor Lipsticks[] = {{185, 40, 55}, {200, 80, 100}, {150, 50, 60}, {190, 100, 95}, {205, 60, 70}};

// A tone of the person's own: most people anywhere, a lean by where the name comes from.
QColor SkinFor(Dice& dice, int origin) {
    // Both ends are inclusive indexes into Skins. Origin 202, for example, gives 1 + Below(5),
    // which is tones 1 to 5.
    int from = 0, to = 7;
    switch (origin) {
    case 201: to = 3; break;
    case 202:
    case 203: from = 1, to = 5; break;
    case 204: from = 2, to = 5; break;
    case 205: from = 0, to = 4; break;
    case 206: from = 4, to = 7; break;
    default: break;
    }
    // Lighter tones come up a little more often where the origin says nothing.
    if (from == 0 && to == 7) {
        // Each entry is an index into Skins, and repeats are its weight: tones 0 to 2 have 3
        // chances in 16, tones 3 and 4 have 2, and the last three have 1 each.
        const int weighted[] = {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 4, 4, 5, 6, 7};
        return Skins[dice.Pick(weighted)];
    }
    return Skins[from + dice.Below(to - from + 1)];
}

QColor HairFor(Dice& dice, const PortraitLook& look) {
    // Age and Skin must be set by now. The 15 in 100 of the oldest who miss grey here go on to the
    // ordinary colours below.
    if (look.Age == 2 && dice.Chance(0.85)) return dice.Pick(GreyHair);
    if (look.Age == 1 && dice.Chance(0.15)) return dice.Pick(GreyHair);
    // Only the first four skin tones reach a lightness of 150, so the wider choice of hair is left
    // to them, and even they get dark hair a quarter of the time.
    if (look.Skin.lightness() < 150 || dice.Chance(0.25)) return dice.Pick(DarkHair);
    return dice.Pick(AnyHair);
}

QColor Hue(int number, int salt, int saturation, int value) {
    // Multiplying in 32 unsigned bits wraps on purpose and scatters neighbouring numbers over the
    // colour circle. The salt gives garments of one person separate hues, and no dice are used, so
    // a call here does not shift later rolls.
    const std::uint32_t mixed = static_cast<std::uint32_t>(number * 7 + salt) * 2654435761u;
    return QColor::fromHsv(static_cast<int>((mixed >> 8) % 360), saturation, value);
}

// A studio backdrop of a role's colour, a little different for each type.
void Backdrop(PortraitLook& look, Dice& dice, int hue, int saturation) {
    // Moves the hue by up to 10 degrees either way. Adding 360 keeps the remainder from going
    // negative, and the circle closes at the top: 345 with the highest roll is 715 % 360 = 355.
    const int h = (hue + 360 + dice.Below(21) - 10) % 360;
    // Only two fifths of the saturation is kept, so 110 becomes 44 and the wall stays duller than
    // the clothes.
    const QColor tint = QColor::fromHsv(h, saturation * 2 / 5, 180 + dice.Below(30));
    look.BackdropTop = tint.lighter(118);
    look.BackdropBottom = tint.darker(150);
}

void Face(PortraitLook& look, Dice& dice, int origin) {
    // Female and Age must be set before this. Skin comes first because hair, eyes and some
    // hairstyles depend on its lightness.
    look.Skin = SkinFor(dice, origin);
    look.Hair = HairFor(dice, look);
    // Only the two lightest tones exceed 190 and draw from all the eye colours; the others get one
    // of the first two, both brown.
    look.Eyes = look.Skin.lightness() > 190 ? dice.Pick(EyeColours) : EyeColours[dice.Below(2)];
    look.FaceWidth = dice.Between(0.9, 1.08) * (look.Female ? 0.94 : 1.0);
    look.FaceLength = dice.Between(0.93, 1.06);
    look.Jaw = look.Female ? dice.Between(0.5, 0.66) : dice.Between(0.62, 0.88);
    look.Brow = dice.Between(-0.6, 0.6);
    look.Smile = dice.Between(-0.4, 0.8);
    look.PartLeft = dice.Chance(0.5);
    if (look.Female) {
        // Long stands twice and so comes up in 2 of 6 rolls. Curly is not in the list and is
        // reached only through the chance below, Afro only through Curly.
        const HairStyle styles[] = {HairStyle::Bob,      HairStyle::Long,  HairStyle::Bun,
                                    HairStyle::Ponytail, HairStyle::Pixie, HairStyle::Long};
        look.Style = dice.Pick(styles);
        if (dice.Chance(look.Skin.lightness() < 120 ? 0.3 : 0.08)) look.Style = HairStyle::Curly;
        if (look.Style == HairStyle::Curly && look.Skin.lightness() < 120 && dice.Chance(0.5))
            look.Style = HairStyle::Afro;
        look.Lips = dice.Pick(Lipsticks);
        look.Earrings = dice.Chance(0.6);
    } else {
        HairStyle styles[] = {HairStyle::Crew,   HairStyle::SidePart, HairStyle::SlickBack, HairStyle::Curly,
                              HairStyle::Shaved, HairStyle::SidePart, HairStyle::Receding,  HairStyle::Bald};
        // Receding and Bald must stay the last two entries, as the youngest roll among the first
        // six only.
        look.Style = styles[dice.Below(look.Age == 0 ? 6 : 8)];
        if (look.Style == HairStyle::Curly && look.Skin.lightness() < 120 && dice.Chance(0.5))
            look.Style = HairStyle::Afro;
        const Beard beards[] = {Beard::None,      Beard::None,   Beard::None, Beard::Stubble,
                                Beard::Moustache, Beard::Goatee, Beard::Full};
        look.BeardKind = dice.Pick(beards);
    }
    // Sets glasses or leaves the field alone; Dress may still replace them for its role.
    if (dice.Chance(look.Age == 2 ? 0.5 : 0.15))
        look.Eyewear = dice.Chance(0.5) ? Glasses::Round : Glasses::Square;
}

const QColor StreetColours[] = {{230, 230, 226}, {120, 124, 128}, {170, 40, 40}, {200, 160, 60},
                                {40, 120, 120},  {40, 50, 90},    {34, 34, 36},  {100, 110, 60},
                                {120, 40, 50},   {70, 110, 160},  {150, 110, 70}};
const QColor SuitColours[] = {{38, 42, 56}, {30, 32, 36}, {62, 66, 74},
                              {44, 54, 86}, {88, 70, 52}, {96, 100, 108}};

// Runs after Face and overrides its expression, glasses or beard where the role calls for it.
// Category and subcategory are joined into one two-digit key, which holds only while the
// subcategory is below 10: 4 and 11 would also give 51. A pair without a case of its own is
// dressed as an agent.
void Dress(PortraitLook& look, Dice& dice, int category, int sub, int number) {
    switch (category * 10 + sub) {
    case 41: // secretary
        look.Dress = dice.Chance(0.25) ? Outfit::Blazer : Outfit::Blouse;
        look.Shirt = Hue(number, 1, 40 + dice.Below(60), 190 + dice.Below(50));
        look.Cloth = Hue(number, 2, 90, 120 + dice.Below(60));
        look.Necklace = dice.Chance(0.5);
        Backdrop(look, dice, 25, 70);
        break;
    case 42: // escort
        look.Dress = Outfit::Gown;
        look.Cloth = Hue(number, 3, 200, 110 + dice.Below(90));
        look.Necklace = true;
        look.Earrings = true;
        Backdrop(look, dice, 345, 110);
        break;
    case 43: // lawyer
        look.Dress = look.Female ? Outfit::Blazer : Outfit::Suit;
        look.Cloth = dice.Pick(SuitColours);
        look.Shirt = dice.Chance(0.6) ? QColor(244, 244, 246) : Hue(number, 4, 40, 240);
        if (!look.Female) look.Tie = Hue(number, 5, 160, 170);
        look.Pinstripe = dice.Chance(0.35);
        look.Necklace = look.Female && dice.Chance(0.5);
        // Adds to the glasses Face already gave: where that chance was 0.15, the total is 0.15 +
        // 0.85 * 0.35, about 45 in 100.
        if (look.Eyewear == Glasses::None && dice.Chance(0.35)) look.Eyewear = Glasses::Square;
        Backdrop(look, dice, 30, 110);
        break;
    case 44: // politician
        look.Dress = look.Female ? Outfit::Blazer : Outfit::Suit;
        // Leaves out the last two suit colours, the brown and the pale grey; bodyguards do the
        // same.
        look.Cloth = SuitColours[dice.Below(4)];
        look.Shirt = QColor(246, 246, 248);
        if (!look.Female) look.Tie = Hue(number, 6, 190, 180);
        look.FlagPin = true;
        look.Smile = dice.Between(0.5, 1.0);
        look.Necklace = look.Female;
        Backdrop(look, dice, 215, 110);
        break;
    case 51: { // bodyguard
        look.Dress = Outfit::Suit;
        look.Cloth = SuitColours[dice.Below(4)].darker(130);
        look.Shirt = dice.Chance(0.6) ? QColor(240, 240, 242) : QColor(196, 206, 222);
        look.Tie = Hue(number, 7, 150, 70 + dice.Below(70));
        look.Earpiece = true;
        // Assigned either way, so glasses from Face never remain: a bodyguard wears dark ones or
        // none.
        look.Eyewear = dice.Chance(0.7) ? Glasses::Dark : Glasses::None;
        look.Brow = -0.7;
        look.Smile = -0.3;
        const int hues[] = {200, 230, 30};
        Backdrop(look, dice, dice.Pick(hues), 40);
        break;
    }
    case 52: { // criminal
        // Leather is listed twice to make it half of all rolls.
        const Outfit outfits[] = {Outfit::Leather, Outfit::Hoodie, Outfit::OpenShirt, Outfit::Leather};
        look.Dress = dice.Pick(outfits);
        look.Cloth = look.Dress == Outfit::Leather
                         ? (dice.Chance(0.5) ? QColor(30, 28, 28) : QColor(92, 56, 34))
                         : dice.Pick(StreetColours).darker(100 + dice.Below(60));
        // A factor under 100 makes lighter() darken, so 90 to 129 spreads the shirt to both sides
        // of the base colour.
        look.Shirt = dice.Pick(StreetColours).lighter(90 + dice.Below(40));
        const Headgear hats[] = {Headgear::None, Headgear::None, Headgear::Beanie, Headgear::FlatCap,
                                 Headgear::Fedora};
        look.Hat = dice.Pick(hats);
        look.HatColour = dice.Pick(StreetColours).darker(140);
        look.Chain = dice.Chance(0.4);
        look.Scar = dice.Chance(0.25);
        if (look.BeardKind == Beard::None) look.BeardKind = Beard::Stubble;
        if (dice.Chance(0.25)) look.Eyewear = Glasses::Dark;
        look.Brow = dice.Between(-1.0, -0.3);
        look.Smile = dice.Between(-0.6, 0.3);
        Backdrop(look, dice, 12, 90);
        break;
    }
    case 53: { // police
        look.Dress = Outfit::PoliceShirt;
        const QColor shirts[] = {{150, 180, 214}, {46, 58, 96}, {228, 230, 232}, {70, 80, 90}};
        // The shirt goes by the type's place in the ranks, so neighbouring ranks never share one.
        look.Cloth = shirts[number % 4].lighter(90 + dice.Below(25));
        look.Hat = Headgear::PoliceCap;
        // Four numbers in a row share a cap colour and every third such group is pale: 25 / 4 = 6
        // gives the pale cap, 28 / 4 = 7 the dark one.
        look.HatColour = (number / 4) % 3 != 0 ? QColor(30, 36, 62) : QColor(236, 236, 238);
        look.Tie = Hue(number, 11, 50, 45);
        look.Brow = -0.2;
        Backdrop(look, dice, 220, 120);
        break;
    }
    case 54: { // special police
        look.Dress = Outfit::Tactical;
        const QColor blacks[] = {{30, 32, 36}, {34, 40, 62}, {58, 62, 66}};
        look.Cloth = dice.Pick(blacks);
        const Headgear hats[] = {Headgear::TacticalHelmet, Headgear::Balaclava, Headgear::Beret,
                                 Headgear::TacticalHelmet};
        look.Hat = dice.Pick(hats);
        // Needs Hat and Cloth already chosen: a beret has its own colour, while helmets and
        // balaclavas follow the uniform.
        look.HatColour = look.Hat == Headgear::Beret ? QColor(28, 28, 34) : look.Cloth.lighter(110);
        look.Badge = true;
        look.Brow = -0.6;
        look.Smile = -0.2;
        Backdrop(look, dice, 205, 60);
        break;
    }
    case 55:   // soldier
    case 56: { // special soldier
        const bool special = sub == 6;
        look.Dress = Outfit::Camouflage;
        const QColor bases[] = {{110, 120, 72}, {176, 158, 116}, {92, 98, 100}, {82, 100, 62}};
        // Replaces the seed set in Seeded with the index of the base colour, 0 to 3, so from here
        // on Seed and Cloth belong together.
        look.Seed = static_cast<std::uint32_t>(dice.Below(4));
        look.Cloth = bases[look.Seed];
        look.Shirt = QColor(70, 78, 50);
        const Headgear hats[] = {Headgear::Helmet, Headgear::Helmet, Headgear::Beret};
        // Beret fills two of the four places, so half the special soldiers wear one and the plain
        // helmet never appears among them.
        const Headgear specialHats[] = {Headgear::Beret, Headgear::Balaclava, Headgear::TacticalHelmet,
                                        Headgear::Beret};
        look.Hat = special ? dice.Pick(specialHats) : dice.Pick(hats);
        const QColor berets[] = {{140, 30, 36}, {40, 90, 50}, {30, 30, 34}, {150, 120, 60}, {40, 80, 140}};
        look.HatColour = look.Hat == Headgear::Beret       ? dice.Pick(berets)
                         : look.Hat == Headgear::Balaclava ? QColor(38, 40, 36)
                                                           : look.Cloth.darker(115);
        // A balaclava rules out face paint, so the hat has to be settled first.
        look.FacePaint = special && look.Hat != Headgear::Balaclava && dice.Chance(0.6);
        // Cuts the two larger beards down to stubble but lets a moustache stand; below, a bald
        // head stays bald and other hair is cropped.
        if (look.BeardKind == Beard::Full || look.BeardKind == Beard::Goatee) look.BeardKind = Beard::Stubble;
        if (look.Style != HairStyle::Bald)
            look.Style = dice.Chance(0.5) ? HairStyle::Shaved : HairStyle::Crew;
        look.Brow = dice.Between(-0.8, 0.0);
        Backdrop(look, dice, special ? 75 : 55, special ? 70 : 80);
        break;
    }
    default: // agent
        look.Dress = look.Female ? Outfit::Blazer : Outfit::Suit;
        look.Cloth = dice.Pick(SuitColours);
        look.Shirt = dice.Chance(0.7) ? QColor(240, 240, 244) : Hue(number, 12, 40, 60);
        look.Tie = look.Female ? QColor() : Hue(number, 13, 120, 80 + dice.Below(80));
        // Comes after the suit so that the coat can replace both outfit and cloth; shirt and tie
        // stay.
        if (!look.Female && dice.Chance(0.25)) {
            const QColor coats[] = {{178, 150, 104}, {120, 118, 110}, {40, 40, 44}, {110, 84, 60}};
            look.Dress = Outfit::Trench;
            look.Cloth = dice.Pick(coats);
        }
        look.Earpiece = dice.Chance(0.3);
        if (dice.Chance(0.3)) look.Eyewear = Glasses::Dark;
        // The hat takes its shade from Cloth, so this must follow the choice of coat.
        if (dice.Chance(0.12)) look.Hat = Headgear::Fedora, look.HatColour = look.Cloth.lighter(120);
        Backdrop(look, dice, 185, 60);
        break;
    }
}

bool FemaleName(std::string_view name, int category, int sub, Dice& dice) {
    // A title in the name settles the matter without a roll, which means the dice stand one roll
    // earlier for such a type than for one that had to roll.
    if (name.starts_with("Ms")) return true;
    if (name.starts_with("Mr")) return false;
    switch (category * 10 + sub) {
    case 41:
    case 42: return true;
    case 44: return dice.Chance(0.3);
    case 53: return dice.Chance(0.25);
    case 57: return dice.Chance(0.12);
    // Lawyers, bodyguards, criminals and soldiers are women only when the name says so.
    default: return false;
    }
}

PortraitLook Seeded(int number) {
    // The number indexes the catalogue directly and must be a valid one.
    const UnitType& type = UnitCatalogue[number];
    Dice dice(static_cast<std::uint64_t>(number));
    PortraitLook look;
    look.Seed = dice.Next();
    look.Female = FemaleName(type.Name.View(), type.Category, type.Subcategory, dice);
    const int tier = type.Tier;
    // Tier 0 is always the youngest and tier 3 never is. Tier 2 reaches age 2 when both rolls
    // succeed, 0.5 * 0.3 or 15 in 100; other tiers stop at 1.
    look.Age = tier == 0   ? 0
               : tier == 3 ? 1 + dice.Below(2)
                           : dice.Below(2) + (tier == 2 && dice.Chance(0.3));
    // These two lines overrule the tier and must precede Face, which reads the age: politicians
    // are never the youngest, secretaries and escorts never the oldest.
    if (type.Category == 4 && type.Subcategory == 4) look.Age = 1 + dice.Below(2);
    if (type.Category == 4 && type.Subcategory <= 2) look.Age = std::min(look.Age, 1);
    Face(look, dice, type.Origin);
    Dress(look, dice, type.Category, type.Subcategory, number);
    return look;
}

} // namespace

// A character gets the full seeded look first, so DrawAsCharacter starts from a complete portrait
// and whatever it leaves untouched keeps the rolled value.
PortraitLook LookOfPerson(int unitNumber) {
    PortraitLook look = Seeded(unitNumber);
    if (IsCharacter(unitNumber)) DrawAsCharacter(unitNumber, look);
    return look;
}
