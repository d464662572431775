#pragma once

#include <memory>
#include <string>

#include "BasePage.h"
#include "CCBReader/CCBAnimationManager.h"
#include "StrengthenBarSteps.h"
#include "tools/CCAsynImageLoader.h"

class CardInfo;
class OldCardInfo;
class ZintProgress;
struct CardCfg;
namespace engine {
class CCDictionary;
class CCScene;
class CCSprite;
}  // namespace engine

// Plays one strengthening after the server applied it: the consumed cards around the target, the
// level and experience bar running from the old state to the new one, the attribute rows and a
// result timeline. A tap skips the bar; after the result a tap goes back to the strengthen page.
class StrengthenAnimPage : public BasePage, public engine::extension::CCBAnimationManagerDelegate {
public:
    static const char* layoutFile() { return "ui_ccb/strengthen_animation.ccbi"; }
    static const char* progressFile() { return "ui_ccb/strengthen_animprogress.ccbi"; }
    static constexpr int kMaterialSlots = 6;
    // The root's children showing the consumed cards, in filling order.
    static constexpr int kMaterialSlotTags[kMaterialSlots] = {3, 4, 2, 5, 1, 6};

    static StrengthenAnimPage* create();
    static engine::CCScene* scene();
    ~StrengthenAnimPage() override;

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;
    void completedAnimationSequenceNamed(const char* name) override;

    void setupWithResult(engine::CCDictionary* result, OldCardInfo* old);
    bool isAnimating() const { return m_bAnimating; }
    bool isResultShown() const { return m_bResultShown; }
    const std::string& getResultTimeline() const { return m_resultTimeline; }
    ZintProgress* getProgress() const { return m_pProgress; }
    // Child 2 of a row: the language text and the old value, then the new value in child 4.
    static std::string attributeRowText(unsigned textId, const std::string& oldText);

private:
    friend class ListPageSupport;
    StrengthenAnimPage();

    engine::CCNode* readLayout(const char* layout) override;
    bool onLoaded() override;

    void setLevelLabel(int level);
    void stepProgress();
    void onProgressDone(ZintProgress* bar);
    void playResult();
    void showCardPicture(engine::CCNode* node, const CardCfg& cfg);
    void setAttributeRow(engine::CCNode* row, unsigned textId, const std::string& oldText, const std::string& newText);
    void showAttributes(const OldCardInfo& old);
    void showMaterials(engine::CCArray* infoIds, bool knight);
    void startJumping();
    void playStrengthenMusic(engine::CCNode* sender);

    int m_nOldLevel = 0;
    int m_nNewLevel = 0;
    std::unique_ptr<StrengthenBarSteps> m_steps;
    ZintProgress* m_pProgress = nullptr;
    engine::extension::CCBAnimationManager* m_pAnimationManager = nullptr;
    const CardInfo* m_pCardInfo = nullptr;
    bool m_bAnimating = false;
    bool m_bResultShown = false;
    std::string m_resultTimeline;
    engine::CCSprite* m_pLightSprite = nullptr;
    CCAsynImageLoader m_imageLoader;
};
