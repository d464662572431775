#include <cstring>

#include "CCBReader/CCBAnimationManager.h"
#include "CCBReader/CCBKeyframe.h"
#include "CCBReader/CCBMemberVariableAssigner.h"
#include "CCBReader/CCBRotateTo.h"
#include "CCBReader/CCBSequence.h"
#include "CCBReader/CCBSequenceProperty.h"
#include "CCBReader/CCBSoundEffect.h"
#include "testsupport/CCBTestSupport.h"
#include "CCDirector.h"
#include "CCScheduler.h"
#include "actions/CCFiniteTimeAction.h"
#include "cocoa/CCString.h"
#include "layers_scenes_transitions_nodes/CCLayerColor.h"

using namespace ccbtest;

namespace {

AnimatedProperty track(const std::string& name, int type, std::vector<Keyframe> keyframes) {
    return AnimatedProperty{name, type, std::move(keyframes)};
}
Keyframe at(double time, Value value, int easing = 1) { return Keyframe{time, easing, 0, std::move(value)}; }

Sequence sequence(const std::string& name, int id, double duration, int chained = -1) {
    Sequence seq;
    seq.name = name;
    seq.id = id;
    seq.duration = duration;
    seq.chainedId = chained;
    return seq;
}

// Records the names of finished sequences; can start another sequence from the notice.
class Delegate : public CCObject, public CCBAnimationManagerDelegate {
public:
    void completedAnimationSequenceNamed(const char* name) override {
        names.push_back(name);
        if (restart && names.size() == 1) {
            manager->runAnimationsForSequenceNamed(restart);
        }
    }
    std::vector<std::string> names;
    CCBAnimationManager* manager = nullptr;
    const char* restart = nullptr;
};

// An owner whose "onHit" call-back counts the nodes it is called with.
class Owner : public CCObject, public CCBSelectorResolver {
public:
    SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
    SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject*, const char*) override { return nullptr; }
    SEL_CallFuncN onResolveCCBCCCallFuncSelector(CCObject* target, const char* name) override {
        return target == this && strcmp(name, "onHit") == 0 ? static_cast<SEL_CallFuncN>(&Owner::onHit) : nullptr;
    }
    void onHit(CCNode*) { ++hits; }
    int hits = 0;
};

class CCBAnimationManagerTest : public CCBTest {
protected:
    void TearDown() override {
        if (root) {
            manager()->setDelegate(nullptr);
            root->onExit();
            root->cleanup();
            root->release();
        }
        CCBTest::TearDown();
    }

    // Reads the document and starts its nodes, as a running scene would.
    void load(const Document& doc, CCObject* owner = nullptr) {
        root = read(doc, owner);
        ASSERT_NE(root, nullptr);
        root->retain();
        root->onEnter();
        step(0);
    }
    // Starts a sequence; its actions take their first step at once.
    void play(const char* name, float tween = 0) {
        manager()->runAnimationsForSequenceIdTweenDuration(manager()->getSequenceId(name), tween);
        step(0);
    }
    CCBAnimationManager* manager() { return static_cast<CCBAnimationManager*>(root->getUserObject()); }
    void step(float dt) { CCDirector::sharedDirector()->getScheduler()->update(dt); }
    CCNode* box() { return childAt(root, 0); }

    // A root with one colour layer at (10, 20) whose position and opacity are animated.
    static Document boxDocument(std::vector<NodeAnimation> animations) {
        Document doc;
        Node layer =
            node("CCLayerColor", {position("position", 10, 20, 0), Property{kCCBPropTypeByte, "opacity", {B(200)}},
                                  degrees("rotation", 0), check("visible", true), scale(1, 1, 0)});
        layer.animations = std::move(animations);
        doc.root = node("CCNode", {size("contentSize", 640, 960, 0)}, {layer});
        return doc;
    }

    CCNode* root = nullptr;
};

