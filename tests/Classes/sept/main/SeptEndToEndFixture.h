#pragma once

#include <gtest/gtest.h>

#include "GUI/CCEditBox/CCEditBox.h"
#include "LoadingPage.h"
#include "SceneManager.h"
#include "SeptBaseDialog.h"
#include "SeptDataManager.h"
#include "SeptListDataManager.h"
#include "SimpleAudioEngine.h"
#include "UIKit/UIAlertView.h"
#include "UIKit/UIKeyboard.h"
#include "UIKit/UIResponder.h"
#include "UIKit/UITextField.h"
#include "brel.pb.h"
#include "devserver/World.h"
#include "label_nodes/CCLabelTTF.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "menu_nodes/CCMenu.h"
#include "menu_nodes/CCMenuItem.h"
#include "menu_nodes/CCMenuItemImage.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "testsupport/DevServerFixture.h"
#include "testsupport/HomePageRoad.h"
#include "testsupport/TempDirectory.h"
#include "testsupport/UIDriver.h"
#include "tools/CCTableViewExt.h"
#include "tools/CCTableViewItem.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace septtest {

using engine::CCMenuItem;
using engine::CCNode;
using testsupport::UIDriver;

inline const int kClanLevel = 40;

// Depth first, the first node below the root that matches.
inline CCNode* findBelow(CCNode* root, const std::function<bool(CCNode*)>& match) {
    if (!root) return nullptr;
    if (match(root)) return root;
    if (!root->getChildren()) return nullptr;
    for (unsigned i = 0; i < root->getChildren()->count(); ++i)
        if (CCNode* found = findBelow(static_cast<CCNode*>(root->getChildren()->objectAtIndex(i)), match)) return found;
    return nullptr;
}

inline engine::extension::CCEditBox* editBoxIn(CCNode* area) {
    return dynamic_cast<engine::extension::CCEditBox*>(
        findBelow(area, [](CCNode* node) { return dynamic_cast<engine::extension::CCEditBox*>(node) != nullptr; }));
}

// Clan pages reached as a player reaches them: the demo world, the client and the UI driver, with
// the steps the clan tests take (the clan button, a clan dialog's buttons, typing into its boxes).
class SeptEndToEndFixture : public ::testing::Test {
protected:
    // The demo player at the clan's level; without a clan when clanless; an ordinary member of the
    // demo clan when demoted.
    void enterHome(bool clanless, bool demoted = false) {
        ASSERT_TRUE(world.start()) << world.error();
        {
            std::lock_guard<std::recursive_mutex> lock(world.world().mutex());
            world.world().state<brel::S2C_GetRole>().mutable_role()->set_level(kClanLevel);
            if (clanless) world.world().state<brel::S2C_Sept>().mutable_sm()->set_id(0);
            if (demoted) {
                world.world().state<brel::S2C_Sept>().mutable_sm()->set_position(0);
                for (auto& member : *world.world().state<brel::S2C_GetSeptMemberList>().mutable_sm())
                    if (member.name() == "Aldric") member.set_position(0);
            }
            prepareWorld();
        }
        ASSERT_TRUE(testsupport::startAtHomePage(driver, world.clientOptions(home.file("home")))) << driver.lastError();
    }
    // A test that changes more of the world before the client logs in overrides this.
    virtual void prepareWorld() {}
    void TearDown() override {
        driver.stop();
        world.stop();
        audio::SimpleAudioEngine::end();
    }

