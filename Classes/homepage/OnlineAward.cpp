#include "OnlineAward.h"

#include "ActivityConfigTable.h"
#include "NotificationHandlers.h"
#include "ActivityDataInfo.h"
#include "ActivityDataManager.h"
#include "CallbackTable.h"
#include "LoadingPage.h"
#include "MessageTips.h"
#include "NotificationIds.h"
#include "ActivitySenders.h"
#include "ServerTime.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCCustomLoaderRegistry.h"
#include "tools/CCTimerLabelTTF.h"

#include <string>

using namespace engine;

namespace {

const char kOwner[] = "OnlineAward";
const int kLoadingSeconds = 15;

}  // namespace

OnlineAward* OnlineAward::create() {
    OnlineAward* node = new OnlineAward();
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

void OnlineAward::registerLoader() {
    CCCustomLoaderRegistry::sharedRegistry()->addLoader("OnlineAward", OnlineAwardLoader::loader());
}

// Each member may be left out of the layout; the button goes on without it.
OnlineAward::OnlineAward()
    : LayoutOwner(kOwner,
                  {PageMember::optional("m_pLabelTimer", &m_pLabelTimer),
                   PageMember::optional("m_pOnlineGiftBtn", &m_pOnlineGiftBtn),
                   PageMember::optional("m_pSpriteSign", &m_pSpriteSign),
                   PageMember::optional("m_pSpriteLabelBG", &m_pSpriteLabelBG)},
                  {{"onClickBtn", &OnlineAward::onClickBtn}}) {}

void OnlineAward::onEnter() {
    CCNode::onEnter();
    m_notifications.start();
    refreshState();
}

void OnlineAward::onExit() {
    CCNode::onExit();
    m_notifications.stop();
}

NotificationHandlers<OnlineAward> OnlineAward::notifications() {
    return {on<kActivityStatesChanged>(&OnlineAward::onActivityStatesChanged),
            on<kActivityFinished>(&OnlineAward::onActivityFinished)};
}

void OnlineAward::onActivityStatesChanged() { refreshState(); }

void OnlineAward::onActivityFinished(engine::CCInteger* ret, engine::CCDictionary* reply) {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
    CCInteger* id = reply ? dynamic_cast<CCInteger*>(reply->objectForKey("activity_info_id")) : nullptr;
    if (ret && ret->getValue() == 0 && id && m_pPendingGift && id->getValue() == m_pPendingGift->id)
        showMessageTips(m_pPendingGift->comment2.c_str());
}

void OnlineAward::onClickBtn(CCObject*) {
    if (!m_pNextGift) return;
    if (m_pLabelTimer && m_pLabelTimer->isVisible()) return showMessageTips(m_pNextGift->comment3.c_str());
    m_pPendingGift = m_pNextGift;
    ActivitySenders::sendFinishActivity(uint32_t(m_pNextGift->id));
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kLoadingSeconds);
}

int OnlineAward::getRemainingTime(uint64_t since, int wait, uint64_t now) {
    if (since >= now) return wait;
    const uint64_t elapsed = now - since;
    return wait > 0 && elapsed < uint64_t(wait) ? int(uint64_t(wait) - elapsed) : 0;
}

void OnlineAward::refreshState() {
    const ActivityDataManager* states = ActivityDataManager::getInstance();
    if (states->isActivityGroupFinished(kGiftType)) return setVisible(false);
    setVisible(true);
    m_pNextGift = states->getNextActivityCfg(kGiftType);
    if (!m_pNextGift) return setVisible(false);
    // A gift without one before it counts from the beginning of time: it is ready.
    const ActivityDataInfo* previous = states->getActivityInfo(uint32_t(m_pNextGift->front_activity_id));
    const uint64_t since = previous ? previous->getEndTime() : 0;
    const int remaining = getRemainingTime(since, m_pNextGift->value_1, ServerTime::getInstance()->getCurrentTime());
    if (remaining <= 0) return showReady(true);
    showReady(false);
    if (!m_pLabelTimer) return;
    m_pLabelTimer->setCountdown(remaining);
    m_pLabelTimer->setFinishCallback(this, callfuncN_selector(OnlineAward::onCountdownFinished));
}

void OnlineAward::onCountdownFinished(CCNode*) { showReady(true); }

void OnlineAward::showReady(bool ready) {
    if (m_pLabelTimer) m_pLabelTimer->setVisible(!ready);
    if (m_pSpriteLabelBG) m_pSpriteLabelBG->setVisible(!ready);
    if (m_pSpriteSign) m_pSpriteSign->setVisible(ready);
}