TEST_F(CCBAnimationManagerTest, AutoplaySequencePlaysThenItsChainedSequenceWithNoticesAndBaseValues) {
    Document doc = boxDocument(
        {NodeAnimation{0, {track("position", kCCBPropTypePosition, {at(0, {F(0), F(0)}), at(1, {F(100), F(0)})})}},
         NodeAnimation{1, {track("opacity", kCCBPropTypeByte, {at(0, {B(255)}, 0), at(0.5, {B(0)})})}}});
    doc.sequences = {sequence("intro", 0, 1, 1), sequence("outro", 1, 0.5)};
    doc.autoPlaySequenceId = 0;
    load(doc);
    Delegate* delegate = new Delegate();
    manager()->setDelegate(delegate);
    delegate->release();

    EXPECT_STREQ(manager()->getRunningSequence()->getName(), "intro");
    EXPECT_EQ(static_cast<CCLayerColor*>(box())->getOpacity(), 200) << "not animated by intro: base value";
    step(0.5f);
    EXPECT_FLOAT_EQ(box()->getPosition().x, 50);
    EXPECT_TRUE(delegate->names.empty());
    step(0.55f);
    EXPECT_EQ(delegate->names, std::vector<std::string>{"intro"});
    EXPECT_STREQ(manager()->getRunningSequence()->getName(), "outro");
    EXPECT_FLOAT_EQ(box()->getPosition().x, 10) << "outro does not animate the position: back to its base";
    EXPECT_FLOAT_EQ(box()->getPosition().y, 20);
    step(0.01f);
    EXPECT_EQ(static_cast<CCLayerColor*>(box())->getOpacity(), 0) << "easing 0 jumps to the segment's end";
    step(0.6f);
    EXPECT_EQ(delegate->names, (std::vector<std::string>{"intro", "outro"}));
    EXPECT_EQ(manager()->getRunningSequence(), nullptr);
}

TEST_F(CCBAnimationManagerTest, ChainedSequenceReplacesOneTheDelegateStartedDuringTheNotice) {
    Document doc =
        boxDocument({NodeAnimation{1, {track("rotation", kCCBPropTypeDegrees, {at(0, {F(90)}), at(1, {F(90)})})}},
                     NodeAnimation{2, {track("rotation", kCCBPropTypeDegrees, {at(0, {F(45)}), at(1, {F(45)})})}}});
    doc.sequences = {sequence("first", 0, 0.5, 1), sequence("chained", 1, 1), sequence("other", 2, 1)};
    load(doc);
    Delegate* delegate = new Delegate();
    delegate->manager = manager();
    delegate->restart = "other";
    manager()->setDelegate(delegate);
    delegate->release();

    play("first");
    step(0.6f);
    EXPECT_EQ(delegate->names, std::vector<std::string>{"first"});
    EXPECT_STREQ(manager()->getRunningSequence()->getName(), "chained");
    EXPECT_FLOAT_EQ(box()->getRotation(), 90);
}

TEST_F(CCBAnimationManagerTest, CallbackAndSoundChannelsFireAtTheirKeyframes) {
    Document doc = boxDocument({});
    Sequence seq = sequence("hit", 0, 2);
    seq.callbacks = {{0.5, "onHit", 2}, {0.5, "onHit", 1}, {1.5, "onHit", 2}, {1.5, "onUnknown", 2}};
    seq.sounds = {{0.5, "hit.wav", 1, 0, 1}, {1.0, "hit.wav", 2, 0.5, 1}};
    doc.sequences = {seq};
    Owner* owner = new Owner();
    load(doc, owner);

    play("hit");
    step(0.4f);
    EXPECT_EQ(owner->hits, 0);
    step(0.2f);
    EXPECT_EQ(owner->hits, 1) << "the root is no resolver: its keyframe calls nothing";
    step(1.0f);
    EXPECT_EQ(owner->hits, 2);

    CCBSequenceProperty* sounds = manager()->getSequence(0)->getSoundChannel();
    ASSERT_NE(sounds, nullptr);
    CCArray* second =
        static_cast<CCArray*>(static_cast<CCBKeyframe*>(sounds->getKeyframes()->objectAtIndex(1))->getValue());
    const char* expected[] = {"hit.wav", "2.000000", "0.500000", "1.000000"};
    for (unsigned int i = 0; i < 4; ++i) {
        EXPECT_STREQ(static_cast<CCString*>(second->objectAtIndex(i))->getCString(), expected[i]);
    }
    auto* effects = static_cast<CCFiniteTimeAction*>(manager()->actionForSoundChannel(sounds));
    ASSERT_NE(effects, nullptr);
    EXPECT_FLOAT_EQ(effects->getDuration(), 1.0f) << "delays of 0.5 s before each effect";
    owner->release();
}

