#include <gtest/gtest.h>

#include <string>

#include "CCDirector.h"
#include "CCScheduler.h"
#include "ConfirmDialog.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "testsupport/DemoSceneTest.h"
#include "tools/CCBOwner.h"

using namespace engine;

namespace {

// The page under the dialog: counts the callbacks and keeps the last sender.
class Answers : public CCObject {
public:
    void onLeft(CCObject* sender) { record("left", sender); }
    void onRight(CCObject* sender) { record("right", sender); }
    void onClose(CCObject* sender) { record("close", sender); }
    std::string calls;
    CCObject* lastSender = nullptr;

private:
    void record(const char* name, CCObject* sender) {
        calls += calls.empty() ? name : std::string(",") + name;
        lastSender = sender;
    }
};

class ConfirmDialogTest : public testsupport::DemoSceneTest {
protected:
    ConfirmDialog* open(int mode, const char* title = nullptr, const char* left = nullptr) {
        return ConfirmDialog::show(mode, "Leave the clan?", &answers, menu_selector(Answers::onLeft),
                                   menu_selector(Answers::onRight), title, left, nullptr);
    }
    static CCNode* member(ConfirmDialog* dialog, const char* name) { return dialog->boundMember(name); }
    static std::string text(ConfirmDialog* dialog, const char* name) {
        CCLabelTTF* label = dynamic_cast<CCLabelTTF*>(member(dialog, name));
        return label ? label->getString() : "<none>";
    }
    static void press(ConfirmDialog* dialog, const char* name) {
        CCMenuItem* item = dynamic_cast<CCMenuItem*>(member(dialog, name));
        ASSERT_NE(item, nullptr) << name;
        item->activate();
    }
    void settle() { director->getScheduler()->update(0.5f); }

