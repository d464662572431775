#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "TulmTestSupport.h"
#include "UIColorFlat.h"
#include "UIImageFlat.h"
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

    // Flat stand-ins for the SDK's artwork in its resource bundle.
    void writeArt() {
        const std::pair<const char*, const char*> art[] = {
            {"harnvik_login_bg.png", "ECF0F1"},
            {"harnvik_Dravo_logo.png", "E67E22"},
            {"backbtn_port.png", "3498DB"},
            {"telephone.png", "2ECC71"},
            {"home_phone.png", "9B59B6"},
            {"qq.png", "1ABC9C"},
            {"back.png", "FFFFFF"},
            {"harnvik_company_logo.png", "E74C3C"},
            {"harnvik_float_background.png", "34495E"},
            {"icon_ser.png", "F1C40F"},
            {"icon_ac.png", "2ECC71"},
            {"icon_meun_ser.png", "3498DB"},
            {"icon_meun_ac.png", "3498DB"},
            {"ac_menu_change.png", "FFFFFF"},
            {"ac_menu_bang.png", "FFFFFF"},
            {"ac_down.png", "FFFFFF"},
            {"icon_call_phone_default.png", "27AE60"},
            {"icon_meun_bangding.png", "0098FE"},
            {"icon_meun_change_pw.png", "0098FE"},
        };
        for (const auto& [name, colour] : art) {
            std::shared_ptr<UIImage> image =
                UIImageFlat::imageWithColor(UIColorFlat::colorFromHexCode(colour), 4, CGSizeMake(40, 40));
            const std::vector<std::uint8_t> png = UIImagePNGRepresentation(image->CGImage());
            m_dir.write(std::string("bundle/harnviksdkresources.bundle/") + name, std::string(png.begin(), png.end()));
        }
    }
};

}  // namespace tulmtest
