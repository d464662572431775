#include <gtest/gtest.h>

#include <filesystem>

#include "CCDirector.h"
#include "CCScheduler.h"
#include "cocoa/CCSet.h"
#include "cocoa/CCArray.h"
#include "DataManager.h"
#include "GLES/PresentedFrame.h"
#include "platform/ios/EAGLView.h"
#include "ExpandBagDialog.h"
#include "MessageTips.h"
#include "brel.pb.h"
#include "testsupport/RecordingCommonUi.h"
#include "label_nodes/CCLabelTTF.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "menu_nodes/CCMenuItem.h"
#include "testsupport/CountingConnection.h"
#include "testsupport/DemoSceneTest.h"
#include "testsupport/TestPaths.h"
#include "tools/CCBOwner.h"
#include "touch_dispatcher/CCTouch.h"
#include "touch_dispatcher/CCTouchDispatcher.h"

namespace {

using namespace engine;

const int kTipTag = 10000;

// The common UI answering a full bag as the app's does.
class BagExpandingUi : public testsupport::RecordingCommonUi {
public:
    bool offerBagExpansion() override { return ExpandBagDialog::offerWhenFull(); }
};

class MessageTipsTest : public testsupport::DemoSceneTest {
protected:
    void SetUp() override {
        DemoSceneTest::SetUp();
        if (HasFatalFailure()) return;
        DataManager::getInstance()->getRoleInfo().max_card_size = 300;
        DataManager::getInstance()->getRoleInfo().gold = 500;
    }
    void TearDown() override {
        DataManager::destroyInstance();
        DemoSceneTest::TearDown();
    }
    void step(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 30) director->getScheduler()->update(1.0f / 30);
    }
    CCNode* tip() const { return scene->getChildByTag(kTipTag); }
    std::string tipText() const {
        CCLabelTTF* label = tip() ? dynamic_cast<CCLabelTTF*>(tip()->getChildByTag(1)) : nullptr;
        return label ? label->getString() : "<no tip>";
    }
    std::vector<CCNode*> children() const {
        std::vector<CCNode*> nodes;
        CCArray* array = scene->getChildren();
        for (unsigned i = 0; array && i < array->count(); ++i)
            nodes.push_back(static_cast<CCNode*>(array->objectAtIndex(i)));
        return nodes;
    }
    ExpandBagDialog* openDialog() const {
        for (CCNode* child : children()) {
            if (auto* dialog = dynamic_cast<ExpandBagDialog*>(child)) return dialog;
        }
        return nullptr;
    }
    void tapMember(ExpandBagDialog* dialog, const char* member) {
        CCNode* item = dynamic_cast<CCNode*>(dialog->getCCBOwner()->getMemberVariable(member));
        ASSERT_NE(item, nullptr) << member;
        const CCPoint centre =
            item->convertToWorldSpace(CCPoint(item->getContentSize().width / 2, item->getContentSize().height / 2));
        CCTouch* touch = new CCTouch();
        touch->setTouchInfo(1, centre.x, 960 - centre.y);
        CCSet touches;
        touches.addObject(touch);
        director->getTouchDispatcher()->touches(&touches, nullptr, CCTOUCHBEGAN);
        director->getTouchDispatcher()->touches(&touches, nullptr, CCTOUCHENDED);
        touch->release();
    }

    BagExpandingUi ui;
};

TEST_F(MessageTipsTest, TipRisesStaysAndGoesAfterTwoAndAHalfSeconds) {
    showMessageTips("Hello there");
    ASSERT_NE(tip(), nullptr);
    EXPECT_EQ(tip()->getZOrder(), 103);
    EXPECT_EQ(tipText(), "Hello there");
    EXPECT_FLOAT_EQ(tip()->getPositionX(), 320);
    EXPECT_FLOAT_EQ(tip()->getPositionY(), 960 * 0.35f);
    step(1.0f);
    EXPECT_NEAR(tip()->getPositionY(), 960 * 0.45f, 0.5f) << "first rise of a tenth of the window";
    step(1.2f);
    ASSERT_NE(tip(), nullptr) << "still there while it fades";
    EXPECT_GT(tip()->getPositionY(), 960 * 0.45f + 1);
    step(0.5f);
    EXPECT_EQ(tip(), nullptr) << "removed after 2.5 s";
}

TEST_F(MessageTipsTest, ALongTipWrapsOnItsPlateInsideTheScreen) {
    showMessageTips("Not now: the clan war is not on, or your attack is cooling down.");
    ASSERT_NE(tip(), nullptr);
    CCNode* label = tip()->getChildByTag(1);
    ASSERT_NE(label, nullptr);
    const CCRect text = label->boundingBox();
    EXPECT_GT(text.size.height, 40) << "on two lines";
    EXPECT_GE(tip()->getPositionX() + text.getMinX(), 0);
    EXPECT_LE(tip()->getPositionX() + text.getMaxX(), 640);
    // The plate is drawn first and holds the text.
    CCNode* plate = static_cast<CCNode*>(tip()->getChildren()->objectAtIndex(0));
    ASSERT_NE(plate, label);
    const CCRect box = plate->boundingBox();
    EXPECT_TRUE(box.containsPoint(text.origin) && box.containsPoint(CCPoint(text.getMaxX(), text.getMaxY())));
}

