#include "LayoutValues.h"

#include <cstdlib>
#include <cstring>

#include "CCBReader/CCNodeLoader.h"

using namespace engine::extension;
using ccbwriter::B;
using ccbwriter::F;
using ccbwriter::S;
using ccbwriter::Str;
using ccbwriter::U;

namespace {

struct Named {
    const char* name;
    int value;
};

// The relative forms a position, a size and a scale may be written in, as objects of one key.
const Named kPositionForms[] = {{"bottomLeft", 0},  {"topLeft", 1}, {"topRight", 2},
                                {"bottomRight", 3}, {"percent", 4}, {"scaled", 5}};
const Named kSizeForms[] = {{"points", 0},       {"percent", 1},       {"inset", 2},
                            {"widthPercent", 3}, {"heightPercent", 4}, {"scaled", 5}};
const Named kTargets[] = {{"none", 0}, {"root", 1}, {"owner", 2}};
const Named kBlendFactors[] = {{"ZERO", 0},          {"ONE", 1},
                               {"SRC_COLOR", 0x300}, {"ONE_MINUS_SRC_COLOR", 0x301},
                               {"SRC_ALPHA", 0x302}, {"ONE_MINUS_SRC_ALPHA", 0x303},
                               {"DST_ALPHA", 0x304}, {"ONE_MINUS_DST_ALPHA", 0x305},
                               {"DST_COLOR", 0x306}, {"ONE_MINUS_DST_COLOR", 0x307}};
const Named kControlEvents[] = {{"touchDown", 1 << 0},      {"dragInside", 1 << 1},  {"dragOutside", 1 << 2},
                                {"dragEnter", 1 << 3},      {"dragExit", 1 << 4},    {"touchUpInside", 1 << 5},
                                {"touchUpOutside", 1 << 6}, {"touchCancel", 1 << 7}, {"valueChanged", 1 << 8}};
const Named kEasings[] = {{"instant", 0},   {"linear", 1},    {"easeIn", 2},       {"easeOut", 3},
                          {"easeInOut", 4}, {"elasticIn", 5}, {"elasticOut", 6},   {"elasticInOut", 7},
                          {"bounceIn", 8},  {"bounceOut", 9}, {"bounceInOut", 10}, {"backIn", 11},
                          {"backOut", 12},  {"backInOut", 13}};

template <size_t N>
int lookup(const Named (&table)[N], const std::string& name) {
    for (const Named& entry : table)
        if (name == entry.name) return entry.value;
    return -1;
}

bool fail(std::string& error, const std::string& message) {
    error = message;
    return false;
}

bool number(const Json::Value& v, double& out) {
    if (!v.isNumeric()) return false;
    out = v.asDouble();
    return true;
}

// A coordinate: a number of points, or a percentage written "50%".
bool coordinate(const Json::Value& v, double& out, bool& percent) {
    percent = false;
    if (number(v, out)) return true;
    if (!v.isString()) return false;
    const std::string text = v.asString();
    if (text.size() < 2 || text.back() != '%') return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    percent = true;
    return end == text.c_str() + text.size() - 1;
}

bool numbers(const Json::Value& v, unsigned count, std::vector<double>& out) {
    if (!v.isArray() || v.size() != count) return false;
    out.assign(count, 0);
    for (unsigned i = 0; i < count; ++i)
        if (!number(v[i], out[i])) return false;
    return true;
}

bool pairOf(const Json::Value& v, ccbwriter::Value& out) {
    std::vector<double> xy;
    if (!numbers(v, 2, xy)) return false;
    out = {F(xy[0]), F(xy[1])};
    return true;
}

// {"<form>": [x, y]}: the form's number and the pair.
template <size_t N>
bool relativeForm(const Named (&forms)[N], const Json::Value& v, int& form, std::vector<double>& xy) {
    if (!v.isObject() || v.size() != 1) return false;
    form = lookup(forms, v.getMemberNames().front());
    return form >= 0 && numbers(v[v.getMemberNames().front()], 2, xy);
}

bool position(const Json::Value& v, ccbwriter::Value& out, std::string& error) {
    std::vector<double> xy(2);
    int form = 0;
    if (v.isArray() && v.size() == 2) {
        bool percent[2];
        if (!coordinate(v[0], xy[0], percent[0]) || !coordinate(v[1], xy[1], percent[1]))
            return fail(error, "a position is [x, y] in points or percent");
        if (percent[0] != percent[1]) return fail(error, "a position is either all points or all percent");
        form = percent[0] ? 4 : 0;
    } else if (!relativeForm(kPositionForms, v, form, xy)) {
        return fail(error,
                    "a position is [x, y] or one of {\"bottomLeft\" | \"topLeft\" | \"topRight\" | \"bottomRight\" | "
                    "\"percent\" | \"scaled\": [x, y]}");
    }
    out = {F(xy[0]), F(xy[1]), U(static_cast<unsigned>(form))};
    return true;
}

bool size(const Json::Value& v, ccbwriter::Value& out, std::string& error) {
    std::vector<double> wh(2);
    int form = 0;
    if (v.isArray() && v.size() == 2) {
        bool percent[2];
        if (!coordinate(v[0], wh[0], percent[0]) || !coordinate(v[1], wh[1], percent[1]))
            return fail(error, "a size is [width, height] in points or percent");
        form = percent[0] ? (percent[1] ? 1 : 3) : (percent[1] ? 4 : 0);
    } else if (!relativeForm(kSizeForms, v, form, wh)) {
        return fail(error, "a size is [width, height] or one of {\"inset\" | \"scaled\": [width, height]}");
    }
    out = {F(wh[0]), F(wh[1]), U(static_cast<unsigned>(form))};
    return true;
}

// A scale: one number for both axes, [x, y], or {"scaled": either} for the resolution-scaled form.
bool scaleLock(const Json::Value& v, ccbwriter::Value& out, std::string& error) {
    const bool scaled = v.isObject() && v.size() == 1 && v.isMember("scaled");
    const Json::Value& given = scaled ? v["scaled"] : v;
    double s = 0;
    if (number(given, s)) {
        out = {F(s), F(s)};
    } else if (!pairOf(given, out)) {
        return fail(error, "a scale is a number, [x, y] or {\"scaled\": either}");
    }
    out.push_back(U(scaled ? 1 : 0));
    return true;
}

bool floatScale(const Json::Value& v, ccbwriter::Value& out, std::string& error) {
    const bool scaled = v.isObject() && v.size() == 1 && v.isMember("scaled");
    double s = 0;
    if (!number(scaled ? v["scaled"] : v, s)) return fail(error, "a font size is a number or {\"scaled\": number}");
    out = {F(s), U(scaled ? 1 : 0)};
    return true;
}

bool integer(const Json::Value& v, ccbwriter::Value& out, std::string& error) {
    if (!v.isInt()) return fail(error, "expected a whole number");
    out = {S(v.asInt())};
    return true;
}

bool byteValue(const Json::Value& v, ccbwriter::Value& out, std::string& error) {
    if (!v.isInt() || v.asInt() < 0 || v.asInt() > 255) return fail(error, "expected a number from 0 to 255");
    out = {B(static_cast<unsigned>(v.asInt()))};
    return true;
}

bool check(const Json::Value& v, ccbwriter::Value& out, std::string& error) {
    if (!v.isBool()) return fail(error, "expected true or false");
    out = {B(v.asBool() ? 1 : 0)};
    return true;
}

bool text(const Json::Value& v, ccbwriter::Value& out, std::string& error) {
    if (!v.isString()) return fail(error, "expected a string");
    out = {Str(v.asString())};
    return true;
}

// "sheet.plist:frame.png" names a frame of a sprite sheet; any other text names an image file.
bool spriteFrame(const Json::Value& v, ccbwriter::Value& out, std::string& error) {
    if (!v.isString()) return fail(error, "a sprite frame is \"sheet.plist:frame\" or an image file name");
    const std::string value = v.asString();
    const std::string::size_type sheetEnd = value.find(".plist:");
    if (sheetEnd == std::string::npos) {
        out = {Str(""), Str(value)};
    } else {
        out = {Str(value.substr(0, sheetEnd + 6)), Str(value.substr(sheetEnd + 7))};
    }
    return true;
}

// [r, g, b] from 0 to 255, or "#rrggbb".
bool color3(const Json::Value& v, ccbwriter::Value& out, std::string& error) {
    const char* message = "a colour is [r, g, b] (0 to 255) or \"#rrggbb\"";
    if (v.isString()) {
        const std::string hex = v.asString();
        char* end = nullptr;
        const unsigned long rgb = std::strtoul(hex.c_str() + (hex.empty() ? 0 : 1), &end, 16);
        if (hex.size() != 7 || hex[0] != '#' || *end != '\0') return fail(error, message);
        out = {B((rgb >> 16) & 0xFF), B((rgb >> 8) & 0xFF), B(rgb & 0xFF)};
        return true;
    }
    if (!v.isArray() || v.size() != 3) return fail(error, message);
    out.clear();
    for (const Json::Value& channel : v) {
        ccbwriter::Value one;
        if (!byteValue(channel, one, error)) return fail(error, message);
        out.push_back(one.front());
    }
    return true;
}

bool color4FVar(const Json::Value& v, ccbwriter::Value& out, std::string& error) {
    std::vector<double> colour, variance;
    if (!v.isArray() || v.size() != 2 || !numbers(v[0], 4, colour) || !numbers(v[1], 4, variance))
        return fail(error, "a particle colour is [[r, g, b, a], [r, g, b, a]] (colour, variance; 0 to 1)");
    out.clear();
    for (double c : colour) out.push_back(F(c));
    for (double c : variance) out.push_back(F(c));
    return true;
}

bool flip(const Json::Value& v, ccbwriter::Value& out, std::string& error) {
    if (!v.isArray() || v.size() != 2 || !v[0].isBool() || !v[1].isBool())
        return fail(error, "a flip is [flip x, flip y] (true or false)");
    out = {B(v[0].asBool() ? 1 : 0), B(v[1].asBool() ? 1 : 0)};
    return true;
}

bool blendFactor(const Json::Value& v, unsigned& factor) {
    const int value = v.isString() ? lookup(kBlendFactors, v.asString()) : (v.isInt() ? v.asInt() : -1);
    factor = static_cast<unsigned>(value);
    return value >= 0;
}

bool blendFunc(const Json::Value& v, ccbwriter::Value& out, std::string& error) {
    unsigned source = 0, destination = 0;
    if (!v.isArray() || v.size() != 2 || !blendFactor(v[0], source) || !blendFactor(v[1], destination))
        return fail(error,
                    "a blend function is [source, destination]: GL factors by name (\"ONE\", \"SRC_ALPHA\" ...)");
    out = {U(source), U(destination)};
    return true;
}

// "onClickX" (the owner's), or {"selector": "onClickX", "target": "owner" | "root" | "none"}.
bool selector(const Json::Value& v, ccbwriter::Value& out, std::string& error) {
    std::string name;
    int target = 2;
    if (v.isString()) {
        name = v.asString();
    } else if (v.isObject() && v["selector"].isString()) {
        name = v["selector"].asString();
        if (v.isMember("target")) target = v["target"].isString() ? lookup(kTargets, v["target"].asString()) : -1;
    } else {
        return fail(error, "a selector is \"name\" or {\"selector\": \"name\", \"target\": \"owner\"}");
    }
    if (target < 0) return fail(error, "a selector's target is \"owner\", \"root\" or \"none\"");
    out = {Str(name), U(static_cast<unsigned>(target))};
    return true;
}

bool controlEvents(const Json::Value& v, unsigned& events, std::string& error) {
    if (v.isNull()) {
        events = 1 << 5;  // touch up inside
        return true;
    }
    if (v.isUInt()) {
        events = v.asUInt();
        return true;
    }
    events = 0;
    if (!v.isArray()) return fail(error, "control events are a number or a list of names (\"touchUpInside\" ...)");
    for (const Json::Value& name : v) {
        const int event = name.isString() ? lookup(kControlEvents, name.asString()) : -1;
        if (event < 0) return fail(error, "unknown control event " + name.toStyledString());
        events |= static_cast<unsigned>(event);
    }
    return true;
}

bool controlSelector(const Json::Value& v, ccbwriter::Value& out, std::string& error) {
    unsigned events = 0;
    if (!selector(v, out, error) || !controlEvents(v.isObject() ? v["events"] : Json::Value(), events, error))
        return false;
    out.push_back(U(events));
    return true;
}

bool animation(const Json::Value& v, ccbwriter::Value& out, std::string& error) {
    if (!v.isObject() || !v["file"].isString() || !v["name"].isString())
        return fail(error, "an animation is {\"file\": \"animations.plist\", \"name\": \"walk\"}");
    out = {Str(v["file"].asString()), Str(v["name"].asString())};
    return true;
}

bool pair(const Json::Value& v, ccbwriter::Value& out, std::string& error) {
    return pairOf(v, out) || fail(error, "expected [a, b]");
}

bool real(const Json::Value& v, ccbwriter::Value& out, std::string& error) {
    double value = 0;
    if (!number(v, value)) return fail(error, "expected a number");
    out = {F(value)};
    return true;
}

}  // namespace

