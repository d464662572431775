#pragma once

#include "LayoutOwner.h"
#include "NotificationSubscription.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCDialog.h"

class CCTimerLabelTTF;
namespace engine {
class CCLabelTTF;
class CCSprite;
}  // namespace engine

// The clan's battle hall: the clan boss with its state, its summons and the way to its battle page
// above; the clan point battle, running or counting down to its opening, and the way to it below.
class SeptBossBattleDialog : public LayoutOwner<SeptBossBattleDialog, CCDialog> {
public:
    SeptBossBattleDialog();
    static const char* layoutFile() { return "ui_ccb/sept_boss_battle_info_dialog.ccbi"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    void showBossInfo();
    void showPointBattleInfo();

private:
    // Hears kSeptBossInfo.
    void onSeptBossInfo();
    // Hears kPointBattleInfo.
    void onPointBattleInfo();
    void showAvatar(int heroId);
    void onClickCloseBtn(engine::CCObject* sender);
    void onClickEnterBtn(engine::CCObject* sender);
    void onClickCallBtn(engine::CCObject* sender);
    void onClickEnterSeptBattleBtn(engine::CCObject* sender);
    void onConfirmCall(engine::CCObject* sender);

    engine::CCLabelTTF* m_pLabelDesc = nullptr;
    engine::CCLabelTTF* m_pLabelBossName = nullptr;
    engine::CCLabelTTF* m_pLabelOpenTime = nullptr;
    engine::CCLabelTTF* m_pLabelFightDesc = nullptr;
    engine::CCLabelTTF* m_pLabelBossState = nullptr;
    engine::CCSprite* m_pSpriteAvatar = nullptr;
    engine::CCSprite* m_pEffect = nullptr;
    engine::CCLabelTTF* m_pLabelState1 = nullptr;
    CCTimerLabelTTF* m_pTimerLabelTTF = nullptr;
    engine::CCSprite* m_pEffect1 = nullptr;
    engine::CCLabelTTF* m_pLabelTimeTitle = nullptr;
    CCAsynImageLoader m_imageLoader;

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<SeptBossBattleDialog> notifications();
    NotificationSubscription<SeptBossBattleDialog> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};
