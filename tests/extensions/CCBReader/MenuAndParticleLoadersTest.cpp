#include <cstring>

#include "CCBReader/CCBMemberVariableAssigner.h"
#include "testsupport/CCBTestSupport.h"
#include "testsupport/TextureTestSupport.h"
#include "menu_nodes/CCMenu.h"
#include "menu_nodes/CCMenuItemImage.h"
#include "particle_nodes/CCParticleSystemQuad.h"

using namespace ccbtest;

namespace {

// An owner whose "onClickClose" counts the activations of menu items.
class Owner : public CCObject, public CCBSelectorResolver {
public:
    SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) override {
        return target == this && strcmp(name, "onClickClose") == 0 ? menu_selector(Owner::onClickClose) : nullptr;
    }
    SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject*, const char*) override { return nullptr; }
    void onClickClose(CCObject*) { ++clicks; }
    int clicks = 0;
};

class MenuAndParticleLoadersTest : public CCBTest {
protected:
    void SetUp() override {
        CCBTest::SetUp();
        ASSERT_TRUE(testsupport::textureTestGL());
    }
};

TEST_F(MenuAndParticleLoadersTest, MenuItemCallsTheOwnersHandlerAndTakesItsEnabledSwitch) {
    Document doc;
    doc.root = node("CCMenu", {check("isTouchEnabled", true)},
                    {node("CCMenuItemImage", {Property{kCCBPropTypeBlock, "block", {Str("onClickClose"), U(2)}}}),
                     node("CCMenuItemImage", {Property{kCCBPropTypeBlock, "block", {Str("onClickClose"), U(2)}},
                                              check("isEnabled", false)})});
    Owner* owner = new Owner();
    CCNode* root = read(doc, owner);
    ASSERT_NE(dynamic_cast<CCMenu*>(root), nullptr);
    auto* enabled = dynamic_cast<CCMenuItemImage*>(childAt(root, 0));
    auto* disabled = dynamic_cast<CCMenuItemImage*>(childAt(root, 1));
    ASSERT_NE(enabled, nullptr);
    ASSERT_NE(disabled, nullptr);
    enabled->activate();
    EXPECT_EQ(owner->clicks, 1);
    EXPECT_FALSE(disabled->isEnabled());
    owner->release();
}

TEST_F(MenuAndParticleLoadersTest, ParticleSystemTakesModesQuantitiesAndVariances) {
    Document doc;
    doc.root =
        node("CCParticleSystemQuad",
             {Property{kCCBPropTypeIntegerLabeled, "emitterMode", {S(1)}}, integer("totalParticles", 50),
              Property{kCCBPropTypeFloatVar, "life", {F(2), F(0.5)}},
              Property{kCCBPropTypeFloatVar, "rotatePerSecond", {F(30), F(3)}},
              Property{kCCBPropTypeColor4FVar, "startColor", {F(1), F(0.5), F(0), F(1), F(0), F(0), F(0.25), F(0)}},
              Property{kCCBPropTypePoint, "gravity", {F(0), F(-10)}}});
    testing::internal::CaptureStderr();
    auto* particles = dynamic_cast<CCParticleSystemQuad*>(read(doc));
    std::string log = testing::internal::GetCapturedStderr();
    ASSERT_NE(particles, nullptr);
    EXPECT_EQ(particles->getEmitterMode(), 1);
    EXPECT_EQ(particles->getTotalParticles(), 50u);
    EXPECT_FLOAT_EQ(particles->getLife(), 2);
    EXPECT_FLOAT_EQ(particles->getLifeVar(), 0.5f);
    EXPECT_FLOAT_EQ(particles->getStartColorVar().b, 0.25f);
    EXPECT_EQ(log.find("Unexpected property"), std::string::npos) << log;
}

TEST_F(MenuAndParticleLoadersTest, ParticleCountsOutsideWhatTheQuadsCanIndexFailTheLoad) {
    struct Case {
        int total;
        bool loads;
    } cases[] = {{16384, true}, {0, true}, {16385, false}, {-1, false}, {0x7FFFFFFF, false}};
    for (const Case& c : cases) {
        Document doc;
        doc.root = node("CCParticleSystemQuad", {integer("totalParticles", c.total)});
        testing::internal::CaptureStderr();
        auto* particles = dynamic_cast<CCParticleSystemQuad*>(read(doc));
        std::string log = testing::internal::GetCapturedStderr();
        if (c.loads) {
            ASSERT_NE(particles, nullptr) << c.total;
            EXPECT_EQ(particles->getTotalParticles(), static_cast<unsigned int>(c.total));
        } else {
            EXPECT_EQ(particles, nullptr) << c.total;
            EXPECT_NE(log.find("totalParticles " + std::to_string(c.total) + " out of range"), std::string::npos)
                << log;
        }
    }
}

}  // namespace
