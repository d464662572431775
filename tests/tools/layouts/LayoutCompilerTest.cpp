#include <functional>

#include "CCBReader/CCBAnimationManager.h"
#include "CCBReader/CCBFile.h"
#include "CCBReader/CCBKeyframe.h"
#include "CCBReader/CCBMemberVariableAssigner.h"
#include "CCBReader/CCBSequence.h"
#include "CCBReader/CCBSequenceProperty.h"
#include "CCBReader/CCBValue.h"
#include "CCDirector.h"
#include "CCScheduler.h"
#include "GUI/CCControlExtension/CCControlButton.h"
#include "GUI/CCControlExtension/CCScale9Sprite.h"
#include "GUI/CCScrollView/CCScrollView.h"
#include "LayoutCompiler.h"
#include "../../extensions/CCBReader/CCBTestSupport.h"
#include "label_nodes/CCLabelTTF.h"
#include "layers_scenes_transitions_nodes/CCLayerColor.h"
#include "layers_scenes_transitions_nodes/CCLayerGradient.h"
#include "menu_nodes/CCMenu.h"
#include "menu_nodes/CCMenuItemImage.h"
#include "particle_nodes/CCParticleSystemQuad.h"
#include "sprite_nodes/CCSprite.h"

namespace {

using namespace ccbtest;

// The owner of the documents: binds members by name and answers two selectors.
class Owner : public CCObject, public CCBMemberVariableAssigner, public CCBSelectorResolver {
public:
    bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override {
        if (target != this) return false;
        members[name] = node;
        return true;
    }
    SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) override {
        return target == this && std::string(name) == "onClickOk" ? menu_selector(Owner::onClickOk) : nullptr;
    }
    SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override {
        return target == this && std::string(name) == "onPress" ? cccontrol_selector(Owner::onPress) : nullptr;
    }
    void onClickOk(CCObject*) { ++clicks; }
    void onPress(CCObject*, CCControlEvent event) { events |= event; }

    std::map<std::string, CCNode*> members;
    int clicks = 0;
    unsigned events = 0;
};

// A custom class of the layouts, keeping the custom properties it is given.
class DemoNode : public CCNode, public CCBMemberVariableAssigner {
public:
    static DemoNode* create() {
        DemoNode* node = new DemoNode();
        node->init();
        node->autorelease();
        return node;
    }
    bool onAssignCCBMemberVariable(CCObject*, const char*, CCNode*) override { return false; }
    bool onAssignCCBCustomProperty(CCObject* target, const char* name, CCBValue* value) override {
        if (target != this) return false;
        values[name] = value->getType() == kStringValue  ? std::string(value->getStringValue())
                       : value->getType() == kIntValue   ? std::to_string(value->getIntValue())
                       : value->getType() == kFloatValue ? std::to_string(value->getFloatValue())
                       : value->getType() == kBoolValue  ? std::string(value->getBoolValue() ? "true" : "false")
                                                         : std::string("?");
        return true;
    }
    std::map<std::string, std::string> values;
};

class DemoNodeLoader : public CCNodeLoader {
public:
    CCB_LOADER_FACTORY(DemoNodeLoader);

protected:
    CCNode* createCCNode(CCNode*, CCBReader*) override { return DemoNode::create(); }
};

class LayoutCompilerTest : public CCBTest {
protected:
    // Compiles the layout and reads it back with the real reader into a 640 x 960 container.
    CCNode* load(const std::string& layout) {
        Document doc;
        std::string error;
        EXPECT_TRUE(LayoutCompiler().compile(layout, "case.json", doc, error)) << error;
        CCNodeLoaderLibrary* library = CCNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary();
        library->registerCCNodeLoader("DemoNode", DemoNodeLoader::loader());
        return read(write(doc), &owner, library);
    }
    CCBAnimationManager* manager(CCNode* root) { return static_cast<CCBAnimationManager*>(root->getUserObject()); }

    Owner owner;
};

struct Case {
    const char* what;
    const char* children;  // the children of a full-screen root layer
    std::function<void(CCNode* root, Owner& owner)> check;
};

