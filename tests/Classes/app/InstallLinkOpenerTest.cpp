// The version check's install link: opened only for an https link to a host of the package
// configuration, and only once the player pressed the confirmation's button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InstallLinkOpener.h"
#include "OSAlertManager.h"
#include "PackageConfig.h"
#include "UIKit/UIAlertView.h"
#include "UIKit/UIApplication.h"

namespace {

class InstallLinkOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        PackageConfig::getInstance()->setSettings(PackageConfig::settingsForBase("https://packages.example.com"));
    }
    void TearDown() override {
        while (!UIAlertView::visibleAlerts().empty())
            UIAlertView::visibleAlerts().front()->dismissWithClickedButtonIndex(0);
        OSAlertManager::getInstance()->clear();
    }
    static const std::vector<std::string>& opened() { return UIApplication::sharedApplication().openedURLs(); }
};

TEST_F(InstallLinkOpenerTest, AnAllowedLinkOpensAfterTheConfirmation) {
    const std::string manifest = "https://packages.example.com/app/cardclient.plist";
    ASSERT_TRUE(InstallLinkOpener::open(manifest));
    ASSERT_EQ(UIAlertView::visibleAlerts().size(), 1u);
    EXPECT_TRUE(opened().empty()) << "nothing opens before the player answered";
    UIAlertView::visibleAlerts().front()->dismissWithClickedButtonIndex(0);
    EXPECT_EQ(opened(), std::vector<std::string>{"itms-services://?action=download-manifest&url=" + manifest});
}

TEST_F(InstallLinkOpenerTest, ARefusedLinkShowsNothingAndOpensNothing) {
    for (const char* link : {"http://packages.example.com/app.plist", "https://evil.example.net/app.plist", ""}) {
        EXPECT_FALSE(InstallLinkOpener::open(link)) << link;
        EXPECT_TRUE(UIAlertView::visibleAlerts().empty()) << link;
    }
    EXPECT_TRUE(opened().empty());
}

}  // namespace
