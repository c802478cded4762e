// The thirteen playable characters and the thirteen targets, each drawn as a
// person of their own so that a player tells them apart in the selection strip.
#include "character_looks.h"

#include <algorithm>

namespace {

// Sets both ends of the backdrop from one HSV tint, the top lighter and the bottom darker. Hue
// runs from 0 to 359. For the Lieutenant (218, 120, 190) the tint has saturation 60 and value 210,
// which gives a value of about 247 at the top and 140 at the bottom.
void Studio(PortraitLook& look, int hue, int saturation, int value) {
    // The cap of 215 leaves room for the lightening below: 215 times 1.18 is about 253, still
    // under 255. Beyond that Qt takes saturation away and the top would wash out. Five playable
    // characters reach the cap; for Veronica 220 + 20 = 240 becomes 215.
    const QColor tint = QColor::fromHsv(hue, saturation / 2, std::min(215, value + 20));
    look.BackdropTop = tint.lighter(118);
    look.BackdropBottom = tint.darker(150);
}

// The playable characters stand before cool and warm studio colours; the
// targets before the dark reds of a wanted file.
void Playable(int number, PortraitLook& l) {
    // Every case must set Skin, Hair, Style and Dress and call Studio, because DrawAsCharacter
    // does not clear these and a forgotten one would keep what the seeded look holds. Cleared
    // fields such as Age, Smile, Hat or Tie need setting only where they differ from the cleared
    // value.
    switch (number) {
    case 1: // Lieutenant: a police officer of rank
        l.Skin = {232, 188, 152}, l.Hair = {70, 48, 30}, l.Eyes = {70, 110, 150};
        l.Jaw = 0.84, l.Style = HairStyle::Crew, l.BeardKind = Beard::Moustache, l.Brow = -0.3;
        l.Dress = Outfit::PoliceShirt, l.Cloth = {44, 56, 98}, l.Tie = {20, 20, 28};
        l.Hat = Headgear::PoliceCap, l.HatColour = {28, 34, 60}, l.Seed = 1;
        Studio(l, 218, 120, 190);
        break;
    case 2: // Ms. Lauren: a lawyer
        l.Female = true, l.Skin = {244, 210, 186}, l.Hair = {150, 66, 34}, l.Eyes = {80, 120, 80};
        // PartLeft is not cleared beforehand, so false has to be written out. Lips is cleared to
        // an invalid colour, so each woman in the two switches is given a lip colour.
        l.Style = HairStyle::Long, l.PartLeft = false, l.Smile = 0.6, l.Lips = {190, 40, 55};
        l.Dress = Outfit::Blazer, l.Cloth = {120, 30, 40}, l.Shirt = {246, 244, 240};
        l.Necklace = true, l.Earrings = true;
        Studio(l, 40, 90, 210);
        break;
    case 3: // Garcia: an agent
        l.Skin = {200, 150, 108}, l.Hair = {24, 20, 20}, l.Jaw = 0.78, l.FaceLength = 1.04;
        l.Style = HairStyle::SlickBack, l.BeardKind = Beard::Goatee, l.Brow = -0.4, l.Smile = 0.2;
        l.Dress = Outfit::Suit, l.Cloth = {30, 32, 38}, l.Shirt = {236, 238, 242}, l.Tie = {150, 20, 30};
        l.Earpiece = true;
        Studio(l, 180, 110, 170);
        break;
    case 4: // Pacchioli: an old hand of an agent
        l.Age = 2, l.Skin = {234, 194, 164}, l.Hair = {205, 202, 196}, l.FaceWidth = 1.06, l.Jaw = 0.74;
        l.Style = HairStyle::Receding, l.BeardKind = Beard::Moustache, l.Eyewear = Glasses::Round,
        l.Smile = 0.5;
        l.Dress = Outfit::Suit, l.Cloth = {110, 84, 58}, l.Shirt = {236, 228, 210}, l.Tie = {40, 70, 40};
        l.Hat = Headgear::Fedora, l.HatColour = {96, 90, 84};
        Studio(l, 48, 110, 180);
        break;
    case 5: // Sanchez: a gang leader
        l.Skin = {190, 138, 96}, l.Hair = {22, 18, 16}, l.FaceWidth = 1.08, l.Jaw = 0.88;
        l.Style = HairStyle::Shaved, l.BeardKind = Beard::Full, l.Brow = -1.0, l.Smile = -0.5, l.Scar = true;
        l.Dress = Outfit::Leather, l.Cloth = {26, 24, 24}, l.Shirt = {200, 40, 40}, l.Chain = true;
        Studio(l, 10, 140, 170);
        break;
    case 6: // Commando: painted face and a green beret
        l.Skin = {214, 166, 126}, l.Hair = {60, 44, 30}, l.Jaw = 0.86, l.Style = HairStyle::Shaved;
        l.FacePaint = true, l.Brow = -0.9, l.Smile = -0.3;
        l.Dress = Outfit::Camouflage, l.Cloth = {82, 100, 62}, l.Shirt = {50, 56, 40}, l.Seed = 3;
        l.Hat = Headgear::Beret, l.HatColour = {36, 92, 48}, l.PartLeft = true;
        Studio(l, 80, 90, 150);
        break;
    case 7: // Veronica: a blonde secretary
        l.Female = true, l.Skin = {246, 214, 192}, l.Hair = {226, 196, 128}, l.Eyes = {70, 110, 160};
        l.Style = HairStyle::Long, l.Smile = 0.8, l.Lips = {205, 60, 90};
        l.Dress = Outfit::Blouse, l.Shirt = {120, 170, 220}, l.Cloth = {240, 240, 240}, l.Seed = 2;
        l.Earrings = true, l.Necklace = true;
        Studio(l, 350, 70, 220);
        break;
    case 8: // Williams: dark glasses and a black suit
        l.Skin = {108, 72, 50}, l.Hair = {20, 18, 16}, l.FaceWidth = 1.04, l.Jaw = 0.84;
        l.Style = HairStyle::Bald, l.Eyewear = Glasses::Dark, l.Brow = -0.5, l.Smile = 0.1;
        // The tie repeats the colour of the suit cloth, so change both together to keep the figure
        // in black.
        l.Dress = Outfit::Suit, l.Cloth = {22, 22, 26}, l.Shirt = {244, 244, 246}, l.Tie = {22, 22, 26};
        l.Earpiece = true;
        Studio(l, 200, 40, 170);
        break;
    case 9: // Delta Force: helmet and desert camouflage
        l.Skin = {226, 180, 142}, l.Hair = {104, 70, 42}, l.Eyes = {70, 110, 150}, l.Jaw = 0.86;
        l.Style = HairStyle::Crew, l.BeardKind = Beard::Stubble, l.Brow = -0.6;
        l.Dress = Outfit::Camouflage, l.Cloth = {176, 158, 116}, l.Shirt = {120, 100, 70}, l.Seed = 1;
        l.Hat = Headgear::Helmet, l.HatColour = {160, 140, 100};
        Studio(l, 36, 100, 200);
        break;
    case 10: // Vesk: pale, platinum crew cut, leather coat
        l.Skin = {247, 220, 200}, l.Hair = {236, 226, 196}, l.Eyes = {100, 130, 160}, l.FaceLength = 1.06;
        l.Jaw = 0.8, l.Style = HairStyle::Crew, l.Brow = -0.8, l.Smile = -0.4;
        l.Dress = Outfit::Leather, l.Cloth = {40, 42, 48}, l.Shirt = {30, 30, 34};
        Studio(l, 205, 110, 185);
        break;
    case 11: // Victoria: green blouse, glasses, a bun
        l.Female = true, l.Skin = {141, 95, 64}, l.Hair = {24, 20, 18}, l.Smile = 0.7, l.Lips = {150, 50, 60};
        l.Style = HairStyle::Bun, l.Eyewear = Glasses::Square;
        l.Dress = Outfit::Blouse, l.Shirt = {40, 150, 100}, l.Cloth = {30, 90, 70}, l.Seed = 2;
        l.Necklace = true, l.Earrings = true;
        Studio(l, 28, 110, 220);
        break;
    case 12: // Fernandez: curls, a moustache and a trench coat
        l.Skin = {205, 154, 112}, l.Hair = {45, 32, 24}, l.FaceWidth = 1.02, l.Jaw = 0.72;
        l.Style = HairStyle::Curly, l.BeardKind = Beard::Moustache, l.Smile = 0.4;
        l.Dress = Outfit::Trench, l.Cloth = {178, 150, 104}, l.Shirt = {60, 64, 76}, l.Tie = {120, 30, 30};
        Studio(l, 110, 70, 160);
        break;
    // As the default, this case also catches any number without a case above, so a new playable
    // number would come out as this woman until it has its own case.
    default: // 13, Ms. Karlsen: a senior lawyer
        l.Female = true, l.Age = 1, l.Skin = {240, 204, 180}, l.Hair = {222, 210, 170},
        l.Eyes = {90, 120, 140};
        l.Style = HairStyle::Bob, l.Eyewear = Glasses::Square, l.Smile = 0.3, l.Lips = {170, 70, 80};
        l.Dress = Outfit::Blazer, l.Cloth = {36, 46, 80}, l.Shirt = {238, 240, 246};
        l.Necklace = true;
        Studio(l, 210, 40, 210);
        break;
    }
}

// The number must lie between 21 and 33, because it indexes the hue table before the switch is
// reached. Unlike in Playable, the backdrop is set once for everyone here, and no case below
// changes it.
void Target(int number, PortraitLook& l) {
    // One hue for each target, in the order 21 to 33. They lie from 350 up to 356 and from 0 to
    // 26, on both sides of pure red at 0, and no two are alike. A new target needs an entry here
    // as well as a case.
    const int hue[] = {2, 356, 12, 350, 6, 18, 0, 26, 8, 354, 14, 20, 4};
    // The remainder gives targets with neighbouring numbers different brightness, in three steps.
    // Target 25 takes hue[4] = 6 and 25 % 3 = 1, so the value is 165; Studio raises it to 185 and
    // halves the saturation to 75.
    Studio(l, hue[number - 21], 150, 150 + (number % 3) * 15);
    switch (number) {
    case 21: // T. Varkol: the old boss
        l.Age = 2, l.Skin = {232, 190, 158}, l.Hair = {228, 226, 220}, l.FaceWidth = 1.08, l.Jaw = 0.82;
        l.Style = HairStyle::SlickBack, l.BeardKind = Beard::Moustache, l.Brow = -0.6, l.Smile = -0.2;
        l.Dress = Outfit::Suit, l.Cloth = {28, 28, 34}, l.Pinstripe = true, l.Shirt = {240, 240, 240};
        l.Tie = {170, 20, 30};
        break;
    case 22: // Ali Derva
        l.Skin = {176, 124, 86}, l.Hair = {26, 22, 20}, l.Jaw = 0.8, l.Style = HairStyle::Crew;
        l.BeardKind = Beard::Full, l.Brow = -0.7;
        l.Dress = Outfit::Leather, l.Cloth = {80, 60, 40}, l.Shirt = {200, 190, 160};
        l.Hat = Headgear::FlatCap, l.HatColour = {90, 86, 80};
        break;
    case 23: // M.Kor Tarrim
        l.Skin = {205, 154, 112}, l.Hair = {40, 30, 24}, l.FaceWidth = 1.06, l.Jaw = 0.9;
        l.Style = HairStyle::Bald, l.BeardKind = Beard::Goatee, l.Eyewear = Glasses::Dark, l.Brow = -0.8;
        l.Dress = Outfit::Hoodie, l.Cloth = {70, 72, 78}, l.Chain = true;
        break;
    case 24: // M. Kurra: an agent
        // The only woman among the targets, so the only case in this switch that sets Female, Lips
        // and Earrings.
        l.Female = true, l.Skin = {226, 180, 142}, l.Hair = {20, 18, 18}, l.Style = HairStyle::Bob;
        l.Eyewear = Glasses::Dark, l.Lips = {150, 20, 40}, l.Smile = 0.1, l.Earrings = true;
        l.Dress = Outfit::Blazer, l.Cloth = {24, 24, 28}, l.Shirt = {200, 30, 40};
        break;
    case 25: // Idar Varkol: the boss's son
        // Skin, Jaw and Style repeat those of the father in case 21, while dark hair, stubble and
        // the cleared Age of 0 set the son apart. Change the shared values in both cases to keep
        // the likeness.
        l.Skin = {232, 190, 158}, l.Hair = {30, 26, 24}, l.FaceWidth = 1.06, l.Jaw = 0.82;
        l.Style = HairStyle::SlickBack, l.BeardKind = Beard::Stubble, l.Brow = -0.4, l.Smile = 0.3;
        // The one suit in the two switches without a Tie: that field keeps the invalid colour it
        // was cleared to.
        l.Dress = Outfit::Suit, l.Cloth = {70, 74, 82}, l.Shirt = {30, 30, 36}, l.Earpiece = true;
        break;
    case 26: // Espinoza
        l.Skin = {198, 146, 104}, l.Hair = {26, 22, 20}, l.FaceWidth = 1.1, l.Jaw = 0.84;
        l.Style = HairStyle::Curly, l.BeardKind = Beard::Moustache, l.Smile = 0.7;
        l.Dress = Outfit::OpenShirt, l.Shirt = {240, 200, 60}, l.Cloth = {200, 60, 40}, l.Seed = 1;
        l.Chain = true;
        break;
    case 27: // Tomas Quiraz, the baron in white
        l.Age = 1, l.Skin = {214, 166, 126}, l.Hair = {50, 40, 34}, l.Jaw = 0.74;
        l.Style = HairStyle::SidePart, l.BeardKind = Beard::Goatee, l.Eyewear = Glasses::Dark, l.Smile = 0.4;
        l.Dress = Outfit::Suit, l.Cloth = {232, 226, 210}, l.Shirt = {40, 40, 46}, l.Tie = {200, 170, 60};
        l.Hat = Headgear::Fedora, l.HatColour = {236, 232, 220};
        break;
    case 28: // the General
        l.Age = 2, l.Skin = {230, 186, 150}, l.Hair = {180, 178, 172}, l.FaceWidth = 1.1, l.Jaw = 0.86;
        l.Style = HairStyle::Crew, l.BeardKind = Beard::Moustache, l.Brow = -0.5, l.Smile = -0.2;
        l.Dress = Outfit::Officer, l.Cloth = {86, 96, 62}, l.Shirt = {200, 190, 150}, l.Tie = {60, 66, 40};
        l.Hat = Headgear::OfficerCap, l.HatColour = {80, 90, 58}, l.Medals = true;
        break;
    case 29: // Valdrano: red beret and dark glasses
        l.Skin = {190, 138, 96}, l.Hair = {30, 26, 22}, l.Jaw = 0.82, l.Style = HairStyle::Crew;
        l.BeardKind = Beard::Moustache, l.Eyewear = Glasses::Dark, l.Brow = -0.6;
        // Seed is not cleared by DrawAsCharacter, so the 0 is needed; without it the number from
        // the incoming look would remain.
        l.Dress = Outfit::Camouflage, l.Cloth = {110, 120, 72}, l.Seed = 0, l.Medals = true;
        l.Hat = Headgear::Beret, l.HatColour = {170, 30, 36}, l.PartLeft = false;
        break;
    case 30: // P.M. Kajumba
        l.Age = 1, l.Skin = {96, 64, 44}, l.Hair = {110, 108, 104}, l.FaceWidth = 1.1, l.Jaw = 0.8;
        l.Style = HairStyle::Crew, l.Eyewear = Glasses::Square, l.Smile = 0.9;
        l.Dress = Outfit::Suit, l.Cloth = {36, 44, 80}, l.Shirt = {246, 246, 248}, l.Tie = {220, 170, 40};
        l.FlagPin = true, l.Seed = 1;
        break;
    case 31: // the Dictator
        l.Age = 1, l.Skin = {236, 196, 164}, l.Hair = {26, 22, 20}, l.FaceWidth = 1.04, l.Jaw = 0.9;
        l.Style = HairStyle::SidePart, l.BeardKind = Beard::Moustache, l.Brow = -1.0, l.Smile = -0.6;
        l.Dress = Outfit::Officer, l.Cloth = {80, 88, 104}, l.Shirt = {230, 230, 230}, l.Tie = {30, 30, 36};
        l.Hat = Headgear::OfficerCap, l.HatColour = {236, 236, 232}, l.Medals = true;
        break;
    case 32: // Halbrec: red beard, tactical helmet
        l.Skin = {240, 200, 172}, l.Hair = {170, 80, 40}, l.Eyes = {80, 120, 80}, l.Jaw = 0.86;
        l.Style = HairStyle::Crew, l.BeardKind = Beard::Full, l.Brow = -0.7;
        l.Dress = Outfit::Tactical, l.Cloth = {70, 78, 54};
        l.Hat = Headgear::TacticalHelmet, l.HatColour = {90, 96, 70};
        break;
    default: // 33, al-Qesmani: the old man with the grey beard
        // The skin is the same as in case 22 and both men have a full beard; age, grey hair, round
        // glasses and the kufi tell them apart.
        l.Age = 2, l.Skin = {176, 124, 86}, l.Hair = {200, 198, 192}, l.FaceLength = 1.06, l.Jaw = 0.7;
        l.Style = HairStyle::Crew, l.BeardKind = Beard::Full, l.Eyewear = Glasses::Round, l.Smile = 0.1;
        l.Dress = Outfit::OpenShirt, l.Shirt = {226, 220, 200}, l.Seed = 2;
        l.Hat = Headgear::Kufi, l.HatColour = {244, 242, 236};
        break;
    }
}

} // namespace

