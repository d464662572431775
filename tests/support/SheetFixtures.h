#pragma once

#include <initializer_list>
#include <string>

// Property-list text for sprite sheets and animation files written by tests.
namespace sheetfixtures {

inline std::string text(const std::string& value) { return "<string>" + value + "</string>"; }
inline std::string real(double value) { return "<real>" + std::to_string(value) + "</real>"; }
inline std::string integer(int value) { return "<integer>" + std::to_string(value) + "</integer>"; }
inline std::string flag(bool value) { return value ? "<true/>" : "<false/>"; }

inline std::string entry(const std::string& key, const std::string& value) { return "<key>" + key + "</key>" + value; }

inline std::string dict(std::initializer_list<std::string> entries) {
    std::string out = "<dict>";
    for (const std::string& e : entries) {
        out += e;
    }
    return out + "</dict>";
}

inline std::string array(std::initializer_list<std::string> values) {
    std::string out = "<array>";
    for (const std::string& v : values) {
        out += v;
    }
    return out + "</array>";
}

inline std::string plist(const std::string& topDict) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + topDict + "</plist>\n";
}

// A format 2 frame dictionary.
inline std::string frame2(const std::string& rect, const std::string& offset, const std::string& sourceSize,
                          bool rotated) {
    return dict({entry("frame", text(rect)), entry("offset", text(offset)), entry("rotated", flag(rotated)),
                 entry("sourceSize", text(sourceSize))});
}

inline std::string sheet(int format, const std::string& frames, const std::string& textureFileName = "") {
    return plist(
        dict({entry("frames", frames), entry("metadata", dict({entry("format", integer(format)),
                                                               entry("textureFileName", text(textureFileName))}))}));
}

}  // namespace sheetfixtures
