#include <string>
#include <vector>

#include "GUI/CCControlExtension/CCControl.h"
#include "GUI/CCControlExtension/CCControlUtils.h"
#include "GUITestSupport.h"
#include "layers_scenes_transitions_nodes/CCLayerRGBA.h"

using namespace engine;
using namespace engine::extension;

namespace {

class Receiver : public CCObject {
public:
    explicit Receiver(std::vector<std::string>* log, const char* name) : log(log), name(name) {}
    void first(CCObject*, CCControlEvent event) { log->push_back(name + " first " + std::to_string(event)); }
    void second(CCObject*, CCControlEvent event) { log->push_back(name + " second " + std::to_string(event)); }
    std::vector<std::string>* log;
    std::string name;
};

// A colour node that keeps the opacity-modifies-RGB flag it is given.
class FlagKeeper : public CCLayerRGBA {
public:
    void setOpacityModifyRGB(bool value) override { flag = value; }
    bool isOpacityModifyRGB() override { return flag; }
    bool flag = false;
};

class CCControlTest : public GUITest {
protected:
    void SetUp() override {
        GUITest::SetUp();
        control = new CCControl();
        ASSERT_TRUE(control->init());
        control->autorelease();
    }
    std::vector<std::string> log;
    Receiver a{&log, "a"};
    Receiver b{&log, "b"};
    CCControl* control = nullptr;
};

TEST_F(CCControlTest, SendsToTheTargetsOfEveryBitInAscendingOrder) {
    control->addTargetWithActionForControlEvents(&a, cccontrol_selector(Receiver::first),
                                                 CCControlEventTouchUpInside | CCControlEventTouchDown);
    control->addTargetWithActionForControlEvents(&b, cccontrol_selector(Receiver::second), CCControlEventTouchDown);
    control->addTargetWithActionForControlEvents(&a, cccontrol_selector(Receiver::first), CCControlEventTouchDown);

    control->sendActionsForControlEvents(CCControlEventTouchUpInside | CCControlEventTouchDown);
    EXPECT_EQ(log, (std::vector<std::string>{"a first 1", "b second 1", "a first 1", "a first 32"}));

    log.clear();
    control->sendActionsForControlEvents(CCControlEventTouchCancel | CCControlEventValueChanged);
    EXPECT_TRUE(log.empty()) << "bits without subscribers do nothing";
    control->addTargetWithActionForControlEvents(&b, cccontrol_selector(Receiver::first), 0x1FF);
    control->sendActionsForControlEvents(CCControlEventValueChanged | 0x200);
    EXPECT_EQ(log, std::vector<std::string>{"b first 256"}) << "only the nine known bits are dispatched";
}

TEST_F(CCControlTest, RemovesMatchingInvocationsOfEachBit) {
    const struct {
        const char* name;
        CCObject* target;
        SEL_CCControlHandler action;
        std::vector<std::string> left;
    } cases[] = {
        {"target and action", &a, cccontrol_selector(Receiver::first), {"a second 1", "b first 1"}},
        {"target only", &a, nullptr, {"b first 1"}},
        {"action only", nullptr, cccontrol_selector(Receiver::first), {"a second 1"}},
        {"neither: all", nullptr, nullptr, {}},
        {"another target",
         &b,
         cccontrol_selector(Receiver::second),
         {"a first 1", "a first 1", "a second 1", "b first 1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CCControl* fresh = new CCControl();
        fresh->init();
        fresh->addTargetWithActionForControlEvents(&a, cccontrol_selector(Receiver::first), CCControlEventTouchDown);
        fresh->addTargetWithActionForControlEvents(&a, cccontrol_selector(Receiver::first), CCControlEventTouchDown);
        fresh->addTargetWithActionForControlEvents(&a, cccontrol_selector(Receiver::second), CCControlEventTouchDown);
        fresh->addTargetWithActionForControlEvents(&b, cccontrol_selector(Receiver::first), CCControlEventTouchDown);
        fresh->addTargetWithActionForControlEvents(&a, cccontrol_selector(Receiver::first),
                                                   CCControlEventTouchUpInside);
        fresh->removeTargetWithActionForControlEvents(c.target, c.action, CCControlEventTouchDown);
        log.clear();
        fresh->sendActionsForControlEvents(CCControlEventTouchDown);
        EXPECT_EQ(log, c.left);
        log.clear();
        fresh->sendActionsForControlEvents(CCControlEventTouchUpInside);
        EXPECT_EQ(log, std::vector<std::string>{"a first 32"}) << "other bits keep theirs";
        fresh->release();
    }
}

TEST_F(CCControlTest, EnablingSetsTheStateWhateverTheHighlight) {
    EXPECT_TRUE(control->isEnabled());
    EXPECT_EQ(control->getState(), CCControlStateNormal);
    control->setHighlighted(true);
    control->setEnabled(false);
    EXPECT_EQ(control->getState(), CCControlStateDisabled);
    control->setEnabled(true);
    EXPECT_EQ(control->getState(), CCControlStateNormal);
    EXPECT_TRUE(control->isHighlighted());
    EXPECT_EQ(control->getTouchPriority(), 1);
}

TEST_F(CCControlTest, OpacityModifiesRGBReachesColourChildren) {
    FlagKeeper* child = new FlagKeeper();
    child->init();
    child->autorelease();
    control->addChild(child);
    control->addChild(CCNode::create());
    control->setOpacityModifyRGB(true);
    EXPECT_TRUE(control->isOpacityModifyRGB());
    EXPECT_TRUE(child->isOpacityModifyRGB());
}

TEST_F(CCControlTest, TouchInsideUsesTheBoundingBoxInTheParent) {
    CCNode* parent = CCNode::create();
    parent->setPosition(100, 100);
    root->addChild(parent);
    control->ignoreAnchorPointForPosition(false);
    control->setAnchorPoint(CCPoint(0.5f, 0.5f));
    control->setContentSize(CCSize(40, 20));
    control->setPosition(50, 50);
    parent->addChild(control);
    const struct {
        float x, y;
        bool inside;
    } cases[] = {{150, 150, true}, {131, 141, true}, {169, 159, true}, {129, 150, false}, {150, 161, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(control->isTouchInside(finger(1, c.x, c.y)), c.inside);
    }
    const CCPoint local = control->getTouchLocation(finger(1, 135, 145));
    EXPECT_NEAR(local.x, 5, 1e-3);
    EXPECT_NEAR(local.y, 5, 1e-3);

    EXPECT_TRUE(control->hasVisibleParents());
    parent->setVisible(false);
    EXPECT_FALSE(control->hasVisibleParents());
}

TEST(CCControlUtilsTest, RectUnionHoldsBothRectangles) {
    const struct {
        CCRect a, b, expected;
    } cases[] = {
        {CCRect(10, 10, 5, 5), CCRect(0, 0, 0, 0), CCRect(0, 0, 15, 15)},
        {CCRect(0, 0, 10, 10), CCRect(5, 5, 10, 10), CCRect(0, 0, 15, 15)},
        {CCRect(-5, 2, 3, 3), CCRect(1, -4, 2, 1), CCRect(-5, -4, 8, 9)},
        {CCRect(1, 1, 8, 8), CCRect(2, 2, 2, 2), CCRect(1, 1, 8, 8)},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(CCControlUtils::rectUnion(c.a, c.b).equals(c.expected));
        EXPECT_TRUE(CCControlUtils::rectUnion(c.b, c.a).equals(c.expected));
    }
}

}  // namespace