TEST_F(LayoutCompilerTest, LayoutsReadBackAsWritten) {
    const Case cases[] = {
        {"every standard class",
         R"([{"class": "CCNode"}, {"class": "CCLayerColor"}, {"class": "CCLayerGradient"}, {"class": "CCSprite"},
             {"class": "CCLabelTTF", "string": "x"}, {"class": "CCScale9Sprite"}, {"class": "CCScrollView"},
             {"class": "CCMenu", "children": [{"class": "CCMenuItemImage"}]}, {"class": "CCControlButton"},
             {"class": "CCParticleSystemQuad", "totalParticles": 10}])",
         [](CCNode* root, Owner&) {
             ASSERT_EQ(root->getChildrenCount(), 10u);
             EXPECT_NE(dynamic_cast<CCLayerColor*>(childAt(root, 1)), nullptr);
             EXPECT_NE(dynamic_cast<CCLayerGradient*>(childAt(root, 2)), nullptr);
             EXPECT_NE(dynamic_cast<CCSprite*>(childAt(root, 3)), nullptr);
             EXPECT_NE(dynamic_cast<CCLabelTTF*>(childAt(root, 4)), nullptr);
             EXPECT_NE(dynamic_cast<CCScale9Sprite*>(childAt(root, 5)), nullptr);
             EXPECT_NE(dynamic_cast<CCScrollView*>(childAt(root, 6)), nullptr);
             EXPECT_NE(dynamic_cast<CCMenuItemImage*>(childAt(childAt(root, 7), 0)), nullptr);
             EXPECT_NE(dynamic_cast<CCControlButton*>(childAt(root, 8)), nullptr);
             auto* particles = dynamic_cast<CCParticleSystemQuad*>(childAt(root, 9));
             ASSERT_NE(particles, nullptr);
             EXPECT_EQ(particles->getTotalParticles(), 10u);
         }},
        {"positions in their relative forms",
         R"([{"class": "CCNode", "position": [10, 20]}, {"class": "CCNode", "position": ["50%", "25%"]},
             {"class": "CCNode", "position": {"topLeft": [10, 20]}}, {"class": "CCNode", "position": {"topRight": [10, 20]}},
             {"class": "CCNode", "position": {"bottomRight": [10, 20]}}])",
         [](CCNode* root, Owner&) {
             const CCPoint expected[] = {{10, 20}, {320, 240}, {10, 940}, {630, 940}, {630, 20}};
             for (unsigned i = 0; i < 5; ++i) {
                 EXPECT_FLOAT_EQ(childAt(root, i)->getPosition().x, expected[i].x) << i;
                 EXPECT_FLOAT_EQ(childAt(root, i)->getPosition().y, expected[i].y) << i;
             }
         }},
        {"sizes in their relative forms",
         R"([{"class": "CCNode", "contentSize": ["50%", 100]}, {"class": "CCNode", "contentSize": {"inset": [40, 60]}},
             {"class": "CCNode", "contentSize": [100, "10%"]}, {"class": "CCNode", "contentSize": ["25%", "25%"]}])",
         [](CCNode* root, Owner&) {
             const CCSize expected[] = {{320, 100}, {600, 900}, {100, 96}, {160, 240}};
             for (unsigned i = 0; i < 4; ++i) {
                 EXPECT_FLOAT_EQ(childAt(root, i)->getContentSize().width, expected[i].width) << i;
                 EXPECT_FLOAT_EQ(childAt(root, i)->getContentSize().height, expected[i].height) << i;
             }
         }},
        {"node, layer, sprite and label properties",
         R"([{"class": "CCNode", "scale": [2, 3], "rotation": 45, "skew": [10, 20], "tag": 7, "visible": false,
              "anchorPoint": [0, 1]},
             {"class": "CCLayerColor", "color": "#ff8000", "opacity": 128, "contentSize": [10, 10]},
             {"class": "CCSprite", "flip": [true, false], "opacity": 100, "color": [1, 2, 3]},
             {"class": "CCLabelTTF", "string": "Hi", "fontName": "Helvetica", "fontSize": 30, "dimensions": [200, 50],
              "horizontalAlignment": 1}])",
         [](CCNode* root, Owner&) {
             CCNode* n = childAt(root, 0);
             EXPECT_FLOAT_EQ(n->getScaleX(), 2);
             EXPECT_FLOAT_EQ(n->getScaleY(), 3);
             EXPECT_FLOAT_EQ(n->getRotation(), 45);
             EXPECT_FLOAT_EQ(n->getSkewY(), 20);
             EXPECT_EQ(n->getTag(), 7);
             EXPECT_FALSE(n->isVisible());
             EXPECT_FLOAT_EQ(n->getAnchorPoint().y, 1);
             auto* layer = static_cast<CCLayerColor*>(childAt(root, 1));
             EXPECT_EQ(layer->getColor().g, 0x80);
             EXPECT_EQ(layer->getOpacity(), 128);
             auto* sprite = static_cast<CCSprite*>(childAt(root, 2));
             EXPECT_TRUE(sprite->isFlipX());
             EXPECT_FALSE(sprite->isFlipY());
             EXPECT_EQ(sprite->getOpacity(), 100);
             EXPECT_EQ(sprite->getColor().b, 3);
             auto* label = static_cast<CCLabelTTF*>(childAt(root, 3));
             EXPECT_STREQ(label->getString(), "Hi");
             EXPECT_FLOAT_EQ(label->getFontSize(), 30);
             EXPECT_FLOAT_EQ(label->getDimensions().width, 200);
             EXPECT_EQ(label->getHorizontalAlignment(), kCCTextAlignmentCenter);
         }},
        {"owner and root members, menu and control selectors",
         R"([{"class": "CCNode", "member": "m_pBox"}, {"class": "CCNode", "rootMember": "m_pRootBox"},
             {"class": "CCMenu", "children": [{"class": "CCMenuItemImage", "member": "m_pOk", "block": "onClickOk"}]},
             {"class": "CCControlButton", "member": "m_pButton",
              "ccControl": {"selector": "onPress", "events": ["touchDown", "touchUpInside"]}}])",
         [](CCNode* root, Owner& owner) {
             EXPECT_EQ(owner.members["m_pBox"], childAt(root, 0));
             EXPECT_EQ(owner.members.count("m_pRootBox"), 0u) << "a root member goes to the document root";
             auto* item = dynamic_cast<CCMenuItemImage*>(owner.members["m_pOk"]);
             ASSERT_NE(item, nullptr);
             item->activate();
             EXPECT_EQ(owner.clicks, 1);
             auto* button = dynamic_cast<CCControlButton*>(owner.members["m_pButton"]);
             ASSERT_NE(button, nullptr);
             button->sendActionsForControlEvents(CCControlEventTouchUpInside);
             button->sendActionsForControlEvents(CCControlEventTouchDown);
             button->sendActionsForControlEvents(CCControlEventValueChanged);
             EXPECT_EQ(owner.events, unsigned(CCControlEventTouchUpInside | CCControlEventTouchDown));
         }},
        {"a custom class with its custom properties",
         R"([{"class": "DemoNode", "base": "CCNode", "tag": 3,
              "custom": {"TextId": 12, "Ratio": 0.5, "Shown": true, "Content": "hello"}}])",
         [](CCNode* root, Owner&) {
             auto* node = dynamic_cast<DemoNode*>(childAt(root, 0));
             ASSERT_NE(node, nullptr);
             EXPECT_EQ(node->getTag(), 3);
             EXPECT_EQ(node->values,
                       (std::map<std::string, std::string>{
                           {"TextId", "12"}, {"Ratio", "0.500000"}, {"Shown", "true"}, {"Content", "hello"}}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        owner.members.clear();
        CCNode* root = load(std::string(R"({"class": "CCLayer", "contentSize": ["100%", "100%"], "children": )") +
                            c.children + "}");
        ASSERT_NE(root, nullptr);
        c.check(root, owner);
    }
}

TEST_F(LayoutCompilerTest, TimelinesCarryKeyframesCallbacksAndSounds) {
    CCNode* root = load(R"({
        "class": "CCNode", "contentSize": [640, 960],
        "sequences": [
            {"name": "Intro", "duration": 1, "autoPlay": true, "next": "Loop",
             "callbacks": [[0.5, "onHalf"], [1, "onDone", "root"]], "sounds": [[0.25, "sound/button.mp3", 1.5]]},
            {"name": "Loop", "duration": 2}],
        "children": [{"class": "CCLayerColor", "position": [0, 0], "opacity": 255,
            "animations": {"Intro": {"position": [[0, [0, 0], "easeIn", 3], [1, [100, 50]]],
                                     "opacity": [[0, 255, "instant"], [1, 0]]}}}]})");
    ASSERT_NE(root, nullptr);
    CCBAnimationManager* m = manager(root);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->getSequences()->count(), 2u);
    CCBSequence* intro = m->getSequence(m->getSequenceId("Intro"));
    ASSERT_NE(intro, nullptr);
    EXPECT_FLOAT_EQ(intro->getDuration(), 1);
    EXPECT_EQ(intro->getChainedSequenceId(), m->getSequenceId("Loop"));
    EXPECT_EQ(m->getAutoPlaySequenceId(), m->getSequenceId("Intro"));
    ASSERT_NE(intro->getCallbackChannel(), nullptr);
    EXPECT_EQ(intro->getCallbackChannel()->getKeyframes()->count(), 2u);
    auto* callback = static_cast<CCArray*>(
        static_cast<CCBKeyframe*>(intro->getCallbackChannel()->getKeyframes()->objectAtIndex(1))->getValue());
    EXPECT_STREQ(static_cast<CCString*>(callback->objectAtIndex(0))->getCString(), "onDone");
    EXPECT_STREQ(static_cast<CCString*>(callback->objectAtIndex(1))->getCString(), "1");
    ASSERT_NE(intro->getSoundChannel(), nullptr);
    auto* sound = static_cast<CCArray*>(
        static_cast<CCBKeyframe*>(intro->getSoundChannel()->getKeyframes()->objectAtIndex(0))->getValue());
    EXPECT_STREQ(static_cast<CCString*>(sound->objectAtIndex(0))->getCString(), "sound/button.mp3");
    EXPECT_FLOAT_EQ(static_cast<CCString*>(sound->objectAtIndex(1))->floatValue(), 1.5f);

    // Half way through the autoplayed timeline: the eased (rate 3) move is at 0.5^3 of its way and
    // the instant opacity change is done.
    root->retain();
    root->onEnter();
    CCScheduler* scheduler = CCDirector::sharedDirector()->getScheduler();
    scheduler->update(0);
    for (int i = 0; i < 5; ++i) scheduler->update(0.1f);
    CCNode* layer = childAt(root, 0);
    EXPECT_NEAR(layer->getPosition().x, 12.5, 0.05);
    EXPECT_NEAR(layer->getPosition().y, 6.25, 0.05);
    EXPECT_EQ(static_cast<CCLayerColor*>(layer)->getOpacity(), 0);
    m->setDelegate(nullptr);
    root->onExit();
    root->cleanup();
    root->release();
}

