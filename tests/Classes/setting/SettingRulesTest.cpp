// The settings rules as tables: which button a settings row shows for its type, its id and the
// switches, and which tip a new role name gets, the checks in their order.
#include "BlackWords.h"
#include "BugFeedbackDialog.h"
#include "ChangeNameDialog.h"
#include "Foundation/NSPathUtilities.h"
#include "SettingListCell.h"
#include "platform/ios/CCUserDefault.h"
#include "testsupport/DemoBundle.h"
#include "testsupport/TempDirectory.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::CCUserDefault;

class SettingRulesTest : public ::testing::Test {
protected:
    void SetUp() override { NSSetHomeDirectory(home.path()); }
    void TearDown() override { CCUserDefault::purgeSharedUserDefault(); }
    static void setSwitches(bool music, bool fx) {
        CCUserDefault::sharedUserDefault()->setBoolForKey("isEnableMusic", music);
        CCUserDefault::sharedUserDefault()->setBoolForKey("isEnableFx", fx);
    }
    static std::string shown(int buttonType, int rowId) {
        const char* name = SettingListCell::buttonFor(buttonType, rowId);
        return name ? name : "none";
    }

    TempDirectory home;
};

TEST_F(SettingRulesTest, ARowShowsTheButtonOfItsTypeAndASwitchRowItsSwitchesState) {
    EXPECT_EQ("m_pCloseBtn", shown(2, 1003)) << "first launch: music on";
    EXPECT_EQ("m_pCloseBtn", shown(2, 1004)) << "first launch: effects on";
    EXPECT_EQ("m_pBindBBSBtn", shown(1, 1002)) << "first launch: no forum binding";

    const struct {
        int buttonType, rowId;
        bool music, fx;
        const char* button;
    } cases[] = {
        {2, 1003, false, true, "m_pOpenBtn"},    {2, 1003, true, false, "m_pCloseBtn"},
        {2, 1004, false, true, "m_pCloseBtn"},   {2, 1004, true, false, "m_pOpenBtn"},
        {2, 7, true, false, "m_pOpenBtn"},       {3, 1003, true, true, "m_pWatchBtn"},
        {4, 1006, true, true, "m_pFeedbackBtn"}, {5, 1007, true, true, "m_pExchangeBtn"},
        {6, 1005, true, true, "m_pEnterBtn"},    {0, 1001, true, true, "none"},
        {7, 1001, true, true, "none"},
    };
    for (const auto& c : cases) {
        setSwitches(c.music, c.fx);
        EXPECT_EQ(c.button, shown(c.buttonType, c.rowId))
            << "type " << c.buttonType << " row " << c.rowId << " music " << c.music << " fx " << c.fx;
    }
    CCUserDefault::sharedUserDefault()->setBoolForKey("isBindBBS", true);
    EXPECT_EQ("m_pUnbindBBSBtn", shown(1, 1002));
}

TEST_F(SettingRulesTest, ANewNameIsCheckedForEmptinessThenLengthThenForbiddenWords) {
    useDemoBundle();
    loadBlackWords("zconfig/blackwords.txt");
    const std::string six = "\xe5\xb0\x8f\xe6\x98\x8e\xe5\xb0\x8f\xe6\x98\x8e\xe5\xb0\x8f\xe6\x98\x8e";
    const struct {
        std::string name;
        unsigned tip;
    } cases[] = {
        {"", 43101},  {"Arthur", 0},     {six, 0},           {six + "x", 43102}, {"Lancelot", 43102},
        {" a b ", 0}, {"cheat1", 43078}, {"cheats!", 43102}, {"%s<b>", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(c.tip, ChangeNameDialog::refusalOf(c.name.c_str())) << c.name;
}

TEST(BugFeedbackContactTest, ThePackageSourceAndTheForumEditionChooseTheContactLines) {
    const std::string other = "org.cardclient.demo";
    const struct {
        int source;
        std::string bundle;
        bool replaced;
        unsigned qq, phone;
    } cases[] = {
        {3, other, true, 0, 99946},
        {1, other, true, 0, 99947},
        {2, other, true, 0, 99947},
        {0, other, false, 7, 7},
        {4, other, false, 7, 7},
        {0, BugFeedbackDialog::forumEdition(), true, 99949, 0},
        {3, BugFeedbackDialog::forumEdition(), true, 99949, 0},
    };
    for (const auto& c : cases) {
        unsigned qq = 7, phone = 7;
        EXPECT_EQ(c.replaced, BugFeedbackDialog::contactTexts(c.source, c.bundle, qq, phone))
            << c.source << " " << c.bundle;
        EXPECT_EQ(c.qq, qq) << c.source << " " << c.bundle;
        EXPECT_EQ(c.phone, phone) << c.source << " " << c.bundle;
    }
}

}  // namespace
