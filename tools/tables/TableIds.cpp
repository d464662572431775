#include "TableIds.h"

#include <set>

#include <tinyxml2.h>

std::vector<std::string> repeatedRowIds(const std::string& xml) {
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS || !document.RootElement()) return {""};
    std::set<std::string> seen;
    std::set<std::string> named;
    std::vector<std::string> repeated;
    for (const tinyxml2::XMLElement* row = document.RootElement()->FirstChildElement(); row;
         row = row->NextSiblingElement()) {
        const char* id = row->Attribute("id");
        if (!id) continue;
        if (!seen.insert(id).second && named.insert(id).second) repeated.push_back(id);
    }
    return repeated;
}
