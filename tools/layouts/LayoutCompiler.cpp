#include "LayoutCompiler.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include <json/reader.h>

#include "CCBReader/CCNodeLoader.h"
#include "LayoutValues.h"

using namespace engine::extension;

namespace {

// The keys of a node object that are not properties.
const std::set<std::string> kNodeKeys = {"class",  "base",  "member",     "rootMember", "controller",
                                         "custom", "extra", "animations", "children"};
// The keys of the root object that belong to the document.
const std::set<std::string> kDocumentKeys = {"sequences", "controllerMode"};

const int kTargetOwner = 2;

bool isNumber(const Json::Value& v) { return v.isNumeric(); }

std::string quoted(const std::string& name) { return "'" + name + "'"; }

// The default rate (ease in and out) or period (elastic) of an easing.
double defaultEasingOption(int easing) { return easing <= 4 ? 2.0 : 0.3; }

// The custom-property type a JSON value travels as.
int customType(const Json::Value& v) {
    if (v.isBool()) return kCCBPropTypeCheck;
    if (v.isString()) return kCCBPropTypeString;
    if (v.type() == Json::intValue || v.type() == Json::uintValue) return kCCBPropTypeInteger;
    if (v.type() == Json::realValue) return kCCBPropTypeFloat;
    return -1;
}

int targetType(const Json::Value& v) {
    if (v.isNull()) return kTargetOwner;
    const std::string name = v.isString() ? v.asString() : "";
    return name == "owner" ? 2 : name == "root" ? 1 : -1;
}

}  // namespace

LayoutCompiler::LayoutCompiler(const LayoutSchema& schema) : m_schema(schema) {}

bool LayoutCompiler::fail(const std::string& message) {
    m_error = m_source + ": " + message;
    return false;
}

bool LayoutCompiler::failAt(const std::string& path, const std::string& message) {
    return fail("node " + path + ": " + message);
}

bool LayoutCompiler::compile(const std::string& text, const std::string& source, ccbwriter::Document& out,
                             std::string& error) {
    m_source = source;
    m_error.clear();
    m_sequenceIds.clear();
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value layout;
    std::string parseError;
    bool ok = reader->parse(text.data(), text.data() + text.size(), &layout, &parseError);
    if (!ok) {
        fail("not JSON: " + parseError);
    } else if (!layout.isObject()) {
        fail("a layout is a JSON object: the root node");
    } else {
        ok = document(layout, out);
    }
    if (!ok) error = m_error;
    return ok && m_error.empty();
}