TEST_F(LayoutCompilerTest, NestedDocumentsAndControllerMode) {
    Document sub;
    std::string error;
    ASSERT_TRUE(LayoutCompiler().compile(R"({"class": "CCLayerColor", "contentSize": [40, 40],
        "extra": {"TextId": 0}})",
                                         "sub.json", sub, error))
        << error;
    const std::string subPath = save("sub.ccbi", sub);
    CCNode* root = load(R"({"class": "CCNode", "children": [
        {"class": "CCBFile", "ccbFile": ")" +
                        subPath.substr(0, subPath.size() - 5) + R"(", "position": [30, 40],
         "tag": 9, "member": "m_pNested"}]})");
    ASSERT_NE(root, nullptr);
    auto* nested = dynamic_cast<CCLayerColor*>(childAt(root, 0));
    ASSERT_NE(nested, nullptr) << "the placeholder gives way to the nested root";
    EXPECT_FLOAT_EQ(nested->getPosition().x, 30);
    EXPECT_EQ(nested->getTag(), 9);
    EXPECT_EQ(owner.members["m_pNested"], nested);

    CCNode* controlled = load(R"({"class": "CCNode", "controllerMode": true, "controller": "DemoController",
        "children": [{"class": "CCNode", "member": "m_pOutlet"}]})");
    ASSERT_NE(controlled, nullptr);
    EXPECT_EQ(manager(controlled)->getDocumentControllerName(), "DemoController");
    ASSERT_EQ(lastReader->getOwnerOutletNodes()->count(), 1u);
    EXPECT_EQ(lastReader->getOwnerOutletNodes()->objectAtIndex(0), childAt(controlled, 0));
}

