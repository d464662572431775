#pragma once

#include "BloodBattleRunHeader.h"
#include "CCBReader/CCBMemberVariableAssigner.h"
#include "CCBReader/CCBSelectorResolver.h"
#include "ObserverProtocol.h"
#include "layers_scenes_transitions_nodes/CCLayer.h"
#include "tools/CCAsynImageLoader.h"

namespace engine {
class CCLabelTTF;
class CCMenuItem;
class CCScene;
class CCSprite;
}  // namespace engine

// A buff stage of a blood-battle run: the stars held, the run's bonuses and the three offered
// buffs, each bought with stars. A bought buff shows the run's new bonus and leads on to the
// monster page after a second.
class BloodBattleBufferPage : public engine::CCLayer,
                              public engine::extension::CCBSelectorResolver,
                              public engine::extension::CCBMemberVariableAssigner,
                              public ObserverProtocol {
public:
    static const char* layoutFile() { return "ui_ccb/bloodbattle_buffer.ccbi"; }
    static const int kOfferCount = 3;

    static engine::CCScene* scene();
    static BloodBattleBufferPage* create();
    ~BloodBattleBufferPage() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* memberName, engine::CCNode* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override;
    engine::extension::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject*, const char*) override {
        return nullptr;
    }
    void onNotification(NotificationMsg* message) override;

    void refresh();
    void showOffer(int buffId, int offer);
    void showBuffTip();
    int getMode() const { return m_nMode; }
    engine::CCMenuItem* getBuyButton(int offer) const { return m_pExchangeBtns[offer]; }

private:
    BloodBattleBufferPage() = default;

    bool allBound() const;
    void openMonsterPage();

    void onClickBuyBuffBtn(engine::CCObject* sender);
    void onClickHelpBtn(engine::CCObject* sender);
    void onClickRankBtn(engine::CCObject* sender);
    void onClickBackBtn(engine::CCObject* sender);

    int m_nChosenBuffId = 0;
    CCAsynImageLoader m_imageLoader;
    int m_nMode = 1;
    BloodBattleRunHeader m_header;
    engine::CCSprite* m_pSpriteBuffNum[kOfferCount] = {};
    engine::CCLabelTTF* m_pLabelCostStar[kOfferCount] = {};
    engine::CCMenuItem* m_pExchangeBtns[kOfferCount] = {};
    engine::CCSprite* m_pSpriteBuffIcon[kOfferCount] = {};
};
