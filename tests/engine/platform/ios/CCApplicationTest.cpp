#include "platform/ios/CCApplication.h"

#include "Foundation/NSPathUtilities.h"
#include "Foundation/NSUserDefaults.h"
#include "UIKit/UIAlertView.h"
#include "UIKit/UIDevice.h"
#include "platform/CCCommon.h"
#include "support/ccUtils.h"

#include "testsupport/TempDirectory.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class TestApplication : public CCApplication {
public:
    explicit TestApplication(bool ready) : ready_(ready) {}
    bool applicationDidFinishLaunching() override {
        ++launches;
        return ready_;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
    int launches = 0;

private:
    bool ready_;
};

TEST(CCApplication, RunLetsTheGameSetUpOnceAndReturnsZero) {
    for (bool ready : {true, false}) {
        TestApplication app(ready);
        EXPECT_EQ(CCApplication::sharedApplication(), &app);
        EXPECT_EQ(app.run(), 0);
        EXPECT_EQ(app.launches, 1);
    }
}

TEST(CCApplication, LanguageFromTheFirstPreferredLanguage) {
    TempDirectory home;
    NSSetHomeDirectory(home.path());
    NSUserDefaults::resetStandardUserDefaults();
    TestApplication app(true);
    const struct {
        const char* first;
        ccLanguageType language;
    } cases[] = {
        {"zh-Hans", kLanguageChinese},  {"zh-Hant-TW", kLanguageChinese}, {"sv", kLanguageEnglish},
        {"en-GB", kLanguageEnglish},    {"fr", kLanguageFrench},          {"it", kLanguageItalian},
        {"de-AT", kLanguageGerman},     {"es", kLanguageSpanish},         {"ru", kLanguageRussian},
        {"ko", kLanguageKorean},        {"ja", kLanguageJapanese},        {"hu", kLanguageHungarian},
        {"pt-BR", kLanguagePortuguese}, {"ar", kLanguageArabic},          {"", kLanguageEnglish},
    };
    for (const auto& c : cases) {
        NSPropertyList languages = NSPropertyList::array();
        languages.append(NSPropertyList::string(c.first));
        languages.append(NSPropertyList::string("fr"));
        NSUserDefaults::standardUserDefaults().setObject(languages, "AppleLanguages");
        EXPECT_EQ(app.getCurrentLanguage(), c.language) << c.first;
    }
    NSUserDefaults::standardUserDefaults().setObject(NSPropertyList::array(), "AppleLanguages");
    EXPECT_EQ(app.getCurrentLanguage(), kLanguageEnglish);
    NSUserDefaults::resetStandardUserDefaults();
}

TEST(CCApplication, TargetPlatformFollowsTheDeviceIdiom) {
    TestApplication app(true);
    EXPECT_EQ(app.getTargetPlatform(), kTargetIphone);
    UIDevice::currentDevice().setUserInterfaceIdiom(UIUserInterfaceIdiomPad);
    EXPECT_EQ(app.getTargetPlatform(), kTargetIpad);
    UIDevice::currentDevice().setUserInterfaceIdiom(UIUserInterfaceIdiomPhone);
    EXPECT_EQ(app.getTargetPlatform(), kTargetIphone);
}

TEST(CCMessageBox, ShowsAnAlertWithOneOkButton) {
    CCMessageBox("Network lost", nullptr);
    CCMessageBox(nullptr, "Title");
    const auto& alerts = UIAlertView::visibleAlerts();
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_EQ(alerts[0]->title(), "");
    EXPECT_EQ(alerts[0]->message(), "Network lost");
    EXPECT_EQ(alerts[0]->buttonTitles(), std::vector<std::string>{"OK"});
    EXPECT_EQ(alerts[0]->delegate(), nullptr);
    EXPECT_EQ(alerts[1]->title(), "Title");
    EXPECT_EQ(alerts[1]->message(), "");
    while (!alerts.empty()) alerts.front()->dismissWithClickedButtonIndex(0);
}

TEST(ccNextPOT, SmallestPowerOfTwoNotBelow) {
    const unsigned int cases[][2] = {{0, 0},          {1, 1},       {2, 2},
                                     {3, 4},          {5, 8},       {64, 64},
                                     {1024, 1024},    {1025, 2048}, {0x80000000u, 0x80000000u},
                                     {0x80000001u, 0}};
    for (const auto& c : cases) EXPECT_EQ(ccNextPOT(c[0]), c[1]) << c[0];
}

}  // namespace
