// The item shop row binds the members its kind shows: the price icon and the clan level are bound
// and required only for a kind that shows them, and a member of the wrong class is told by name.
#include <gtest/gtest.h>

#include "CCBReader/CCBMemberBindingObserver.h"
#include "CCBReader/CCBReader.h"
#include "CoreTableRecords.h"
#include "ItemShopRow.h"
#include "label_nodes/CCLabelTTF.h"
#include "testsupport/MemberLayoutTest.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace engine;

std::string s_layout;

// A row of a kind the test chooses: with or without a price icon, with or without the clan level.
class KindRow : public ItemShopRow {
public:
    static KindRow* create(const char* priceIcon, bool openLevel) {
        KindRow* row = new KindRow(priceIcon, openLevel);
        if (!row->init()) {
            row->release();
            return nullptr;
        }
        row->autorelease();
        return row;
    }

protected:
    const char* layoutFile() const override { return s_layout.c_str(); }
    int priceOf(const ItemCfg& item) const override { return item.price; }
    unsigned purchaseRefusal(int) const override { return 0; }
    int priceKind() const override { return 1; }
    const char* priceIconFrame() const override { return m_priceIcon; }
    bool showsOpenLevel() const override { return m_openLevel; }

private:
    KindRow(const char* priceIcon, bool openLevel)
        : ItemShopRow("KindRow"), m_priceIcon(priceIcon), m_openLevel(openLevel) {}

    const char* m_priceIcon;
    bool m_openLevel;
};

// The nodes the layout bound, by member name.
struct Bindings : extension::CCBMemberBindingObserver {
    std::map<std::string, CCNode*> nodes;
    void onMemberBound(CCNode* node, const std::string& name) override { nodes[name] = node; }
};

using ccbtest::ownerMember;
using testsupport::MemberLayoutTest;

// The members every kind binds, with the extra nodes (name, class) the case adds.
ccbwriter::Document rowLayout(const std::vector<std::pair<std::string, std::string>>& extras) {
    ccbwriter::Node menu;
    menu.className = "CCMenu";
    for (const char* button : {"m_pUseBtn", "m_pBuyBtn", "m_pExchangeBtn"})
        menu.children.push_back(ownerMember("CCMenuItemImage", button));
    ccbwriter::Document layout;
    layout.root.className = "CCNode";
    layout.root.children = {ownerMember("CCSprite", "m_pSpriteAvatar"),
                            ownerMember("CCLabelTTF", "m_pLabelName"),
                            ownerMember("CCLabelTTF", "m_pLabelDesc"),
                            ownerMember("CCLabelTTF", "m_pLabelPrice"),
                            ownerMember("CCNode", "m_pNumNode"),
                            ownerMember("CCLabelTTF", "m_pLabelNum"),
                            menu};
    for (const auto& extra : extras) layout.root.children.push_back(ownerMember(extra.second, extra.first));
    return layout;
}

class ItemShopRowTest : public MemberLayoutTest {
protected:
    // The row made from a layout with the extras, while the log and the bindings are recorded.
    KindRow* make(const char* priceIcon, bool openLevel,
                  const std::vector<std::pair<std::string, std::string>>& extras) {
        s_layout = dir.file("row.ccbi");
        EXPECT_TRUE(ccbwriter::writeFile(rowLayout(extras), s_layout));
        bindings.nodes.clear();
        extension::CCBReader::setMemberBindingObserver(&bindings);
        KindRow* row = logging([&] { return KindRow::create(priceIcon, openLevel); });
        extension::CCBReader::setMemberBindingObserver(nullptr);
        return row;
    }

    Bindings bindings;
};

TEST_F(ItemShopRowTest, TheKindTellsWhichOfThePriceIconAndTheLevelTheRowNeeds) {
    const std::pair<std::string, std::string> icon{"m_pPriceIcon", "CCSprite"}, level{"m_pLabelLevel", "CCLabelTTF"};
    const std::pair<std::string, std::string> spriteLevel{"m_pLabelLevel", "CCSprite"};
    struct Case {
        const char* what;
        const char* priceIcon;
        bool openLevel;
        std::vector<std::pair<std::string, std::string>> extras;
        bool made;
        const char* told;  // in the log; empty when nothing about the members is
    } cases[] = {
        {"a plain kind on a plain layout", nullptr, false, {}, true, ""},
        {"a plain kind leaves the layout's icon and level alone, whatever their class",
         nullptr,
         false,
         {{"m_pPriceIcon", "CCLabelTTF"}, spriteLevel},
         true,
         ""},
        {"a kind with both on a layout with both", "icon.png", true, {icon, level}, true, ""},
        {"a kind showing the level needs it", nullptr, true, {icon}, false, "binds no m_pLabelLevel"},
        {"a kind with a price icon needs it", "icon.png", false, {level}, false, "binds no m_pPriceIcon"},
        {"a level of the wrong class is refused by name",
         nullptr,
         true,
         {spriteLevel},
         false,
         "KindRow::onAssignCCBMemberVariable: m_pLabelLevel is not of the member's class"},
    };
    for (const Case& c : cases) {
        KindRow* row = make(c.priceIcon, c.openLevel, c.extras);
        EXPECT_EQ(row != nullptr, c.made) << c.what << "\n" << logged;
        if (*c.told) {
            EXPECT_NE(logged.find(c.told), std::string::npos) << c.what << "\n" << logged;
            EXPECT_NE(logged.find("KindRow: " + s_layout + " cannot be read or lacks one of its members"),
                      std::string::npos)
                << c.what << "\n"
                << logged;
        } else {
            EXPECT_EQ(logged.find("is not of the member's class"), std::string::npos) << c.what << "\n" << logged;
            EXPECT_EQ(logged.find("binds no"), std::string::npos) << c.what << "\n" << logged;
        }
    }
}

TEST_F(ItemShopRowTest, ARowOfAKindWithTheLevelShowsTheGoodsClanLevel) {
    KindRow* row = make(nullptr, true, {{"m_pLabelLevel", "CCLabelTTF"}});
    ASSERT_NE(row, nullptr) << logged;
    ItemCfg good;
    good.id = 9001;
    good.item_kind = 2;
    good.name = "Banner";
    good.price = 30;
    good.sept_open_level = 7;
    row->setItem(&good);
    CCLabelTTF* shownLevel = dynamic_cast<CCLabelTTF*>(bindings.nodes["m_pLabelLevel"]);
    ASSERT_NE(shownLevel, nullptr);
    EXPECT_STREQ(shownLevel->getString(), "7");
    EXPECT_STREQ(row->getPriceLabel()->getString(), "30");

    // The same layout read by a kind without the level keeps the layout's text.
    KindRow* plain = make(nullptr, false, {{"m_pLabelLevel", "CCLabelTTF"}});
    ASSERT_NE(plain, nullptr) << logged;
    plain->setItem(&good);
    shownLevel = dynamic_cast<CCLabelTTF*>(bindings.nodes["m_pLabelLevel"]);
    ASSERT_NE(shownLevel, nullptr);
    EXPECT_STREQ(shownLevel->getString(), "");
}

}  // namespace
