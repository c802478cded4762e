// The name file NAME.OBJ: the last player name and agency name, offered
// again on the character selection. Two 19-byte records, no header. Texts
// are 8-bit Latin-1, as in the game records.
#pragma once

#include "core/bounded.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

constexpr std::size_t NameFileSize = 2 * 19;

struct NameFileNames {
    ShortString<18> PlayerName;
    ShortString<18> AgencyName;
};

// GameFolder + "/BIN/BAZ/NAME.OBJ", resolved.
std::string NameFilePath();

// A missing or short file reads as empty names; a length byte above 18 reads
// as 18; bytes past the two records are not read.
NameFileNames LoadNameFile();
// Replaces the file; each name is cut to 18 characters. Throws FileWriteError.
void SaveNameFile(std::string_view playerName, std::string_view agencyName);
// The default names of the developer's set-up of a fresh game folder.
void WriteDefaultNameFile();

std::vector<std::uint8_t> EncodeNameFile(const NameFileNames& names);
NameFileNames DecodeNameFile(std::span<const std::uint8_t> bytes);