    Answers answers;
};

TEST_F(ConfirmDialogTest, ModesArrangeTheButtons) {
    const struct {
        int mode;
        bool left, right;
    } cases[] = {{0, true, false}, {1, true, true}, {2, false, true}, {7, true, true}};
    for (const auto& c : cases) {
        ConfirmDialog* dialog = open(c.mode);
        ASSERT_NE(dialog, nullptr);
        settle();
        EXPECT_EQ(dialog->getParent(), scene);
        EXPECT_EQ(member(dialog, "m_pLeftBtn")->isVisible(), c.left) << c.mode;
        EXPECT_EQ(member(dialog, "m_pRightBtn")->isVisible(), c.right) << c.mode;
        EXPECT_EQ(text(dialog, "m_pMessage"), "Leave the clan?");
        dialog->removeFromParentAndCleanup(true);
    }
}

TEST_F(ConfirmDialogTest, TitleTextOrTheLayoutsPicture) {
    const struct {
        const char* title;
        bool text;
    } cases[] = {{nullptr, false}, {"", false}, {"Clan", true}};
    for (const auto& c : cases) {
        ConfirmDialog* dialog = open(1, c.title);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(member(dialog, "m_pTitle")->isVisible(), c.text);
        EXPECT_EQ(member(dialog, "m_pTitleSprite")->isVisible(), !c.text);
        if (c.text) {
            EXPECT_EQ(text(dialog, "m_pTitle"), c.title);
        }
        dialog->removeFromParentAndCleanup(true);
    }
}

TEST_F(ConfirmDialogTest, ButtonTextReplacesTheButtonPicture) {
    ConfirmDialog* plain = open(1, nullptr, "");
    EXPECT_FALSE(member(plain, "m_pLeftBtnText")->isVisible());
    EXPECT_TRUE(member(plain, "m_pLeftBtnSprite")->isVisible());
    plain->removeFromParentAndCleanup(true);

    ConfirmDialog* worded = open(1, nullptr, "Leave");
    EXPECT_TRUE(member(worded, "m_pLeftBtnText")->isVisible());
    EXPECT_EQ(text(worded, "m_pLeftBtnText"), "Leave");
    EXPECT_FALSE(member(worded, "m_pLeftBtnSprite")->isVisible());
}

TEST_F(ConfirmDialogTest, EachButtonCallsItsCallbackAndCloses) {
    const struct {
        const char* button;
        const char* calls;
    } cases[] = {{"m_pLeftBtn", "left"}, {"m_pRightBtn", "right"}, {"m_pCloseBtn", ""}};
    for (const auto& c : cases) {
        answers.calls.clear();
        ConfirmDialog* dialog = open(1);
        CCObject* button = member(dialog, c.button);
        press(dialog, c.button);
        EXPECT_EQ(answers.calls, c.calls) << c.button;
        if (*c.calls) {
            EXPECT_EQ(answers.lastSender, button);
        }
        EXPECT_EQ(scene->getChildrenCount(), 0u) << c.button << " closes the dialog";
    }
}

TEST_F(ConfirmDialogTest, CloseCallbackAndUserObjectReachTheTarget) {
    ConfirmDialog* dialog = open(1);
    dialog->setCloseCallback(menu_selector(Answers::onClose));
    CCObject* tag = new CCObject();
    dialog->setLeftBtnUserObject(tag);
    EXPECT_EQ(member(dialog, "m_pLeftBtn")->getUserObject(), tag);
    press(dialog, "m_pCloseBtn");
    EXPECT_EQ(answers.calls, "close");
    tag->release();
}

// The page that asked may be taken down before the answer (the activity hub rebuilds its pages):
// the dialog holds it until it closes, so the answer still reaches it, and then lets it go.
TEST_F(ConfirmDialogTest, TheTargetIsHeldUntilTheDialogCloses) {
    struct Page : CCObject {
        std::string* calls;
        bool* gone;
        Page(std::string* record, bool* flag) : calls(record), gone(flag) {}
        ~Page() override { *gone = true; }
        void onLeft(CCObject*) { *calls += "left"; }
    };
    const struct {
        const char* button;
        const char* calls;
    } cases[] = {{"m_pLeftBtn", "left"}, {"m_pCloseBtn", ""}};
    for (const auto& c : cases) {
        std::string calls;
        bool gone = false;
        Page* page = new Page(&calls, &gone);
        ConfirmDialog* dialog = ConfirmDialog::show(1, "?", page, menu_selector(Page::onLeft), nullptr);
        ASSERT_NE(dialog, nullptr);
        page->release();  // the page's own owner lets it go while the question is up
        EXPECT_FALSE(gone) << c.button;
        press(dialog, c.button);
        EXPECT_EQ(calls, c.calls) << c.button;
        EXPECT_TRUE(gone) << c.button << ": let go once the dialog closed";
        EXPECT_EQ(scene->getChildrenCount(), 0u) << c.button;
    }
}

TEST_F(ConfirmDialogTest, NullTargetClosesWithoutCalling) {
    ConfirmDialog* dialog = ConfirmDialog::show(1, "?", nullptr, menu_selector(Answers::onLeft), nullptr);
    ASSERT_NE(dialog, nullptr);
    press(dialog, "m_pLeftBtn");
    EXPECT_EQ(answers.calls, "");
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ConfirmDialogTest, SpriteFramesReplaceOnlyWhenTheCacheHasThem) {
    ConfirmDialog* dialog = open(1, "Clan", "Leave");
    dialog->setTitleSpriteFrame("no_such_frame.png");
    dialog->setLeftBtnSpriteFrame(nullptr);
    EXPECT_TRUE(member(dialog, "m_pTitle")->isVisible());
    EXPECT_TRUE(member(dialog, "m_pLeftBtnText")->isVisible());
    dialog->setTitleSpriteFrame("btn_ok.png");
    dialog->setLeftBtnSpriteFrame("btn_cancel.png");
    EXPECT_FALSE(member(dialog, "m_pTitle")->isVisible());
    EXPECT_TRUE(member(dialog, "m_pTitleSprite")->isVisible());
    EXPECT_FALSE(member(dialog, "m_pLeftBtnText")->isVisible());
    EXPECT_TRUE(member(dialog, "m_pLeftBtnSprite")->isVisible());
}

TEST_F(ConfirmDialogTest, MissingLayoutShowsNothing) {
    EXPECT_EQ(ConfirmDialog::showWithCCBI(1, "ui_ccb/no_such_dialog.ccbi", "?", &answers, nullptr, nullptr), nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

}  // namespace