bool encodePropertyValue(int type, const Json::Value& v, ccbwriter::Value& out, std::string& error) {
    switch (type) {
        case kCCBPropTypePosition:
            return position(v, out, error);
        case kCCBPropTypeSize:
            return size(v, out, error);
        case kCCBPropTypePoint:
        case kCCBPropTypePointLock:
        case kCCBPropTypeFloatVar:
        case kCCBPropTypeFloatXY:
            return pair(v, out, error);
        case kCCBPropTypeScaleLock:
            return scaleLock(v, out, error);
        case kCCBPropTypeDegrees:
        case kCCBPropTypeFloat:
            return real(v, out, error);
        case kCCBPropTypeInteger:
        case kCCBPropTypeIntegerLabeled:
            return integer(v, out, error);
        case kCCBPropTypeCheck:
            return check(v, out, error);
        case kCCBPropTypeSpriteFrame:
            return spriteFrame(v, out, error);
        case kCCBPropTypeTexture:
        case kCCBPropTypeFntFile:
        case kCCBPropTypeText:
        case kCCBPropTypeFontTTF:
        case kCCBPropTypeString:
        case kCCBPropTypeCCBFile:
            return text(v, out, error);
        case kCCBPropTypeByte:
            return byteValue(v, out, error);
        case kCCBPropTypeColor3:
            return color3(v, out, error);
        case kCCBPropTypeColor4FVar:
            return color4FVar(v, out, error);
        case kCCBPropTypeFlip:
            return flip(v, out, error);
        case kCCBPropTypeBlendFunc:
            return blendFunc(v, out, error);
        case kCCBPropTypeBlock:
            return selector(v, out, error);
        case kCCBPropTypeBlockCCControl:
            return controlSelector(v, out, error);
        case kCCBPropTypeAnimation:
            return animation(v, out, error);
        case kCCBPropTypeFloatScale:
            return floatScale(v, out, error);
        default:
            return fail(error, "unknown property type " + std::to_string(type));
    }
}

bool encodeKeyframeValue(int type, const Json::Value& v, ccbwriter::Value& out, std::string& error) {
    switch (type) {
        case kCCBPropTypePosition:
        case kCCBPropTypeFloatXY:
            return pair(v, out, error);
        case kCCBPropTypeScaleLock:
            if (!scaleLock(v, out, error)) return false;
            out.pop_back();  // a keyframe scale has no type of its own
            return true;
        case kCCBPropTypeDegrees:
        case kCCBPropTypeCheck:
        case kCCBPropTypeSpriteFrame:
        case kCCBPropTypeByte:
        case kCCBPropTypeColor3:
            return encodePropertyValue(type, v, out, error);
        default:
            return fail(error, "a property of type " + std::to_string(type) + " cannot be animated");
    }
}

int easingByName(const std::string& name) { return lookup(kEasings, name); }
