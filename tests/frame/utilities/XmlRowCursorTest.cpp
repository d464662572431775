#include "utilities/XmlRowCursor.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char kTable[] = R"(<table>
<row id="7" name="Goblin" attack="12" defend="3" level="2"><drop id="40" count="1"/></row>
<row id="8" name="Troll" attack="30"/>
</table>)";

std::string valueOf(const tinyxml2::XMLAttribute* attribute) { return attribute ? attribute->Value() : "(none)"; }

TEST(XmlRowCursorTest, EveryOrderOfLookupsGivesWhatTheElementHolds) {
    tinyxml2::XMLDocument document;
    ASSERT_EQ(document.Parse(kTable), tinyxml2::XML_SUCCESS);
    const tinyxml2::XMLElement* row = document.RootElement()->FirstChildElement("row");
    const tinyxml2::XMLElement* next = row->NextSiblingElement("row");
    const tinyxml2::XMLElement* drop = row->FirstChildElement("drop");
    const struct {
        const char* what;
        const char* names[6];
    } orders[] = {
        {"as written", {"id", "name", "attack", "defend", "level", nullptr}},
        {"backwards", {"level", "defend", "attack", "name", "id", nullptr}},
        {"twice the same, then round the end", {"defend", "defend", "level", "name", "id", nullptr}},
        {"missing names between", {"id", "speed", "attack", "", "level", "ID"}},
    };
    for (const auto& order : orders) {
        const XmlRowCursor cursor(row);
        for (const char* name : order.names) {
            if (!name) break;
            EXPECT_EQ(valueOf(XmlRowCursor::find(row, name)), valueOf(row->FindAttribute(name)))
                << order.what << ": " << name;
            EXPECT_EQ(valueOf(XmlRowCursor::find(next, "attack")), "30") << "another element than the cursor's";
        }
        const XmlRowCursor inner(drop);
        EXPECT_EQ(valueOf(XmlRowCursor::find(drop, "count")), "1") << "a nested row";
        EXPECT_EQ(valueOf(XmlRowCursor::find(row, "name")), "Goblin") << "the outer row under the nested one";
    }
    EXPECT_EQ(valueOf(XmlRowCursor::find(row, "level")), "2") << "no cursor at all";
}

}  // namespace
