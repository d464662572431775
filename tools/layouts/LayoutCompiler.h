#pragma once

#include <map>
#include <string>

#include <json/value.h>

#include "LayoutSchema.h"
#include "ccbwriter/CCBWriter.h"

// Compiles a layout written in JSON into a scene document (.ccbi). A layout is the root node's
// object; "sequences" (timelines) and "controllerMode" sit beside the root's own keys. A node is
// {"class", "base" (a custom class: the known class it derives from), "member" / "rootMember" (bound
// to the owner / the document root), "controller", "custom" and "extra" (custom and extra
// properties), "animations", "children", and its properties by name}. bundle/README.md shows the forms.
class LayoutCompiler {
public:
    explicit LayoutCompiler(const LayoutSchema& schema = LayoutSchema::standard());

    // False with a message naming the source and the node when the layout does not compile.
    bool compile(const std::string& text, const std::string& source, ccbwriter::Document& out, std::string& error);
    bool compileFile(const std::string& input, const std::string& output, std::string& error);

private:
    bool document(const Json::Value& layout, ccbwriter::Document& out);
    bool sequences(const Json::Value& list, ccbwriter::Document& out);
    bool sequence(const Json::Value& entry, ccbwriter::Sequence& out);
    bool node(const Json::Value& layout, const std::string& parentPath, int index, ccbwriter::Node& out);
    bool classOf(const Json::Value& layout, const std::string& path, std::string& loaderClass, ccbwriter::Node& out);
    bool member(const Json::Value& layout, const std::string& path, ccbwriter::Node& out);
    bool properties(const Json::Value& layout, const std::string& path, const std::string& loaderClass,
                    ccbwriter::Node& out);
    bool customProperties(const Json::Value& values, const std::string& path, const std::string& loaderClass,
                          bool extra, ccbwriter::Node& out);
    bool animations(const Json::Value& timelines, const std::string& path, const std::string& loaderClass,
                    ccbwriter::Node& out);
    bool keyframes(const Json::Value& list, const std::string& path, ccbwriter::AnimatedProperty& out);
    bool children(const Json::Value& list, const std::string& path, ccbwriter::Node& out);

    bool fail(const std::string& message);
    bool failAt(const std::string& path, const std::string& message);

    const LayoutSchema& m_schema;
    std::string m_source;
    std::string m_error;
    bool m_controllerMode = false;
    std::map<std::string, int> m_sequenceIds;
};