TEST_F(MessageTipsTest, SecondMessageTakesOverTheTipAndRestartsIt) {
    showMessageTips("first");
    step(2.0f);
    CCNode* first = tip();
    showMessageTips("second");
    EXPECT_EQ(tip(), first) << "one tip per scene";
    EXPECT_EQ(tipText(), "second");
    EXPECT_FLOAT_EQ(tip()->getPositionY(), 960 * 0.35f);
    step(2.2f);
    EXPECT_NE(tip(), nullptr) << "the restarted tip lives its full 2.5 s";
    int tips = 0;
    for (CCNode* child : children()) tips += child->getTag() == kTipTag;
    EXPECT_EQ(tips, 1);
}

TEST_F(MessageTipsTest, EmptyTextKeepsTheLayoutsText) {
    showMessageTips("");
    EXPECT_EQ(tipText(), "Tip");
}

TEST_F(MessageTipsTest, ErrorCodesShowTheirTextOrTheCode) {
    const struct {
        int ret;
        int capacity;
        const char* text;
    } cases[] = {{10001, 800, "Not enough gold."}, {987654, 300, "error ret:987654"}, {-3, 300, "error ret:-3"}};
    for (const auto& c : cases) {
        DataManager::getInstance()->getRoleInfo().max_card_size = c.capacity;
        showErrorTips(c.ret);
        EXPECT_EQ(tipText(), c.text) << c.ret;
        EXPECT_EQ(openDialog(), nullptr) << c.ret;
    }
}

TEST_F(MessageTipsTest, FullBagBelowTheLimitOpensTheNotice) {
    DataManager::getInstance()->getRoleInfo().max_card_size = 799;
    showErrorTips(10001);
    EXPECT_EQ(tip(), nullptr);
    ExpandBagDialog* notice = openDialog();
    ASSERT_NE(notice, nullptr);
    EXPECT_STREQ(notice->getMessageLabel()->getString(), "Your card bag is full. Use cards up or expand the bag.");
    EXPECT_STREQ(notice->getCapacityLabel()->getString(), "Capacity: 0/799");

    // Expand: the notice goes, the confirmation comes with the cost and the slots filled in.
    tapMember(notice, "m_pExpandBtn");
    director->mainLoop();
    ExpandBagDialog* confirm = openDialog();
    ASSERT_NE(confirm, nullptr);
    EXPECT_NE(confirm, notice);
    EXPECT_STREQ(confirm->getMessageLabel()->getString(), "Spend 88 gold for 10 more card slots?");
}

TEST_F(MessageTipsTest, NoticeIsDrawnOverTheScene) {
    showErrorTips(10001);
    ASSERT_NE(openDialog(), nullptr);
    director->drawScene();
    const PresentedFrame& frame = EAGLView::sharedEGLView()->context()->lastPresentedFrame();
    // The 520 x 400 panel in the middle of the window, away from its caption, labels and buttons.
    EXPECT_EQ(frame.pixel(80, 300), 0x3A2A1AFFu);
    EXPECT_EQ(frame.pixel(30, 100) >> 8, 0u) << "the black mask over the empty scene";
    const std::string dir = TestPaths::binaryDir() + "/screenshots";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(frame.writePNG(dir + "/expand_bag_dialog.png"));
}

TEST_F(MessageTipsTest, ConfirmationChecksLimitAndGoldBeforeItSends) {
    ConnectedDispatcher dispatcher;
    ASSERT_TRUE(dispatcher.connect());
    RoleInfo& role = DataManager::getInstance()->getRoleInfo();
    const uint32_t request = brel::ID_C2S_AddMaxCardSize;

    role.gold = 87;
    ExpandBagDialog* confirm = ExpandBagDialog::createWithCCBI(ExpandBagDialog::confirmFile());
    ASSERT_NE(confirm, nullptr);
    confirm->showWithMode(1);
    tapMember(confirm, "m_pConfirmBtn");
    EXPECT_EQ(openDialog(), confirm) << "too little gold: the confirmation stays";
    EXPECT_EQ(dispatcher.connection.sent[request], 0);

    role.gold = 88;
    tapMember(confirm, "m_pConfirmBtn");
    EXPECT_EQ(openDialog(), nullptr);
    EXPECT_EQ(dispatcher.connection.sent[request], 1);

    role.max_card_size = 800;
    confirm = ExpandBagDialog::createWithCCBI(ExpandBagDialog::confirmFile());
    confirm->showWithMode(1);
    tapMember(confirm, "m_pConfirmBtn");
    EXPECT_EQ(openDialog(), nullptr);
    EXPECT_EQ(dispatcher.connection.sent[request], 1) << "no expansion at the limit";
    EXPECT_NE(tip(), nullptr) << "the limit is reported as a tip";
}

TEST_F(MessageTipsTest, LayoutWithoutTheLabelsMakesNoDialog) {
    EXPECT_EQ(ExpandBagDialog::createWithCCBI("ui_ccb/message_tips.ccbi"), nullptr);
    EXPECT_EQ(ExpandBagDialog::createWithCCBI("ui_ccb/no_such_layout.ccbi"), nullptr);
}

}  // namespace