TEST(LayoutCompilerErrorTest, ErrorsNameTheFileAndTheNode) {
    const struct {
        const char* layout;
        const char* message;
    } cases[] = {
        {R"({"class": "CCLayer", "children": [{"class": "Bogus"}]})",
         "page.json: node /CCLayer/Bogus[0]: unknown class 'Bogus' (a custom class names its \"base\")"},
        {R"({"class": "CCLayer", "children": [{"class": "CCNode"}, {"class": "CCSprite", "member": "m_pIcon", "colour": [1, 2, 3]}]})",
         "page.json: node /CCLayer/CCSprite[1] (m_pIcon): unknown property 'colour' of class 'CCSprite'"},
        {R"({"class": "CCNode", "position": "middle"})",
         "page.json: node /CCNode: property 'position' (Position): a position is [x, y] or one of"},
        {R"({"class": "CCNode", "position": ["50%", 20]})", "a position is either all points or all percent"},
        {R"({"class": "CCLayerColor", "opacity": 300})", "property 'opacity' (Byte): expected a number from 0 to 255"},
        {R"({"class": "CCMenuItem"})", "node /CCMenuItem: class 'CCMenuItem' is a base class no document names"},
        {R"({"class": "Mine", "base": "Nothing"})", "node /Mine: unknown base class 'Nothing'"},
        {R"({"class": "CCNode", "custom": {"tag": 1}})", "custom property 'tag' is a property of 'CCNode'"},
        {R"({"class": "CCNode", "custom": {"List": [1]}})", "custom property 'List' is true/false"},
        {R"({"class": "CCNode", "animations": {"Intro": {}}})", "node /CCNode: animation of unknown sequence 'Intro'"},
        {R"({"class": "CCLabelTTF", "fontSize": 20, "sequences": [{"name": "A", "duration": 1}],
             "animations": {"A": {"fontSize": [[0, 20]]}}})",
         "a property of type 26 cannot be animated"},
        {R"({"class": "CCNode", "sequences": [{"name": "A", "duration": 1}],
             "animations": {"A": {"position": [[0, [0, 0]]]}}})",
         "animated 'position' needs its value on the node too"},
        {R"({"class": "CCNode", "position": [0, 0], "sequences": [{"name": "A", "duration": 1}],
             "animations": {"A": {"position": [[0, [0, 0], "wobbly"]]}}})",
         "unknown easing 'wobbly'"},
        {R"({"class": "CCNode", "sequences": [{"name": "A", "duration": 1, "next": "B"}]})",
         "page.json: sequence 'A': \"next\" names no sequence"},
        {R"({"class": "CCNode", "controller": "X"})", "a \"controller\" needs \"controllerMode\": true"},
        {R"({"class": "CCNode", "member": "a", "rootMember": "b"})", "either to the owner or to the document root"},
        {R"({"class": "CCNode",)", "page.json: not JSON"},
    };
    for (const auto& c : cases) {
        Document doc;
        std::string error;
        EXPECT_FALSE(LayoutCompiler().compile(c.layout, "page.json", doc, error)) << c.layout;
        EXPECT_NE(error.find(c.message), std::string::npos) << "got: " << error;
    }
}

}  // namespace
