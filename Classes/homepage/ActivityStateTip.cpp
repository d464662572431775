#include "ActivityStateTip.h"

#include "CallbackTable.h"
#include "NotificationHandlers.h"
#include "DataManager.h"
#include "GameServices.h"
#include "ICommonUi.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "QorvLanguage.h"
#include "ActivitySenders.h"
#include "SeptDataManager.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"
#include "label_nodes/CCLabelTTF.h"
#include "tools/CCCustomLoaderRegistry.h"
#include "tools/CCTimerLabelTTF.h"

#include <string>

using namespace engine;

namespace {

const int kWorldBossActivity = 301;
const int kWorldBossTab = 4;
const int kWorldBossLevel = 35;
const unsigned kClanBossText = 40079;
const unsigned kWorldBossText = 45075;
const unsigned kPointBattleText = 920428;
const unsigned kNoClanText = 40075;
const unsigned kWorldBossLevelText = 45076;

// The integer under the key; absent (false) when the dictionary lacks it.
bool integerAt(CCDictionary* dictionary, const char* key, int& value) {
    const CCInteger* found = dictionary ? dynamic_cast<CCInteger*>(dictionary->objectForKey(key)) : nullptr;
    if (found) value = found->getValue();
    return found != nullptr;
}

std::string text(unsigned id) { return QorvLanguage::getInstance()->getText(id); }

}  // namespace

ActivityStateTip* ActivityStateTip::create() {
    ActivityStateTip* tip = new ActivityStateTip();
    if (!tip->init()) {
        tip->release();
        return nullptr;
    }
    tip->autorelease();
    return tip;
}

void ActivityStateTip::registerLoader() {
    CCCustomLoaderRegistry::sharedRegistry()->addLoader("ActivityStateTip", ActivityStateTipLoader::loader());
}

// A layout without the timer or the name makes a note that never shows.
ActivityStateTip::ActivityStateTip()
    : LayoutOwner(
          "ActivityStateTip",
          {PageMember::optional("m_pLabelTimer", &m_pLabelTimer), PageMember::optional("m_pLabelName", &m_pLabelName)},
          {{"onClickBtn", &ActivityStateTip::onClickBtn}}) {}

bool ActivityStateTip::init() { return CCNode::init(); }

void ActivityStateTip::onEnter() {
    CCNode::onEnter();
    setVisible(false);
    m_notifications.start();
    ActivitySenders::sendGetActivityNotify();
}

void ActivityStateTip::onExit() {
    CCNode::onExit();
    m_notifications.stop();
}

NotificationHandlers<ActivityStateTip> ActivityStateTip::notifications() {
    return {on<kActivityNotice>(&ActivityStateTip::onActivityNotice)};
}

void ActivityStateTip::onActivityNotice(engine::CCDictionary* first) { updateState(first); }

void ActivityStateTip::updateState(CCDictionary* state) {
    int type = 0;
    if (!integerAt(state, "type", type) || type == 0) {
        setVisible(false);
        return;
    }
    setVisible(true);
    m_nType = type;
    if (type != kClanBoss && type != kWorldBoss && type != kPointBattle) return;
    int running = 0, remaining = 0;
    if (!integerAt(state, "state", running) || running == 0 || !integerAt(state, "remainTime", remaining) ||
        remaining < 1 || !m_pLabelTimer || !m_pLabelName) {
        setVisible(false);
        return;
    }
    m_pLabelTimer->setFinishCallback(this, callfuncN_selector(ActivityStateTip::onCountdownEnd));
    m_pLabelTimer->setCountdown(remaining);
    const unsigned name = type == kClanBoss ? kClanBossText : type == kWorldBoss ? kWorldBossText : kPointBattleText;
    m_pLabelName->setString(text(name).c_str());
}

void ActivityStateTip::onCountdownEnd(CCNode*) { setVisible(false); }

void ActivityStateTip::onClickBtn(CCObject*) {
    const bool inSept = SeptDataManager::getInstance()->hasSept();
    switch (m_nType) {
        case kClanBoss:
        case kPointBattle:
            if (inSept && m_nType == kClanBoss)
                Notification::post<kOpenSeptBossBattlePage>();
            else if (inSept)
                Notification::post<kOpenPointBattlePage>();
            else
                GameServices::ui().showMessageTips(text(kNoClanText));
            break;
        case kWorldBoss:
            if (DataManager::getInstance()->getRoleInfo().level >= kWorldBossLevel)
                Notification::post<kOpenActivityPage>(nullptr, CCInteger::create(kWorldBossActivity),
                                                      CCInteger::create(kWorldBossTab));
            else
                GameServices::ui().showMessageTips(text(kWorldBossLevelText));
            break;
        default:
            break;
    }
}
