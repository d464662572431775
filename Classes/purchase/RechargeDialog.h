#pragma once

#include "LayoutFactory.h"
#include "NotificationSubscription.h"
#include "tools/CCTableViewDialog.h"
#include "tools/CCTableViewExtDelegate.h"

namespace engine {
class CCArray;
class CCDictionary;
class CCInteger;
class CCString;
}  // namespace engine
class CCAsynImageLoader;
class IRechargePlatform;

// The one place the player buys gold: the recharge offers of the platform's store, the rewards of
// the first charge with their claim button, and links to the rules and the VIP page. Every recharge
// button of the game opens it through showDialog.
class RechargeDialog : public CCTableViewDialog, public CCTableViewExtDelegate {
public:
    static constexpr int kFirstChargeActivity = 1001;
    static const char* layoutFile() { return "ui_ccb/recharge_dialog.ccbi"; }

    // The platform adapter; the app puts it in place (not owned). Without one there is no payment.
    static void setPlatform(IRechargePlatform* platform);
    static IRechargePlatform* platform();

    static RechargeDialog* showDialog();
    static RechargeDialog* createWithCCBI(const char* file) { return LayoutFactory::create<RechargeDialog>(file); }
    ~RechargeDialog() override;

    void setupDialog();
    void setupRechargeList();
    engine::CCArray* getRechargeList() const { return m_pOffers; }

    void onEnter() override;
    void onExit() override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override;
    CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) override;

    void onClickIntroduceBtn(engine::CCObject* sender);
    void onClickRecevieFirstChargeBtn(engine::CCObject* sender);
    void onClickViewVIP(engine::CCObject* sender);

private:
    friend class LayoutFactory;
    RechargeDialog();
    engine::CCNode* member(const char* name);
    void setupAwards();
    void onClickCloseBtn(engine::CCObject* sender);
    // The first charge's claim, the platform's payment answers, a processed order.
    void onFirstChargeClaimed(engine::CCInteger* result, engine::CCDictionary* award);
    void onPaid();
    void onPayFailed(engine::CCString* code, engine::CCObject* result);

    engine::CCArray* m_pOffers = nullptr;
    CCAsynImageLoader* m_pImageLoader = nullptr;
    NotificationSubscription<RechargeDialog> m_notifications;
};
