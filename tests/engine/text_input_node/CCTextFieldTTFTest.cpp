#include "text_input_node/CCTextFieldTTF.h"

#include "CCDirector.h"
#include "cocoa/CCAutoreleasePool.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "platform/ios/EAGLView.h"
#include "text_input_node/CCIMEDispatcher.h"
#include "testsupport/SceneTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Refuses whatever it is told to and notes what it was asked.
class Vetoes : public CCTextFieldDelegate {
public:
    bool onTextFieldAttachWithIME(CCTextFieldTTF*) override { return refuseAttach; }
    bool onTextFieldDetachWithIME(CCTextFieldTTF*) override { return false; }
    bool onTextFieldInsertText(CCTextFieldTTF*, const char* text, int len) override {
        inserted.push_back(std::string(text, size_t(len)));
        return refuseInsert;
    }
    bool onTextFieldDeleteBackward(CCTextFieldTTF*, const char* text, int len) override {
        deleted.push_back(std::string(text, size_t(len)));
        return refuseDelete;
    }
    bool onDraw(CCTextFieldTTF*) override { return false; }

    bool refuseAttach = false;
    bool refuseInsert = false;
    bool refuseDelete = false;
    std::vector<std::string> inserted, deleted;
};

class CCTextFieldTTFTest : public ::testing::Test {
protected:
    void SetUp() override {
        director = testsupport::directorWithLaunchView();
        ASSERT_NE(director, nullptr);
        CCPoolManager::sharedPoolManager()->push();
        field = new CCTextFieldTTF();
        ASSERT_TRUE(field->initWithPlaceHolder("name", CCSize(0, 0), kCCTextAlignmentLeft, "Helvetica", 20));
    }
    void TearDown() override {
        field->detachWithIME();
        field->release();
        CCPoolManager::purgePoolManager();
        director->end();
        director->mainLoop();
    }

    static bool keyboardShown() { return EAGLView::sharedEGLView()->isFirstResponder(); }
    static void type(const std::string& text) {
        CCIMEDispatcher::sharedDispatcher()->dispatchInsertText(text.data(), int(text.size()));
    }

    testsupport::TestApplication app;
    CCDirector* director = nullptr;
    CCTextFieldTTF* field = nullptr;
};

TEST_F(CCTextFieldTTFTest, StartsEmptyShowingThePlaceholder) {
    EXPECT_STREQ(field->getString(), "");
    EXPECT_EQ(field->getCharCount(), 0);
    EXPECT_STREQ(field->CCLabelTTF::getString(), "name");
}

TEST_F(CCTextFieldTTFTest, TypingUpToANewlineInsertsThenDetaches) {
    ASSERT_TRUE(field->attachWithIME());
    EXPECT_TRUE(keyboardShown());
    type("ab\ncd");
    EXPECT_STREQ(field->getString(), "ab");
    EXPECT_STREQ(field->CCLabelTTF::getString(), "ab");
    EXPECT_FALSE(keyboardShown());
    type("x");  // detached: nothing arrives
    EXPECT_STREQ(field->getString(), "ab");
}

TEST_F(CCTextFieldTTFTest, DelegateRefusalKeepsTheTextAndTheKeyboard) {
    Vetoes vetoes;
    vetoes.refuseInsert = true;
    field->setDelegate(&vetoes);
    ASSERT_TRUE(field->attachWithIME());
    type("ab\ncd");
    EXPECT_STREQ(field->getString(), "");
    EXPECT_EQ(vetoes.inserted, (std::vector<std::string>{"ab"}));
    EXPECT_TRUE(keyboardShown());

    vetoes.refuseAttach = true;
    field->detachWithIME();
    EXPECT_FALSE(field->attachWithIME());
    field->setDelegate(nullptr);
}

TEST_F(CCTextFieldTTFTest, DeletingBackwardRemovesWholeCharacters) {
    Vetoes vetoes;
    field->setDelegate(&vetoes);
    field->setString("a\xc3\xa9");  // a, e acute
    EXPECT_EQ(field->getCharCount(), 2);
    field->deleteBackward();
    EXPECT_EQ(vetoes.deleted, (std::vector<std::string>{"\xc3\xa9"}));
    EXPECT_STREQ(field->getString(), "a");
    EXPECT_EQ(field->getCharCount(), 1);

    vetoes.refuseDelete = true;
    field->deleteBackward();
    EXPECT_STREQ(field->getString(), "a");
    vetoes.refuseDelete = false;
    field->deleteBackward();
    EXPECT_STREQ(field->getString(), "");
    EXPECT_EQ(field->getCharCount(), 0);
    EXPECT_STREQ(field->CCLabelTTF::getString(), "name");
    field->deleteBackward();  // empty: nothing to ask about
    EXPECT_EQ(vetoes.deleted.size(), 3u);
    field->setDelegate(nullptr);
}

TEST_F(CCTextFieldTTFTest, SecureEntryShowsOneBulletPerByte) {
    field->setString("a\xc3\xa9");
    field->setSecureTextEntry(true);
    EXPECT_STREQ(field->CCLabelTTF::getString(), "\xe2\x80\xa2\xe2\x80\xa2\xe2\x80\xa2");
    EXPECT_STREQ(field->getString(), "a\xc3\xa9");
    field->setSecureTextEntry(false);
    EXPECT_STREQ(field->CCLabelTTF::getString(), "a\xc3\xa9");
}

TEST_F(CCTextFieldTTFTest, PlaceholderChangeShowsOnlyWhileEmpty) {
    field->setString("typed");
    field->setPlaceHolder("other");
    EXPECT_STREQ(field->CCLabelTTF::getString(), "typed");
    field->setString("");
    EXPECT_STREQ(field->CCLabelTTF::getString(), "other");
    EXPECT_STREQ(field->getPlaceHolder(), "other");
}

TEST_F(CCTextFieldTTFTest, PlaceholderDrawsInItsOwnColourTypedTextInTheLabels) {
    field->setPlaceHolder("MMMM");
    field->setColor(ccColor3B{0, 255, 0});
    field->setColorSpaceHolder(ccColor3B{255, 0, 0});
    field->setScale(4);
    field->setPosition(CCPoint(320, 480));

    // The brightest pixel of the frame, as red and green.
    CCScene* scene = CCScene::create();
    scene->addChild(field);
    director->runWithScene(scene);
    auto brightest = [this]() {
        director->mainLoop();
        const PresentedFrame& frame = EAGLView::sharedEGLView()->context()->lastPresentedFrame();
        int red = 0, green = 0;
        for (int y = 380; y < 580; y += 2) {
            for (int x = 120; x < 520; x += 2) {
                std::uint32_t p = frame.pixel(x, y);
                red = std::max(red, int(p >> 24));
                green = std::max(green, int((p >> 16) & 0xFF));
            }
        }
        return std::make_pair(red, green);
    };
    std::pair<int, int> placeholder = brightest();
    EXPECT_GT(placeholder.first, 200);
    EXPECT_LT(placeholder.second, 30);
    EXPECT_EQ(field->getColor().g, 255);  // the label's own colour is back

    field->setString("MMMM");
    std::pair<int, int> typed = brightest();
    EXPECT_LT(typed.first, 30);
    EXPECT_GT(typed.second, 200);
}

}  // namespace
