#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "TulmTestSupport.h"
#include "UIKit/UIAlertView.h"
#include "UIKit/UIImage.h"
#include "UIKit/UIKeyboard.h"
#include "UIKit/UIScreen.h"
#include "UIKit/UIScreenLayer.h"
#include "UIKit/UIViewController.h"
#include "testsupport/NativeViews.h"
#include "testsupport/TestPaths.h"

namespace tulmtest {

// The SDK over a host: a window with the host's root view controller, the demo world's platform
// service and a signed-in account whose saved password the SDK holds, driven as a person would.
class SdkViewTest : public SdkTest {
protected:
    static constexpr const char* kUser = "player01";
    static constexpr const char* kPassword = "secret12";
    // Longer than any message of the SDK shows.
    static constexpr double kMessagesRunOut = 5;

    void SetUp() override {
        SdkTest::SetUp();
        UIScreen::mainScreen()->configure(CGSizeMake(320, 480), 2);
        writeArt();
        writeContacts();
        ASSERT_TRUE(initSdk().success);
        devserver::PlatformAccount account;
        account.username = kUser;
        account.passwordDigest = devserver::PlatformService::md5(kPassword);
        account.userId = "200001";
        m_server.platform().addAccount(account);
        TulmSdkImp::sharedInstance()->addUser(kUser, kPassword);
        m_token = m_server.platform().issueAccessToken(kUser);
        m_window.makeKeyAndVisible();
        m_window.addSubview(m_root.view());
    }

    void TearDown() override {
        while (UIAlertView* alert = UIAlertView::topmostAlert()) alert->dismissWithClickedButtonIndex(0);
        // The SDK keeps its pages from one call to the next: a message still on one runs out its
        // time here, and does not cover the page when the next test opens it.
        runFor(kMessagesRunOut);
        SdkTest::TearDown();
    }

    bool shows(const std::string& text) const { return m_views.find(text) != nullptr; }
    bool tap(const std::string& text) {
        UIView* view = m_views.find(text);
        return m_views.tap(view) || (ADD_FAILURE() << m_views.lastError(), false);
    }
    bool typeInto(UITextField* field, const std::string& text) {
        return m_views.typeInto(field, text) || (ADD_FAILURE() << m_views.lastError(), false);
    }
    size_t sent(const std::string& path) { return m_server.platform().received(path).size(); }

    // The screen as the person sees it, for the record.
    void saveScreenshot(const std::string& name) {
        std::vector<std::uint8_t> rgba;
        ASSERT_TRUE(UIScreenLayer::render(640, 960, rgba));
        for (size_t i = 0; i < rgba.size(); i += 4) {
            const int a = rgba[i + 3];
            for (int c = 0; c < 3; ++c) rgba[i + c] = std::uint8_t(rgba[i + c] + (255 - a));
            rgba[i + 3] = 255;
        }
        CGImageRef image = CGImageCreateWithPixels(640, 960, rgba.data());
        const std::vector<std::uint8_t> png = UIImagePNGRepresentation(image);
        CGImageRelease(image);
        const std::string dir = TestPaths::binaryDir() + "/screenshots/sdk";
        std::filesystem::create_directories(dir);
        std::ofstream(dir + "/" + name + ".png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    }

    UIWindow m_window{CGRectMake(0, 0, 320, 480)};
    UIViewController m_root;
    testsupport::NativeViews m_views;
    std::string m_token;

private:
    // The publisher's contacts that the service page shows, beside the configuration.
    void writeContacts() {
        NSPropertyList plist =
            NSPropertyListSerialization::propertyListWithContentsOfFile(m_dir.file("bundle/tulm.plist"));
        plist.setObjectForKey("TULM_SERVICE_QQ", NSPropertyList::string("800012345"));
        plist.setObjectForKey("TULM_SERVICE_HOTLINE", NSPropertyList::string("400-800-1234"));
        plist.setObjectForKey("TULM_SERVICE_WEBSITE", NSPropertyList::string("www.example.com"));
        plist.setObjectForKey("TULM_SERVICE_DIAL", NSPropertyList::string("tel://4008001234"));
        m_dir.write("bundle/tulm.plist", NSPropertyListSerialization::dataWithPropertyList(plist));
    }

    // The SDK's artwork as the demo bundle ships it in its resource bundle, so that a page is seen
    // and pictured as a player sees it: buttons and tiles with their captions.
    void writeArt() {
        namespace fs = std::filesystem;
        const fs::path shipped = fs::path(TestPaths::demoBundle()) / "harnviksdkresources.bundle";
        const fs::path folder = fs::path(m_dir.file("bundle/harnviksdkresources.bundle"));
        fs::create_directories(folder);
        for (const fs::directory_entry& picture : fs::directory_iterator(shipped))
            fs::copy_file(picture.path(), folder / picture.path().filename(), fs::copy_options::overwrite_existing);
    }
};

}  // namespace tulmtest
