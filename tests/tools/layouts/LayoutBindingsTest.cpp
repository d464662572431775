#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <json/json.h>

#include "testsupport/TestPaths.h"

// Every member, selector and timeline a page's binding code names must be in a layout the page
// loads. The pages name them as string literals next to the layout files they load; a feature
// directory counts as one page here, since a cell's layout is often named by the page that makes it.
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The names a layout source offers to its owner and its root: members, selectors of menu items and
// controls, timelines and their callbacks, with those of the layouts nested in it.
class LayoutNames {
public:
    explicit LayoutNames(fs::path directory) : m_directory(std::move(directory)) {}

    const std::set<std::string>& of(const std::string& layout) {
        auto found = m_cache.find(layout);
        if (found != m_cache.end()) return found->second;
        std::set<std::string>& names = m_cache[layout];  // an empty entry ends a nesting cycle
        std::set<std::string> collected;
        const Json::Value root = parse(m_directory / (layout + ".json"));
        walk(root, collected);
        for (const Json::Value& sequence : root["sequences"]) {
            collected.insert(sequence["name"].asString());
            for (const Json::Value& callback : sequence["callbacks"]) collected.insert(callback[1].asString());
        }
        names = collected;
        return names;
    }

    bool exists(const std::string& layout) const { return fs::exists(m_directory / (layout + ".json")); }

    // The layouts whose nodes are of a class of the code's own: such a node binds its own members.
    const std::set<std::string>& withCustomClass(const std::string& className) {
        if (m_customClasses.empty())
            for (const fs::directory_entry& entry : fs::directory_iterator(m_directory))
                if (entry.path().extension() == ".json")
                    for (const std::string& custom : customClasses(parse(entry.path())))
                        m_customClasses[custom].insert(entry.path().stem().string());
        return m_customClasses[className];
    }

private:
    static Json::Value parse(const fs::path& path) {
        const std::string text = readFile(path);
        Json::CharReaderBuilder builder;
        builder["collectComments"] = false;
        std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        Json::Value value;
        std::string error;
        if (!reader->parse(text.data(), text.data() + text.size(), &value, &error))
            ADD_FAILURE() << path << ": " << error;
        return value;
    }

    static std::set<std::string> customClasses(const Json::Value& node) {
        std::set<std::string> classes;
        if (!node.isObject()) return classes;
        if (node["base"].isString()) classes.insert(node["class"].asString());
        for (const Json::Value& child : node["children"]) {
            const std::set<std::string> nested = customClasses(child);
            classes.insert(nested.begin(), nested.end());
        }
        return classes;
    }

    static std::string layoutName(const std::string& file) { return fs::path(file).stem().string(); }

    void walk(const Json::Value& node, std::set<std::string>& names) {
        if (!node.isObject()) return;
        for (const char* key : {"member", "rootMember", "ccControl"})
            if (node[key].isString()) names.insert(node[key].asString());
        const Json::Value& block = node["block"];
        if (block.isString()) names.insert(block.asString());
        if (block.isObject()) names.insert(block["selector"].asString());
        for (const char* key : {"ccbFile", "container"})
            if (node[key].isString()) {
                const std::set<std::string>& nested = of(layoutName(node[key].asString()));
                names.insert(nested.begin(), nested.end());
            }
        for (const Json::Value& child : node["children"]) walk(child, names);
    }

    fs::path m_directory;
    std::map<std::string, std::set<std::string>> m_cache;
    std::map<std::string, std::set<std::string>> m_customClasses;
};

// One feature directory's sources: the layouts they load and the names their binding code gives.
struct PageSources {
    std::set<std::string> layouts;
    std::set<std::string> classes;
    std::set<std::string> includes;
    std::set<std::string> names;
};

bool isIdentifier(const std::string& text) {
    return !text.empty() && text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_") ==
                                std::string::npos;
}

bool isBoundName(const std::string& literal) {
    if (!isIdentifier(literal)) return false;
    if (literal.compare(0, 2, "m_") == 0) return literal.size() > 2;
    return literal.size() > 2 && literal.compare(0, 2, "on") == 0 &&
           std::isupper(static_cast<unsigned char>(literal[2]));
}

// Reads the string literals of one source: layout files, bound names and timelines run by name. A
// literal that is only the start of a name built at run time (followed by "+") is left out.
void readLiterals(const std::string& text, PageSources& sources) {
    static const std::string kInclude = "#include \"";
    for (size_t at = text.find(kInclude); at != std::string::npos; at = text.find(kInclude, at + 1)) {
        const size_t end = text.find('"', at + kInclude.size());
        if (end != std::string::npos)
            sources.includes.insert(
                fs::path(text.substr(at + kInclude.size(), end - at - kInclude.size())).filename().string());
    }
    static const std::string kLayoutSuffix = ".ccbi";
    static const std::string kTimelineCall = "runAnimationsForSequenceNamed(";
    for (size_t open = text.find('"'); open != std::string::npos; open = text.find('"', open + 1)) {
        if (open > 0 && text[open - 1] == '\\') continue;
        const size_t close = text.find('"', open + 1);
        if (close == std::string::npos) return;
        const std::string literal = text.substr(open + 1, close - open - 1);
        const size_t next = text.find_first_not_of(" \t\n", close + 1);
        const bool composite = next != std::string::npos && text[next] == '+';
        const bool timeline = open >= kTimelineCall.size() &&
                              text.compare(open - kTimelineCall.size(), kTimelineCall.size(), kTimelineCall) == 0;
        if (literal.size() > kLayoutSuffix.size() &&
            literal.compare(literal.size() - kLayoutSuffix.size(), kLayoutSuffix.size(), kLayoutSuffix) == 0)
            sources.layouts.insert(fs::path(literal).stem().string());
        else if (!composite && (timeline || isBoundName(literal)))
            sources.names.insert(literal);
        open = close;
    }
}

