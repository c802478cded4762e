/*
 * Stores the two names as fixed 19-byte records and reads them back. Loading and saving are the
 * file access around DecodeNameFile and EncodeNameFile, which must keep the same order and the
 * same width of 18.
 */
#include "frontend/name_file.h"

#include "core/atomic_file.h"
#include "core/game_paths.h"
#include "frontend/file_bytes.h"
#include "frontend/record_bytes.h"

std::string NameFilePath() {
    return ResolveGamePath("/BIN/BAZ/NAME.OBJ");
}

std::vector<std::uint8_t> EncodeNameFile(const NameFileNames& names) {
    std::vector<std::uint8_t> bytes;
    RecordWriter out(bytes);
    out.Text(names.PlayerName.View(), 18);
    out.Text(names.AgencyName.View(), 18);
    return bytes;
}

NameFileNames DecodeNameFile(std::span<const std::uint8_t> bytes) {
    NameFileNames names;
    // Checked before the reader is made, because RecordReader throws on too few bytes; this way an
    // absent file gives empty names.
    if (bytes.size() < NameFileSize) return names;
    RecordReader in(bytes);
    names.PlayerName = in.CutText<18>();
    names.AgencyName = in.CutText<18>();
    return names;
}

NameFileNames LoadNameFile() {
    return DecodeNameFile(ReadFileBytes(NameFilePath(), NameFileSize).Bytes);
}

void SaveNameFile(std::string_view playerName, std::string_view agencyName) {
    const NameFileNames names{ShortString<18>(playerName), ShortString<18>(agencyName)};
    WriteFileAtomically(NameFilePath(), EncodeNameFile(names));
}

void WriteDefaultNameFile() {
    SaveNameFile("John Miller", "Blue Eagle Inc.");
}
