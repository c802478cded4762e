// What a portrait shows: the person's face and hair, their dress and what
// they wear on their head, and the studio backdrop behind them.
#pragma once

#include <QColor>
#include <cstdint>

enum class HairStyle {
    Bald,
    Shaved,
    Crew,
    SidePart,
    SlickBack,
    Curly,
    Afro,
    Receding,
    Bob,
    Long,
    Bun,
    Ponytail,
    Pixie
};
enum class Beard { None, Stubble, Moustache, Goatee, Full };
enum class Glasses { None, Round, Square, Dark };
enum class Outfit {
    Suit,
    Blazer,
    Blouse,
    Gown,
    PoliceShirt,
    Tactical,
    Camouflage,
    Officer,
    Leather,
    Hoodie,
    OpenShirt,
    Trench
};
enum class Headgear {
    None,
    PoliceCap,
    Helmet,
    TacticalHelmet,
    Beret,
    OfficerCap,
    Beanie,
    FlatCap,
    Fedora,
    Balaclava,
    Kufi
};

struct PortraitLook {
    bool Female = false;
    int Age = 1; // 0 young, 1 middle-aged, 2 old
    QColor Skin{224, 178, 140};
    QColor Hair{62, 42, 30};
    QColor Eyes{90, 60, 40};
    QColor Lips; // invalid: the skin's own
    double FaceWidth = 1.0, FaceLength = 1.0;
    double Jaw = 0.7;   // width of the jaw against the cheeks
    double Brow = 0.0;  // -1 stern .. 1 raised
    double Smile = 0.0; // -1 grim .. 1 smiling
    HairStyle Style = HairStyle::Crew;
    bool PartLeft = true;
    Beard BeardKind = Beard::None;
    Glasses Eyewear = Glasses::None;
    Outfit Dress = Outfit::Suit;
    QColor Cloth{50, 55, 70};
    QColor Shirt{235, 235, 240};
    QColor Tie; // invalid: none
    Headgear Hat = Headgear::None;
    QColor HatColour{40, 50, 90};
    bool Earpiece = false, Necklace = false, Earrings = false, FlagPin = false, Badge = false;
    bool Medals = false, Chain = false, Scar = false, FacePaint = false, Pinstripe = false;
    QColor BackdropTop{120, 130, 150}, BackdropBottom{40, 44, 56};
    std::uint32_t Seed = 1; // for the camouflage and the small differences
};
