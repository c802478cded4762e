/*
 * Maps a relative path, with either slash and any letter case, to the real path on disk. The path
 * is split and checked, tried as spelt, and walked folder by folder only when that fails. Listings
 * outlive a paint and are renewed by folder time, while resolved paths last as long as the file
 * checks they rest on. A path that is not found still comes back as a string, so callers have to
 * check for existence themselves.
 */
#include "core/game_paths.h"

#include "core/game_files.h"
#include "core/game_records.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <sys/stat.h>
#include <unordered_map>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Changes ASCII letters only; other bytes must match exactly.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::vector<std::string> Segments(std::string_view relative) {
    std::vector<std::string> parts;
    std::string part;
    auto flush = [&] {
        // Empty parts and "." vanish, so "a//.\b" gives a and b, and a leading slash does not make
        // the path absolute.
        if (part.empty() || part == ".") {
            part.clear();
            return;
        }
        if (part == ".." || part.find(':') != std::string::npos)
            throw GamePathError("The path \"" + std::string(relative) + "\" leaves the game folder.");
        parts.push_back(part);
        part.clear();
    };
    for (char c : relative) {
        if (c == '/' || c == '\\')
            flush();
        else if (c == '\0')
            throw GamePathError("The path contains a NUL character.");
        else
            part += c;
    }
    // The last part has no separator behind it to flush it.
    flush();
    return parts;
}

// Directory listings keyed by folder, checked against the folder's
// modification time so that new and renamed files are seen.
struct Listing {
    timespec modified{};
    std::map<std::string, std::string> byLowerName; // first real name in sorted order wins
};
std::unordered_map<std::string, Listing> listings;

// The pointer leads into the kept listing and is good until that listing is rebuilt, so callers
// copy the name at once.
const std::string* FindInFolder(const std::string& folder, const std::string& name) {
    struct stat info {};
    if (!CheckFile(folder, info) || !S_ISDIR(info.st_mode)) return nullptr;
    Listing& listing = listings[folder];
    // An empty listing is read again each time, which also covers one just created.
    if (listing.modified.tv_sec != info.st_mtim.tv_sec || listing.modified.tv_nsec != info.st_mtim.tv_nsec ||
        listing.byLowerName.empty()) {
        listing.byLowerName.clear();
        std::vector<std::string> names;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(folder, error))
            names.push_back(entry.path().filename());
        // Directory order is arbitrary; sorting makes the choice between A.bmp and a.bmp steady,
        // with A.bmp first.
        std::sort(names.begin(), names.end());
        for (const std::string& n : names) listing.byLowerName.emplace(Lower(n), n);
        // This time was taken before the folder was read, so a change during the reading can still
        // show as a newer time later.
        listing.modified = info.st_mtim;
    }
    auto found = listing.byLowerName.find(Lower(name));
    return found == listing.byLowerName.end() ? nullptr : &found->second;
}

// Segment by segment, each matched against its folder's listing when it is
// not there as spelt.
std::string WalkPath(const std::string& folder, const std::vector<std::string>& segments) {
    std::string path = folder;
    bool exists = true;
    for (const std::string& segment : segments) {
        std::string next = path + "/" + segment;
        if (exists) {
            struct stat info {};
            if (!CheckFile(next, info)) {
                if (const std::string* real = FindInFolder(path, segment))
                    next = path + "/" + *real;
                else
                    exists = false;
            }
        }
        path = std::move(next);
    }
    return path;
}

// The paths resolved while file checks are kept (a paint), by folder and relative path.
std::unordered_map<std::string, std::string> resolved;

} // namespace

void ForgetResolvedPaths() {
    resolved.clear();
}

std::string ResolvePathIn(const std::string& folder, std::string_view relative) {
    const bool keep = FileChecksKept();
    std::string key;
    if (keep) {
        key.reserve(folder.size() + 1 + relative.size());
        // The NUL keeps folder and path apart, so "/g" with "ab" and "/ga" with "b" get different
        // keys.
        key.append(folder).append(1, '\0').append(relative);
        const auto kept = resolved.find(key);
        if (kept != resolved.end()) return kept->second;
    }
    // Throws for a path leaving the folder before anything is stored under the key.
    const std::vector<std::string> segments = Segments(relative);
    // The path as spelt is nearly always there: one check, no walk.
    std::string path = folder;
    for (const std::string& segment : segments) path.append(1, '/').append(segment);
    struct stat info {};
    if (!CheckFile(path, info)) path = WalkPath(folder, segments);
    // Paths that were not found are kept too, which saves repeated walks for the same missing
    // picture.
    if (keep) resolved.emplace(std::move(key), path);
    return path;
}

std::string ResolveGamePath(std::string_view relative) {
    return ResolvePathIn(GameFolder, relative);
}