PageSources readSources(const fs::path& directory) {
    PageSources sources;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
        sources.classes.insert(entry.path().stem().string());
        readLiterals(readFile(entry.path()), sources);
    }
    return sources;
}

// Numbered members ("m_pCell1", "m_pMask_2") are bound from their common stem.
bool offers(const std::set<std::string>& names, const std::string& name) {
    if (names.count(name)) return true;
    for (auto it = names.lower_bound(name); it != names.end() && it->compare(0, name.size(), name) == 0; ++it) {
        std::string rest = it->substr(name.size());
        if (!rest.empty() && rest[0] == '_') rest.erase(0, 1);
        if (!rest.empty() && rest.find_first_not_of("0123456789") == std::string::npos) return true;
    }
    return false;
}

// A feature directory loads the layouts its sources name and those with nodes of its own classes;
// it shares them with the directories it includes headers of (its base classes') and with those
// including its headers (which often hand it the layout to load).
class FeatureDirectories {
public:
    FeatureDirectories(const fs::path& root, LayoutNames& layouts) {
        std::map<std::string, fs::path> headerHome;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_directory()) continue;
            PageSources sources = readSources(entry.path());
            for (const std::string& className : sources.classes) {
                const std::set<std::string>& nodes = layouts.withCustomClass(className);
                sources.layouts.insert(nodes.begin(), nodes.end());
                headerHome[className + ".h"] = entry.path();
            }
            m_sources[entry.path()] = sources;
        }
        for (auto& [directory, sources] : m_sources)
            for (const std::string& include : sources.includes) {
                auto home = headerHome.find(include);
                if (home == headerHome.end() || home->second == directory) continue;
                m_neighbours[directory].insert(home->second);
                m_neighbours[home->second].insert(directory);
            }
    }

    const std::map<fs::path, PageSources>& sources() const { return m_sources; }

    std::set<std::string> layoutsOf(const fs::path& directory) const {
        std::set<std::string> loaded = m_sources.at(directory).layouts;
        auto neighbours = m_neighbours.find(directory);
        if (neighbours != m_neighbours.end())
            for (const fs::path& neighbour : neighbours->second) {
                const std::set<std::string>& theirs = m_sources.at(neighbour).layouts;
                loaded.insert(theirs.begin(), theirs.end());
            }
        return loaded;
    }

private:
    std::map<fs::path, PageSources> m_sources;
    std::map<fs::path, std::set<fs::path>> m_neighbours;
};

// Names the code spells out that are no binding of a layout it loads.
const std::map<std::string, std::string> kNotBound = {
    {"m_pNeedPoints", "the award box's log line names its points label so"},
    {"onClickRefreshBtn", "the shared refresh row binds its button by member; the loot row sets the target"},
    {"onReturnClick", "the loot scene answers it for a layout naming the scene as target; the demo has none"},
};

TEST(LayoutBindingsTest, EveryNameAPageBindsIsInALayoutItLoads) {
    const fs::path root = TestPaths::sourceDir();
    LayoutNames layouts(root / "bundle" / "layouts");
    const FeatureDirectories directories(root / "Classes", layouts);
    int pages = 0;
    for (const auto& [directory, sources] : directories.sources()) {
        if (sources.layouts.empty()) continue;
        ++pages;
        std::set<std::string> offered;
        for (const std::string& layout : directories.layoutsOf(directory)) {
            EXPECT_TRUE(layouts.exists(layout)) << directory << " loads " << layout << ".ccbi, which has no source";
            const std::set<std::string>& names = layouts.of(layout);
            offered.insert(names.begin(), names.end());
        }
        for (const std::string& name : sources.names)
            EXPECT_TRUE(offers(offered, name) || kNotBound.count(name))
                << fs::relative(directory, root) << " binds " << name << ", which no layout it loads has";
    }
    EXPECT_GT(pages, 40);
}

TEST(LayoutBindingsTest, NumberedMembersAreFoundFromTheirStem) {
    const std::set<std::string> names = {"m_pCell1", "m_pMask_2", "m_pTitle", "onClickOk"};
    struct Case {
        const char* name;
        bool offered;
    };
    for (const Case& c :
         {Case{"m_pCell", true}, Case{"m_pMask", true}, Case{"m_pTitle", true}, Case{"m_pTit", false},
          Case{"m_pCell1", true}, Case{"onClick", false}, Case{"onClickOk", true}, Case{"m_pLabel", false}})
        EXPECT_EQ(offers(names, c.name), c.offered) << c.name;
}

}  // namespace
