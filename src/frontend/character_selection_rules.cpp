/*
 * Holds the rules behind the character selection: filling the list, finding the clicked portrait,
 * limiting and animating the scrolling, and reading the name file. BuildCharacterList has to run
 * first, because the click and scroll tests rely on the count it leaves in entry 0. firstVisible
 * is the number of entries scrolled off to the left, so 0 shows entry 1 first.
 */
#include "frontend/character_selection_rules.h"

#include "frontend/file_bytes.h"

void BuildCharacterList(CharacterListTable& list) {
    list.Fill(0);
    const int count = CharacterCount < CharacterListTable::Last ? CharacterCount : CharacterListTable::Last;
    for (int k = 1; k <= count; ++k) list[k] = static_cast<u16>(k);
    list[0] = static_cast<u16>(count);
}

u8 PortraitAtPoint(const CharacterListTable& list, u8 firstVisible, int x, int y) {
    if (!InsideCharacterStrip(x, y)) return 0;
    // The gap after a portrait counts as part of it. With firstVisible 3 and x 320, 243 / 120 is 2
    // and the entry is 6. For x 67..76 the difference is negative, but division rounds towards
    // zero and still gives the first portrait.
    const int entry = firstVisible + (x - PortraitLeft(1)) / PortraitStep + 1;
    if (entry > list[0] || !CharacterListTable::Contains(entry) || list[entry] == 0) return 0;
    return static_cast<u8>(entry);
}

bool CanScrollBack(u8 firstVisible) {
    return firstVisible > 0;
}

bool CanScrollForward(const CharacterListTable& list, u8 firstVisible) {
    // With 20 characters this allows scrolling until firstVisible is 15, when entries 16..20 show.
    return firstVisible + VisiblePortraits < list[0];
}

// Going forward the offsets are 40, 60, 120; going back they are 80, 60, 0.
std::array<int, 3> ScrollFrameOffsets(ScrollDirection direction) {
    std::array<int, 3> offsets{};
    for (int f = 3; f >= 1; --f)
        offsets[static_cast<std::size_t>(3 - f)] =
            direction == ScrollDirection::Back ? PortraitStep - PortraitStep / f : PortraitStep / f;
    return offsets;
}

const std::array<const char*, 16> AgencyNameChoices{"Black Intelligence",
                                                    "SpyCom",
                                                    "Agency, Inc.",
                                                    "MI-7 Inc.",
                                                    "Spy Solutions",
                                                    "Guardan Co.",
                                                    "Secret Service",
                                                    "Black Hawk Inc.",
                                                    "BND",
                                                    "Red Intelligence",
                                                    "Spy Tech",
                                                    "KGB Co.",
                                                    "ArmCom",
                                                    "NSA Corporation",
                                                    "MOSSAD Co.",
                                                    ""};

// Only a file that is too short is refused; of a longer one the first NameFileSize bytes are
// decoded. On an error Names keeps its default state.
NameFileOffer ReadNameFileOffer() {
    NameFileOffer offer;
    const std::string path = NameFilePath();
    const FileBytes file = ReadFileBytes(path, NameFileSize);
    if (!file.Opened)
        offer.Error = "Cannot read " + path + ": " + file.Error;
    else if (file.Bytes.size() < NameFileSize)
        offer.Error = "Read beyond end of file " + path;
    else
        offer.Names = DecodeNameFile(file.Bytes);
    return offer;
}