// Must agree with the cases in Playable (1 to 13) and Target (21 to 33). Zero, negative numbers,
// the gap from 14 to 20 and anything above 33 give false.
bool IsCharacter(int unitNumber) {
    return (unitNumber >= 1 && unitNumber <= 13) || (unitNumber >= 21 && unitNumber <= 33);
}

// Call this only for a number that IsCharacter accepts, as nothing is checked here. The optional
// features are cleared first and then written by Playable or Target; in the other order the
// clearing would wipe out the character.
void DrawAsCharacter(int unitNumber, PortraitLook& look) {
    // The seeded look gives what is not set here; these fix who the person is.
    look.BeardKind = Beard::None, look.Eyewear = Glasses::None, look.Hat = Headgear::None;
    // The cases set width and length a little above 1, so their neutral value is 1 and not 0.
    look.Age = 0, look.Brow = 0, look.Smile = 0, look.FaceWidth = 1, look.FaceLength = 1, look.Female = false;
    look.Tie = QColor(), look.Lips = QColor(), look.Pinstripe = false;
    // Badge is cleared here and no case sets it, so no character has one even if the seeded look
    // did.
    look.Earpiece = look.Necklace = look.Earrings = look.FlagPin = look.Badge = false;
    look.Medals = look.Chain = look.Scar = look.FacePaint = false;
    if (unitNumber <= 13)
        Playable(unitNumber, look);
    else
        Target(unitNumber, look);
}
