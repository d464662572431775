#include "ActivityCookWinePage.h"

#include "ActivityConfigTable.h"
#include "NotificationHandlers.h"
#include "ActivityDataInfo.h"
#include "ActivityDataManager.h"
#include "CallbackTable.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "GuideManager.h"
#include "LoadingPage.h"
#include "MessageTips.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "QorvLanguage.h"
#include "RoleInfo.h"
#include "ActivitySenders.h"
#include "ServerTime.h"
#include "VipModel.h"
#include "cocoa/CCInteger.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"

#include <string>

using namespace engine;

namespace {

const char kOwner[] = "ActivityCookWinePage";
const char kLayout[] = "ui_ccb/activity_wine.ccbi";
const char kBackground[] = "mainresource/bg/9.jpg";
const char kDrunkFrame[] = "activity_wine_drinked_sign.png", kWaitingFrame[] = "activity_wine_time_sign.png",
           kOpenFrame[] = "activity_wine_allow_sign.png";
const int kWineType = 2, kLoadingSeconds = 15;
const int kGuideLevel = 9, kWineGuide = 13;
const unsigned kDrunkText = 32001, kDrunkAlreadyText = 32003, kNoWindowText = 32004, kFullText = 32006;

void tip(unsigned text) { showMessageTips(QorvLanguage::getInstance()->getText(text).c_str()); }

bool inWindow(const ActivityCfgData& activity, int hour) {
    return activity.value_1 <= hour && hour <= activity.value_2;
}

void setFrame(CCSprite* sprite, const char* name) {
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name))
        sprite->setDisplayFrame(frame);
}

}  // namespace

ActivityCookWinePage::ActivityCookWinePage()
    : BaseActivityPage(
          kOwner, kLayout, {{"m_pSpriteSign1", &m_pSpriteSign1}, {"m_pSpriteSign2", &m_pSpriteSign2}},
          CallbackTable<ActivityCookWinePage>({{"onClickDrinkBtn", &ActivityCookWinePage::onClickDrinkBtn}})) {}

bool ActivityCookWinePage::onLoaded() {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kLoadingSeconds);
    m_imageLoader.loadImage(kBackground, m_pSpriteBG, true, this,
                            static_cast<CCAsynImageLoader::SEL_ImageLoaded>(&ActivityCookWinePage::onBackgroundLoaded));
    m_pSpriteBG->setScale(1.5f);
    return true;
}

void ActivityCookWinePage::onBackgroundLoaded(const char*, CCObject*) {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
}

void ActivityCookWinePage::onEnter() {
    BaseActivityPage::onEnter();
    refreshSigns();
}

void ActivityCookWinePage::onEnterTransitionDidFinish() {
    BaseActivityPage::onEnterTransitionDidFinish();
    if (GuideManager::getInstance()->isFinished() && DataManager::getInstance()->getRoleInfo().level == kGuideLevel)
        Notification::postLater<kStartWeakGuide>(nullptr, CCInteger::create(kWineGuide));
}

NotificationHandlers<ActivityCookWinePage> ActivityCookWinePage::notifications() {
    return {on<kActivityStatesChanged>(&ActivityCookWinePage::onActivityStatesChanged),
            on<kActivityFinished>(&ActivityCookWinePage::onActivityFinished)};
}

void ActivityCookWinePage::onActivityStatesChanged() { refreshSigns(); }

void ActivityCookWinePage::onActivityFinished(engine::CCInteger* ret) {
    if (ret && ret->getValue() == 0) tip(kDrunkText);
}

CCSprite* ActivityCookWinePage::getSign(uint32_t activityId) const {
    if (activityId == kFirstWindow) return m_pSpriteSign1;
    if (activityId == kSecondWindow) return m_pSpriteSign2;
    return nullptr;
}

void ActivityCookWinePage::refreshSigns() {
    for (const ActivityCfgData* activity : ActivityConfigTable::getInstance()->getActivityCfgsByType(kWineType))
        if (activity) updateSign(*activity);
}

void ActivityCookWinePage::updateSign(const ActivityCfgData& activity) {
    CCSprite* sign = getSign(uint32_t(activity.id));
    if (!sign) return;
    switch (ActivityDataManager::getInstance()->getActivityState(uint32_t(activity.id))) {
        case ActivityDataInfo::kTaken:
            setFrame(sign,
                     inWindow(activity, ServerTime::getInstance()->getCurrentHour()) ? kDrunkFrame : kWaitingFrame);
            break;
        case ActivityDataInfo::kClaimable:
            m_pOpenActivity = &activity;
            setFrame(sign, kOpenFrame);
            break;
        case ActivityDataInfo::kNotAvailable:
            setFrame(sign, kWaitingFrame);
            break;
        default:
            break;
    }
}

bool ActivityCookWinePage::hasDrunkInCurrentWindow() {
    const int hour = ServerTime::getInstance()->getCurrentHour();
    const ActivityDataManager* states = ActivityDataManager::getInstance();
    for (const ActivityCfgData* activity : ActivityConfigTable::getInstance()->getActivityCfgsByType(kWineType)) {
        const ActivityDataInfo* record = activity ? states->getActivityInfo(uint32_t(activity->id)) : nullptr;
        if (record && record->getState() == ActivityDataInfo::kTaken && inWindow(*activity, hour)) return true;
    }
    return false;
}

void ActivityCookWinePage::onClickDrinkBtn(CCObject*) {
    if (hasDrunkInCurrentWindow()) return tip(kDrunkAlreadyText);
    if (!m_pOpenActivity) return tip(kNoWindowText);
    const RoleInfo& role = DataManager::getInstance()->getRoleInfo();
    const RoleCfg* row = ConfigDataManager::getInstance()->getRoleCfg(unsigned(role.level));
    const bool tired = row && (role.energy < row->max_energy ||
                               role.physical < row->max_physical + VipModel::getInstance()->getPhysicalExtra());
    if (!tired) return tip(kFullText);
    ActivitySenders::sendFinishActivity(uint32_t(m_pOpenActivity->id));
}