TEST_F(CCBAnimationManagerTest, SegmentsOfEachPropertyKind) {
    Document doc = boxDocument({NodeAnimation{
        0,
        {track("rotation", kCCBPropTypeDegrees, {at(0, {F(350)}), at(1, {F(10)})}),
         track("visible", kCCBPropTypeCheck, {at(0, {B(1)}, 0), at(1, {B(0)})}),
         track("scale", kCCBPropTypeScaleLock, {at(0, {F(1), F(1)}), at(1, {F(3), F(5)})}),
         track("position", kCCBPropTypePosition, {at(0.5, {F(0), F(0)}), at(1, {F(0), F(100)})}),
         track("color", kCCBPropTypeColor3, {at(0, {B(0), B(0), B(0)}), at(1, {B(200), B(100), B(50)})}),
         track("skew", kCCBPropTypeFloatXY, {Keyframe{0, 2, 2.0, {F(0), F(0)}}, at(1, {F(40), F(0)})})}}});
    doc.sequences = {sequence("all", 0, 1)};
    load(doc);
    play("all");
    step(0.5f);
    auto* layer = static_cast<CCLayerColor*>(box());
    EXPECT_FLOAT_EQ(layer->getRotation(), 180) << "350 to 10 turns back through 180, unwrapped";
    EXPECT_TRUE(layer->isVisible()) << "visible switches only at the segment's end";
    EXPECT_FLOAT_EQ(layer->getScaleX(), 2);
    EXPECT_FLOAT_EQ(layer->getScaleY(), 3);
    EXPECT_FLOAT_EQ(layer->getPosition().y, 0) << "the position track waits for its first keyframe";
    EXPECT_EQ(layer->getColor().r, 100);
    EXPECT_FLOAT_EQ(layer->getSkewX(), 10) << "ease-in of rate 2 at half time: a quarter of the way";
    step(0.25f);
    EXPECT_FLOAT_EQ(layer->getPosition().y, 50);
    step(0.3f);
    EXPECT_FALSE(layer->isVisible());
    EXPECT_FLOAT_EQ(layer->getRotation(), 10);
}

TEST_F(CCBAnimationManagerTest, TweenedStartAndUnknownSequencesReturnNodesToTheirBaseValues) {
    Document doc = boxDocument({NodeAnimation{
        0, {track("position", kCCBPropTypePosition, {at(0, {F(300), F(20)}), at(1, {F(300), F(20)})})}}});
    doc.sequences = {sequence("move", 0, 1), sequence("move", 1, 1)};
    load(doc);
    EXPECT_EQ(manager()->getSequenceId("move"), 0) << "the first of two equal names";
    EXPECT_EQ(manager()->getSequenceId("none"), -1);

    play("move", 1.0f);
    step(0.5f);
    EXPECT_FLOAT_EQ(box()->getPosition().x, 155) << "tweened half way from 10 to the first keyframe";
    step(0.6f);
    EXPECT_FLOAT_EQ(box()->getPosition().x, 300);

    manager()->runAnimationsForSequenceNamed("none");
    EXPECT_FLOAT_EQ(box()->getPosition().x, 10);
    EXPECT_EQ(manager()->getRunningSequence(), nullptr);
    step(2.0f);
    EXPECT_FLOAT_EQ(box()->getPosition().x, 10);
}