    std::string scene() { return SceneManager::getInstance()->getCurrentSceneName(); }
    std::string label(const char* member) { return UIDriver::labelText(driver.findByMember(member)); }
    size_t count(uint32_t command) {
        std::lock_guard<std::recursive_mutex> lock(world.world().mutex());
        size_t n = 0;
        for (const devserver::Frame& frame : world.server().game().received()) n += frame.command == command;
        return n;
    }
    // The last request of that command the world received, parsed; the default one when none came.
    template <class Request>
    Request lastRequest(uint32_t command) {
        std::lock_guard<std::recursive_mutex> lock(world.world().mutex());
        Request request;
        for (const devserver::Frame& frame : world.server().game().received())
            if (frame.command == command) request.ParseFromString(frame.body);
        return request;
    }
    bool awaitRequest(uint32_t command, size_t times = 1) {
        return driver.stepUntil([&] { return count(command) >= times; }, "request " + std::to_string(command));
    }
    bool awaitScene(const std::string& name) {
        return driver.stepUntil([&] { return scene() == name; }, "the scene " + name, 1200);
    }
    bool awaitText(const std::string& text) {
        return driver.stepUntil([&] { return driver.findByText(text) != nullptr; }, "the text \"" + text + "\"");
    }
    // A button of the page or dialog on top, clicked once it shows and the waiting page, which
    // swallows every touch, is gone, as a player waits for them.
    bool press(const char* member) {
        CCNode* node = nullptr;
        auto ready = [&] {
            LoadingPage* loading = LoadingPage::getInstance();
            return (node = driver.findByMember(member)) != nullptr && UIDriver::isShown(node) &&
                   !(loading && loading->getParent());
        };
        if (!driver.stepUntil(ready, member)) return false;
        return driver.tap(node) && driver.step(2);
    }
    bool shoot(const std::string& name) {
        const std::string shot = home.file("shots/" + name + ".png");
        return driver.saveFrame(shot) && std::filesystem::exists(shot);
    }
    // The home page's clan button in its function strip: the item showing the clan icon.
    bool pressClanButton() {
        engine::CCSpriteFrame* icon =
            engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("homepage_icon_btn_sept.png");
        CCNode* button = nullptr;
        auto find = [&] {
            button = findBelow(driver.runningScene(), [&](CCNode* node) {
                auto* item = dynamic_cast<engine::CCMenuItemImage*>(node);
                auto* image = item ? dynamic_cast<engine::CCSprite*>(item->getNormalImage()) : nullptr;
                return image && icon && image->isFrameDisplayed(icon);
            });
            return button != nullptr;
        };
        return driver.stepUntil(find, "the clan button") && driver.tap(button);
    }
    // The clan dialog on top, or null.
    // The first node of this class in the running scene; null when none shows.
    template <class Node>
    Node* showing() {
        return dynamic_cast<Node*>(
            findBelow(driver.runningScene(), [](CCNode* node) { return dynamic_cast<Node*>(node) != nullptr; }));
    }
    SeptBaseDialog* topDialog() {
        std::vector<SeptBaseDialog*> dialogs;
        findBelow(driver.runningScene(), [&](CCNode* node) {
            if (auto* dialog = dynamic_cast<SeptBaseDialog*>(node)) dialogs.push_back(dialog);
            return false;
        });
        return dialogs.empty() ? nullptr : dialogs.back();
    }
    // The n-th button of the clan dialog on top, in layout order (the first is the close button).
    CCMenuItem* topDialogButton(int n) {
        int seen = 0;
        return dynamic_cast<CCMenuItem*>(
            findBelow(topDialog(), [&](CCNode* node) { return dynamic_cast<CCMenuItem*>(node) && seen++ == n; }));
    }
    bool closeTopDialog() {
        SeptBaseDialog* top = topDialog();
        if (!top) return false;
        top->retain();
        const bool closed = driver.tap(topDialogButton(0)) && driver.step(2) && !top->getParent();
        top->release();
        return closed;
    }
    // Types into the clan dialog's box in the area: a tap opens the keyboard, Done ends the editing.
    bool typeInto(const char* area, const std::string& text) {
        engine::extension::CCEditBox* box = editBoxIn(driver.findByMember(area));
        if (!box || !driver.tap(box)) return false;
        for (int i = 0; i < 80; ++i) UIKeyboard::shared().typeBackspace();
        driver.type(text);
        auto* field = dynamic_cast<UITextField*>(UIResponder::firstResponder());
        if (!field) return false;
        field->pressReturn();
        return driver.step(4);
    }

    testsupport::DevServerFixture world;
    TempDirectory home;
    UIDriver driver;
};

}  // namespace septtest
