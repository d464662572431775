#include "WidgetTestSupport.h"
#include "menu_nodes/CCMenuItemImage.h"
#include "tools/CCBOwner.h"
#include "tools/CCCustomLoaderRegistry.h"
#include "tools/CCDialogMenu.h"
#include "tools/CCHtmlTTF.h"
#include "tools/CCLabelTTFEx.h"
#include "tools/CCLanguageTTF.h"
#include "tools/CCNumberTTF.h"
#include "tools/CCTableViewExt.h"
#include "tools/CCTableViewMenu.h"

using namespace engine;
using namespace widgettest;

namespace {

class BuiltInLoadersTest : public WidgetTest {
protected:
    CCNode* load(const Document& doc) {
        saveLayout("widgets", doc);
        owner = CCBOwner::create();
        return owner->readNodeGraphFromFile("widgets", owner, owner, nullptr, nullptr);
    }
    template <class T>
    T* memberAs(const char* name) {
        return dynamic_cast<T*>(owner->getMemberVariable(name));
    }

    CCBOwner* owner = nullptr;
};

TEST_F(BuiltInLoadersTest, EachClassNameMakesItsWidget) {
    saveImage("item.png", 20, 20, 0, 0, 0);
    Node item = node("CCMenuItemImage", {frame("normalSpriteFrame", "", "item.png")});
    Node root = node(
        "CCNode", {},
        {member(node("CCLanguageTTF"), "m_pLanguage"), member(node("CCTableViewExt"), "m_pTable"),
         member(node("CCLabelTTFEx"), "m_pEffect"), member(node("CCHtmlTTF"), "m_pHtml"),
         member(node("CCDialogMenu"), "m_pDialogMenu"), member(node("CCTableViewMenu", {}, {item, item}), "m_pRowMenu"),
         member(node("CCNumberTTF"), "m_pNumber")});
    ASSERT_NE(load(document(root)), nullptr);
    EXPECT_NE(memberAs<CCLanguageTTF>("m_pLanguage"), nullptr);
    EXPECT_NE(memberAs<CCTableViewExt>("m_pTable"), nullptr);
    EXPECT_NE(memberAs<CCLabelTTFEx>("m_pEffect"), nullptr);
    EXPECT_NE(memberAs<CCHtmlTTF>("m_pHtml"), nullptr);
    EXPECT_NE(memberAs<CCNumberTTF>("m_pNumber"), nullptr);
    CCDialogMenu* dialogMenu = memberAs<CCDialogMenu>("m_pDialogMenu");
    ASSERT_NE(dialogMenu, nullptr);
    EXPECT_EQ(dialogMenu->getTouchPriority(), -128);
    CCTableViewMenu* rowMenu = memberAs<CCTableViewMenu>("m_pRowMenu");
    ASSERT_NE(rowMenu, nullptr);
    EXPECT_EQ(rowMenu->getTouchPriority(), 0);
    ASSERT_EQ(rowMenu->getChildrenCount(), 2u);
    EXPECT_NE(dynamic_cast<CCMenuItemImage*>(rowMenu->getChildren()->objectAtIndex(0)), nullptr);
}

TEST_F(BuiltInLoadersTest, ExtraLoaderCannotTakeABuiltInName) {
    CCCustomLoaderRegistry::sharedRegistry()->addLoader("CCNumberTTF", extension::CCNodeLoader::loader());
    ASSERT_NE(load(document(node("CCNode", {}, {member(node("CCNumberTTF"), "m_pNumber")}))), nullptr);
    EXPECT_NE(memberAs<CCNumberTTF>("m_pNumber"), nullptr);
}

}  // namespace