TEST_F(CCBAnimationManagerTest, KeyframesWhoseTypeDoesNotFitTheirPropertyFailTheLoad) {
    struct Case {
        const char* name;
        int type;
        Value value;
    } cases[] = {{"position", kCCBPropTypeDegrees, {F(5)}},           {"scale", kCCBPropTypeCheck, {B(1)}},
                 {"skew", kCCBPropTypeColor3, {B(1), B(2), B(3)}},    {"rotation", kCCBPropTypePosition, {F(1), F(2)}},
                 {"opacity", kCCBPropTypeColor3, {B(1), B(2), B(3)}}, {"color", kCCBPropTypeByte, {B(9)}},
                 {"visible", kCCBPropTypeScaleLock, {F(1), F(1)}},    {"displayFrame", kCCBPropTypeDegrees, {F(3)}}};
    for (const Case& c : cases) {
        Document doc = boxDocument({NodeAnimation{0, {track(c.name, c.type, {at(0, c.value), at(1, c.value)})}}});
        doc.sequences = {sequence("bad", 0, 1)};
        doc.autoPlaySequenceId = 0;
        testing::internal::CaptureStderr();
        EXPECT_EQ(read(doc), nullptr) << c.name;
        EXPECT_NE(testing::internal::GetCapturedStderr().find(std::string("cannot animate property ") + c.name),
                  std::string::npos);
    }
}

TEST_F(CCBAnimationManagerTest, BaseValuesOfTheWrongKindAreSkippedWithALogLine) {
    // "position" is set as degrees and "rotation" as a position: their base values are of the wrong
    // kind for the tracks that animate them.
    Document doc;
    Node layer = node("CCLayerColor", {Property{kCCBPropTypeDegrees, "position", {F(5)}},
                                       Property{kCCBPropTypePosition, "rotation", {F(1), F(2), U(0)}}});
    layer.animations = {
        NodeAnimation{0,
                      {track("position", kCCBPropTypePosition, {at(0, {F(0), F(0)}), at(1, {F(0), F(100)})}),
                       track("rotation", kCCBPropTypeDegrees, {})}}};
    doc.root = node("CCNode", {size("contentSize", 640, 960, 0)}, {layer});
    doc.sequences = {sequence("move", 0, 1)};
    testing::internal::CaptureStderr();
    load(doc);
    play("move");
    step(0.5f);
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_FLOAT_EQ(box()->getPosition().y, 50) << "a base without a position type places from the bottom left";
    EXPECT_FLOAT_EQ(box()->getRotation(), 0);
    EXPECT_NE(log.find("Value of the wrong kind for animated property: rotation"), std::string::npos) << log;
}

TEST(CCBActionTest, RotationCopiesKeepTheirDestinationAndSoundEffectsTheirSettings) {
    CCPoolManager::sharedPoolManager()->push();
    auto* rotate = static_cast<CCBRotateTo*>(CCBRotateTo::create(2, 270)->copy()->autorelease());
    EXPECT_FLOAT_EQ(rotate->getDuration(), 2);
    CCNode* target = CCNode::create();
    target->setRotation(-90);
    rotate->startWithTarget(target);
    rotate->update(0.5f);
    EXPECT_FLOAT_EQ(target->getRotation(), 90);

    auto* sound = static_cast<CCBSoundEffect*>(CCBSoundEffect::create("a.wav", 2, 0.5f, 0.25f)->copy()->autorelease());
    EXPECT_EQ(sound->getSoundFile(), "a.wav");
    EXPECT_FLOAT_EQ(sound->getPitch(), 2);
    EXPECT_FLOAT_EQ(sound->getPan(), 0.5f);
    EXPECT_FLOAT_EQ(sound->getGain(), 0.25f);
    CCPoolManager::sharedPoolManager()->pop();
}

}  // namespace
