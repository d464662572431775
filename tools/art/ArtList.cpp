#include "ArtList.h"

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

bool colour(const std::string& text, uint32_t& out) {
    char* end = nullptr;
    if (text.size() != 7 || text[0] != '#') return false;
    out = static_cast<uint32_t>(std::strtoul(text.c_str() + 1, &end, 16));
    return *end == '\0';
}

bool size(const std::string& text, ArtEntry& entry) {
    char* end = nullptr;
    entry.width = static_cast<int>(std::strtol(text.c_str(), &end, 10));
    if (*end != 'x') return false;
    const char* second = end + 1;
    entry.height = static_cast<int>(std::strtol(second, &end, 10));
    if (end == second || entry.width <= 0 || entry.height <= 0 || entry.width > 4096 || entry.height > 4096)
        return false;
    if (*end != ':') return *end == '\0';
    const char* sides = end + 1;
    entry.clearSides = static_cast<int>(std::strtol(sides, &end, 10));
    if (end == sides || entry.clearSides < 0 || 2 * entry.clearSides >= entry.width) return false;
    if (*end != ':') return *end == '\0';
    const char* top = end + 1;
    entry.clearTop = static_cast<int>(std::strtol(top, &end, 10));
    return *end == '\0' && end != top && entry.clearTop >= 0 && entry.clearTop < entry.height;
}

std::string rest(std::istringstream& fields) {
    std::string text;
    std::getline(fields, text);
    const std::string::size_type start = text.find_first_not_of(" \t");
    return start == std::string::npos ? "" : text.substr(start);
}

// Words joined by underscores ("avatar_1", "cloud_"), a file's extension, or a lower-case word
// numbered after a space ("water 3"): what a person reads as the name of a file.
bool readsLikeAFileName(const std::string& caption) {
    static const std::regex fileName("[A-Za-z0-9]_|_[A-Za-z0-9]|\\.(png|jpg|plist|mine)$|^[a-z]{3,} [0-9]+$");
    return std::regex_search(caption, fileName);
}

bool parseLine(const std::string& line, ArtListKind kind, ArtEntry& entry, std::string& why) {
    std::istringstream fields(line);
    std::string dimension, hex;
    fields >> entry.name >> dimension >> hex;
    entry.caption = rest(fields);
    if (kind == ArtListKind::Fonts) {
        char* end = nullptr;
        entry.width = entry.height = static_cast<int>(std::strtol(dimension.c_str(), &end, 10));
        if (*end != '\0' || entry.width < 4 || entry.width > 256) return why = "a font size is 4 to 256 pixels", false;
        if (entry.caption.empty()) return why = "a font line ends with a fontconfig pattern", false;
    } else if (!size(dimension, entry)) {
        return why =
                   "a size is <width>x<height> (1 to 4096), or <width>x<height>:<clear points on each side>[:<clear "
                   "points above>]",
               false;
    }
    if (!colour(hex, entry.colour)) return why = "a colour is #rrggbb", false;
    if (kind == ArtListKind::Pictures && readsLikeAFileName(entry.caption))
        return why = "a caption is what the picture shows, not a file's name: " + entry.caption, false;
    if (kind == ArtListKind::Pictures && entry.caption == ".") entry.caption.clear();
    return true;
}

}  // namespace

bool readArtList(const std::string& path, ArtListKind kind, std::vector<ArtEntry>& entries, std::string& error) {
    std::ifstream in(path);
    if (!in) return error = path + ": cannot be read", false;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string::size_type start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == '#') continue;
        if (line.back() == '\r') line.pop_back();
        ArtEntry entry;
        std::string why;
        if (!parseLine(line.substr(start), kind, entry, why)) {
            error = path + ":" + std::to_string(number) + ": " + why;
            return false;
        }
        for (const ArtEntry& earlier : entries)
            if (earlier.name == entry.name)
                return error = path + ":" + std::to_string(number) + ": " + entry.name + " is listed twice", false;
        entries.push_back(entry);
    }
    if (entries.empty()) return error = path + ": lists nothing", false;
    return true;
}
