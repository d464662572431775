// The settings page's last row, of a kind past the gift code, is the community's: without a platform
// community it says so. The share dialog, which the level-up page opens where the platform offers
// sharing (no platform of this build does, so no player's road leads to it): the pictures' list
// comes from the demo world's web endpoint, each picture is downloaded once into the writable folder
// and the first is shown; within the hour a new opening asks nothing and shows it at once.
#include <gtest/gtest.h>

#include "LoadingPage.h"
#include "SettingListCell.h"
#include "SettingPage.h"
#include "SocialShareDialog.h"
#include "SocialShareModel.h"
#include "cocoa/CCString.h"
#include "sprite_nodes/CCSprite.h"
#include "testsupport/FunctionStrip.h"
#include "testsupport/HomePageTest.h"
#include "tools/CCBOwner.h"
#include "tools/CCTableViewExt.h"

#include <filesystem>
#include <string>

namespace {

using namespace engine;

const int kSetupIconTag = 9;
const unsigned kCommunityRow = 7;
const char* const kListPath = "/images/share/getimages.php";

class ShareEndToEndTest : public testsupport::HomePageTest {
protected:
    SettingListCell* communityRow() {
        if (!testsupport::tapFunctionIcon(driver, kSetupIconTag)) return nullptr;
        if (!driver.stepUntil([&] { return mainLayer<SettingPage>() != nullptr; }, "the settings page")) return nullptr;
        SettingPage* page = mainLayer<SettingPage>();
        if (!driver.stepUntil([&] { return page->getTableView()->cellAtIndex(0) != nullptr; }, "the rows"))
            return nullptr;
        CCTableViewExt::scrollToCell(page->getTableView(), kCommunityRow);
        driver.step(20);
        return dynamic_cast<SettingListCell*>(page->getTableView()->cellAtIndex(kCommunityRow));
    }
    // The dialog opened as the level-up page's share button opens it.
    SocialShareDialog* openShare() {
        SocialShareDialog::open();
        if (!driver.stepUntil([&] { return findNode<SocialShareDialog>() != nullptr; }, "the share dialog"))
            return nullptr;
        return findNode<SocialShareDialog>();
    }
    CCSprite* picture(SocialShareDialog* dialog) {
        return dynamic_cast<CCSprite*>(driver.findByMemberUnder(dialog, "m_pShareImg"));
    }
};

TEST_F(ShareEndToEndTest, TheCommunityRowSaysItIsNotAvailableAndOpensNoShareDialog) {
    SettingListCell* row = communityRow();
    ASSERT_TRUE(row) << driver.lastError();
    CCNode* enter = driver.findByMemberUnder(row, "m_pEnterBtn");
    ASSERT_TRUE(driver.tap(enter)) << driver.lastError();
    EXPECT_TRUE(
        driver.stepUntil([&] { return driver.findByText("Not available in this edition") != nullptr; }, "the tip"))
        << driver.lastError();
    EXPECT_EQ(findNode<SocialShareDialog>(), nullptr);
    EXPECT_EQ(0, world.server().web().hits(kListPath));
}

TEST_F(ShareEndToEndTest, ThePicturesAreFetchedOnceAndTheFirstIsShown) {
    SocialShareDialog* dialog = openShare();
    ASSERT_TRUE(dialog) << driver.lastError();
    EXPECT_TRUE(LoadingPage::getInstance()->isShown());
    ASSERT_TRUE(driver.stepUntil([&] { return SocialShareModel::getInstance()->getLocalImageCount() == 2; },
                                 "both pictures on the device", 1200))
        << driver.lastError();
    ASSERT_TRUE(driver.step(5));
    EXPECT_FALSE(LoadingPage::getInstance()->isShown());
    EXPECT_EQ(1, world.server().web().hits(kListPath));
    SocialShareModel* model = SocialShareModel::getInstance();
    ASSERT_EQ(2u, model->getImageUrlCount());
    const std::string first = model->getImageUrl(0)->getCString();
    EXPECT_EQ(world.server().baseUrl() + "/images/share/files/share_castle.png", first);
    for (unsigned i = 0; i < 2; ++i)
        EXPECT_TRUE(std::filesystem::exists(model->getLocalImagePath(i)->getCString())) << i;
    EXPECT_EQ(first + ";" + model->getImageUrl(1)->getCString(), SocialShareDialog::sharedPictureList());
    ASSERT_TRUE(picture(dialog));
    EXPECT_TRUE(picture(dialog)->isVisible());
    EXPECT_GT(driver.presentedPixelsOver(picture(dialog), 0x3070c0, 8), 0) << "the first picture is drawn";
    shoot("share_dialog.png");

    // Sharing is not offered by this build's platform: the buttons hand nothing on and the dialog stays.
    ASSERT_TRUE(driver.tap(dynamic_cast<CCNode*>(dialog->getCCBOwner()->getMemberVariable("m_pShareBtnA"))))
        << driver.lastError();
    EXPECT_EQ(dialog, findNode<SocialShareDialog>());
    ASSERT_TRUE(driver.tap(dynamic_cast<CCNode*>(dialog->getCCBOwner()->getMemberVariable("m_pCloseBtn"))))
        << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return findNode<SocialShareDialog>() == nullptr; }, "the dialog closed"))
        << driver.lastError();

    // Within the hour: no request, the stored picture at once.
    dialog = openShare();
    ASSERT_TRUE(dialog) << driver.lastError();
    EXPECT_FALSE(LoadingPage::getInstance()->isShown());
    EXPECT_TRUE(picture(dialog)->isVisible());
    ASSERT_TRUE(driver.step(10));
    EXPECT_EQ(1, world.server().web().hits(kListPath));
}

}  // namespace
