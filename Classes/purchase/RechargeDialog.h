#pragma once

#include "LayoutOwner.h"
#include "NotificationSubscription.h"
#include "tools/CCTableViewDialog.h"
#include "tools/CCTableViewExtDelegate.h"

namespace engine {
class CCArray;
class CCMenuItem;
class CCDictionary;
class CCInteger;
class CCString;
}  // namespace engine
class CCAsynImageLoader;
class IRechargePlatform;

// The one place the player buys gold: the recharge offers of the platform's store, the rewards of
// the first charge with their claim button, and links to the rules and the VIP page. Every recharge
// button of the game opens it through showDialog.
class RechargeDialog : public LayoutOwner<RechargeDialog, CCTableViewDialog>, public CCTableViewExtDelegate {
public:
    static constexpr int kFirstChargeActivity = 1001;
    static const char* layoutFile() { return "ui_ccb/recharge_dialog.ccbi"; }

    // The platform adapter; the app puts it in place (not owned). Without one there is no payment.
    static void setPlatform(IRechargePlatform* platform);
    static IRechargePlatform* platform();

    static RechargeDialog* showDialog();
    RechargeDialog();
    ~RechargeDialog() override;

    void setupDialog();
    void setupRechargeList();
    engine::CCArray* getRechargeList() const { return m_pOffers; }

    void onEnter() override;
    void onExit() override;
    CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) override;

    void onClickIntroduceBtn(engine::CCObject* sender);
    void onClickRecevieFirstChargeBtn(engine::CCObject* sender);
    void onClickViewVIP(engine::CCObject* sender);

private:
    void setupAwards();
    void onClickCloseBtn(engine::CCObject* sender);
    // The first charge's claim, the platform's payment answers, a processed order.
    void onFirstChargeClaimed(engine::CCInteger* result, engine::CCDictionary* award);
    void onPaid();
    void onPayFailed(engine::CCString* code, engine::CCObject* result);

    engine::CCArray* m_pOffers = nullptr;
    CCAsynImageLoader* m_pImageLoader = nullptr;
    CCTableViewExt* m_pRechargeList = nullptr;
    engine::CCNode* m_pAwardsNode = nullptr;
    engine::CCMenuItem* m_pCloseBtn = nullptr;
    engine::CCMenuItem* m_pGetAwardBtn = nullptr;
    engine::CCMenuItem* m_pGetAward = nullptr;
    NotificationSubscription<RechargeDialog> m_notifications;
};