bool LayoutCompiler::compileFile(const std::string& input, const std::string& output, std::string& error) {
    std::ifstream in(input, std::ios::binary);
    if (!in) {
        error = input + ": cannot be read";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    ccbwriter::Document doc;
    if (!compile(text.str(), input, doc, error)) return false;
    if (!ccbwriter::writeFile(doc, output)) {
        error = output + ": cannot be written";
        return false;
    }
    return true;
}

bool LayoutCompiler::document(const Json::Value& layout, ccbwriter::Document& out) {
    const Json::Value& mode = layout["controllerMode"];
    if (!mode.isNull() && !mode.isBool()) return fail("\"controllerMode\" is true or false");
    m_controllerMode = mode.asBool();
    out.controller = m_controllerMode;
    if (!sequences(layout["sequences"], out)) return false;

    Json::Value root(Json::objectValue);
    for (const std::string& key : layout.getMemberNames())
        if (!kDocumentKeys.count(key)) root[key] = layout[key];
    return node(root, "", -1, out.root);
}

bool LayoutCompiler::sequences(const Json::Value& list, ccbwriter::Document& out) {
    if (list.isNull()) return true;
    if (!list.isArray()) return fail("\"sequences\" is a list of timelines");
    for (const Json::Value& entry : list) {
        const std::string name = entry["name"].asString();
        if (!entry.isObject() || !entry["name"].isString() || name.empty())
            return fail("a sequence is an object with a \"name\"");
        if (m_sequenceIds.count(name)) return fail("sequence " + quoted(name) + " is given twice");
        m_sequenceIds[name] = static_cast<int>(out.sequences.size());
        ccbwriter::Sequence sequence;
        sequence.name = name;
        sequence.id = m_sequenceIds[name];
        out.sequences.push_back(sequence);
    }
    for (unsigned i = 0; i < list.size(); ++i) {
        if (!sequence(list[i], out.sequences[i])) return false;
        if (list[i]["autoPlay"].asBool()) {
            if (out.autoPlaySequenceId >= 0) return fail("only one sequence plays automatically");
            out.autoPlaySequenceId = out.sequences[i].id;
        }
    }
    return true;
}

bool LayoutCompiler::sequence(const Json::Value& entry, ccbwriter::Sequence& out) {
    const std::string where = "sequence " + quoted(out.name) + ": ";
    for (const std::string& key : entry.getMemberNames())
        if (key != "name" && key != "duration" && key != "autoPlay" && key != "next" && key != "callbacks" &&
            key != "sounds")
            return fail(where + "unknown key " + quoted(key));
    if (!isNumber(entry["duration"])) return fail(where + "needs a \"duration\" in seconds");
    out.duration = entry["duration"].asDouble();
    if (entry.isMember("next")) {
        const auto next = m_sequenceIds.find(entry["next"].asString());
        if (next == m_sequenceIds.end()) return fail(where + "\"next\" names no sequence");
        out.chainedId = next->second;
    }
    for (const Json::Value& k : entry["callbacks"]) {
        const int target = targetType(k[2]);
        if (!k.isArray() || !isNumber(k[0]) || !k[1].isString() || target < 0 || k.size() > 3)
            return fail(where + "a callback is [time, \"selector\"] or [time, \"selector\", \"owner\" | \"root\"]");
        out.callbacks.push_back({k[0].asDouble(), k[1].asString(), target});
    }
    for (const Json::Value& k : entry["sounds"]) {
        if (!k.isArray() || !isNumber(k[0]) || !k[1].isString() || k.size() > 5)
            return fail(where + "a sound is [time, \"file\", pitch, pan, gain] (the last three optional)");
        ccbwriter::SoundKeyframe sound;
        sound.time = k[0].asDouble();
        sound.file = k[1].asString();
        double* extras[] = {&sound.pitch, &sound.pan, &sound.gain};
        for (unsigned i = 2; i < k.size(); ++i) {
            if (!isNumber(k[i])) return fail(where + "a sound's pitch, pan and gain are numbers");
            *extras[i - 2] = k[i].asDouble();
        }
        out.sounds.push_back(sound);
    }
    return true;
}

bool LayoutCompiler::node(const Json::Value& layout, const std::string& parentPath, int index, ccbwriter::Node& out) {
    const std::string place = index < 0 ? "" : "[" + std::to_string(index) + "]";
    if (!layout.isObject()) return fail("node " + parentPath + "/" + place + " is no object");
    std::string path = parentPath + "/" + layout["class"].asString() + place;
    if (layout["member"].isString()) path += " (" + layout["member"].asString() + ")";
    if (layout["rootMember"].isString()) path += " (" + layout["rootMember"].asString() + ")";
    std::string loaderClass;
    return classOf(layout, path, loaderClass, out) && member(layout, path, out) &&
           properties(layout, path, loaderClass, out) &&
           customProperties(layout["custom"], path, loaderClass, false, out) &&
           customProperties(layout["extra"], path, loaderClass, true, out) &&
           animations(layout["animations"], path, loaderClass, out) && children(layout["children"], path, out);
}

bool LayoutCompiler::classOf(const Json::Value& layout, const std::string& path, std::string& loaderClass,
                             ccbwriter::Node& out) {
    if (!layout["class"].isString() || layout["class"].asString().empty()) return failAt(path, "needs a \"class\"");
    out.className = layout["class"].asString();
    const LayoutClass* known = m_schema.find(out.className);
    if (known && layout.isMember("base")) return failAt(path, "class " + quoted(out.className) + " takes no \"base\"");
    if (known && !known->registered)
        return failAt(path, "class " + quoted(out.className) + " is a base class no document names");
    if (!known && !layout.isMember("base"))
        return failAt(path, "unknown class " + quoted(out.className) + " (a custom class names its \"base\")");
    loaderClass = known ? out.className : layout["base"].asString();
    if (!known && (!m_schema.find(loaderClass) || !m_schema.find(loaderClass)->registered))
        return failAt(path, "unknown base class " + quoted(loaderClass));
    if (m_schema.chain(loaderClass).empty()) return failAt(path, "class " + quoted(loaderClass) + " has no root");

    if (layout.isMember("controller")) {
        if (!m_controllerMode) return failAt(path, "a \"controller\" needs \"controllerMode\": true");
        if (!layout["controller"].isString()) return failAt(path, "\"controller\" is a class name");
        out.controllerName = layout["controller"].asString();
    }
    return true;
}

bool LayoutCompiler::member(const Json::Value& layout, const std::string& path, ccbwriter::Node& out) {
    const bool owner = layout.isMember("member"), root = layout.isMember("rootMember");
    if (owner && root) return failAt(path, "is bound either to the owner or to the document root");
    if (!owner && !root) return true;
    const Json::Value& name = layout[owner ? "member" : "rootMember"];
    if (!name.isString() || name.asString().empty()) return failAt(path, "a member name is a non-empty string");
    out.memberType = owner ? 2 : 1;
    out.memberName = name.asString();
    return true;
}

bool LayoutCompiler::properties(const Json::Value& layout, const std::string& path, const std::string& loaderClass,
                                ccbwriter::Node& out) {
    for (const std::string& key : layout.getMemberNames())
        if (!kNodeKeys.count(key) && m_schema.propertyType(loaderClass, key) < 0)
            return failAt(path, "unknown property " + quoted(key) + " of class " + quoted(loaderClass));
    // In the order the classes list them, the root class first, as the editor writes them.
    std::set<std::string> written;
    for (const LayoutClass* entry : m_schema.chain(loaderClass)) {
        for (const auto& taken : entry->properties) {
            const std::string& name = taken.first;
            if (!layout.isMember(name) || !written.insert(name).second) continue;
            const int type = m_schema.propertyType(loaderClass, name);
            ccbwriter::Property property{type, name, {}};
            std::string why;
            if (!encodePropertyValue(type, layout[name], property.value, why))
                return failAt(path, "property " + quoted(name) + " (" + propertyTypeName(type) + "): " + why);
            out.properties.push_back(property);
        }
    }
    return true;
}

bool LayoutCompiler::customProperties(const Json::Value& values, const std::string& path,
                                      const std::string& loaderClass, bool extra, ccbwriter::Node& out) {
    const char* key = extra ? "extra" : "custom";
    if (values.isNull()) return true;
    if (!values.isObject()) return failAt(path, quoted(key) + " is an object of properties");
    for (const std::string& name : values.getMemberNames()) {
        const int known = m_schema.propertyType(loaderClass, name);
        if (!extra && known >= 0)
            return failAt(path, "custom property " + quoted(name) + " is a property of " + quoted(loaderClass));
        const int type = known >= 0 ? known : customType(values[name]);
        if (type < 0)
            return failAt(path, std::string(key) + " property " + quoted(name) +
                                    " is true/false, a whole number, a number with a point or a string");
        ccbwriter::Property property{type, name, {}};
        std::string why;
        if (!encodePropertyValue(type, values[name], property.value, why))
            return failAt(path, std::string(key) + " property " + quoted(name) + ": " + why);
        (extra ? out.extraProperties : out.properties).push_back(property);
    }
    return true;
}

bool LayoutCompiler::animations(const Json::Value& timelines, const std::string& path, const std::string& loaderClass,
                                ccbwriter::Node& out) {
    if (timelines.isNull()) return true;
    if (!timelines.isObject()) return failAt(path, "\"animations\" maps sequence names to animated properties");
    for (const std::string& sequenceName : timelines.getMemberNames()) {
        const auto id = m_sequenceIds.find(sequenceName);
        if (id == m_sequenceIds.end()) return failAt(path, "animation of unknown sequence " + quoted(sequenceName));
        ccbwriter::NodeAnimation animation{id->second, {}};
        const Json::Value& animated = timelines[sequenceName];
        for (const std::string& name : animated.getMemberNames()) {
            const int type = m_schema.propertyType(loaderClass, name);
            if (type < 0)
                return failAt(path, "animated property " + quoted(name) + " of no class " + quoted(loaderClass));
            if ((type == kCCBPropTypePosition || type == kCCBPropTypeScaleLock) &&
                std::none_of(out.properties.begin(), out.properties.end(),
                             [&](const ccbwriter::Property& p) { return p.name == name; }))
                return failAt(path, "animated " + quoted(name) + " needs its value on the node too");
            ccbwriter::AnimatedProperty property{name, type, {}};
            if (!keyframes(animated[name], path + " " + quoted(name), property)) return false;
            animation.properties.push_back(property);
        }
        out.animations.push_back(animation);
    }
    return true;
}

bool LayoutCompiler::keyframes(const Json::Value& list, const std::string& path, ccbwriter::AnimatedProperty& out) {
    const char* form = "a keyframe is [time, value] or [time, value, \"easing\", rate]";
    if (!list.isArray() || list.empty()) return failAt(path, "keyframes are a list");
    for (const Json::Value& k : list) {
        if (!k.isArray() || k.size() < 2 || k.size() > 4 || !isNumber(k[0]) || (k.size() > 2 && !k[2].isString()) ||
            (k.size() > 3 && !isNumber(k[3])))
            return failAt(path, form);
        ccbwriter::Keyframe keyframe;
        keyframe.time = k[0].asDouble();
        if (k.size() > 2) {
            keyframe.easing = easingByName(k[2].asString());
            if (keyframe.easing < 0) return failAt(path, "unknown easing " + quoted(k[2].asString()));
        }
        keyframe.easingOpt = k.size() > 3 ? k[3].asDouble() : defaultEasingOption(keyframe.easing);
        std::string why;
        if (!encodeKeyframeValue(out.type, k[1], keyframe.value, why)) return failAt(path, why);
        out.keyframes.push_back(keyframe);
    }
    return true;
}

bool LayoutCompiler::children(const Json::Value& list, const std::string& path, ccbwriter::Node& out) {
    if (list.isNull()) return true;
    if (!list.isArray()) return failAt(path, "\"children\" is a list of nodes");
    for (unsigned i = 0; i < list.size(); ++i) {
        ccbwriter::Node child;
        if (!node(list[i], path, static_cast<int>(i), child)) return false;
        out.children.push_back(child);
    }
    return true;
}
