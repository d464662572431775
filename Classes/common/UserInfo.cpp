#include "UserInfo.h"

#include "CoreTableRecords.h"
#include "DataManager.h"
#include "IRoleBonuses.h"
#include "NotificationHandlers.h"
#include "NotificationIds.h"
#include "SlotInfoList.h"
#include "CCDirector.h"
#include "label_nodes/CCLabelTTF.h"
#include "touch_dispatcher/CCTouch.h"
#include "touch_dispatcher/CCTouchDispatcher.h"
#include "tools/CCProgress.h"

#include <cstdio>
#include <string>
#include <utility>

using namespace engine;

namespace {

// The class named in the log lines of its members.
const char kOwner[] = "UserInfo";

std::function<void()>& statisticOpener() {
    static std::function<void()> opener;
    return opener;
}

UserInfo::ClanStandingSource& clanStandingSource() {
    static UserInfo::ClanStandingSource source;
    return source;
}

UserInfo::ScoreSource& rotaryScoreSource() {
    static UserInfo::ScoreSource source;
    return source;
}

void setNumber(CCLabelTTF* label, int value) {
    if (label) label->setString(std::to_string(value).c_str());
}

void setRange(CCLabelTTF* label, int low, int high) {
    if (!label) return;
    char text[32];
    std::snprintf(text, sizeof text, "%d-%d", low, high);
    label->setString(text);
}

void setBar(CCProgress* bar, int current, int maximum) {
    if (bar) bar->setProgress(current, maximum, "", true);
}

}  // namespace

UserInfo* UserInfo::create() {
    UserInfo* bar = new UserInfo;
    if (!bar->init()) {
        bar->release();
        return nullptr;
    }
    bar->autorelease();
    return bar;
}

UserInfo::UserInfo()
    : LayoutOwner(
          kOwner,
          {PageMember::optional("exp", &exp_Progress), PageMember::optional("energy", &energy_Progress),
           PageMember::optional("physical", &physical_Progress), PageMember::optional("lineup", &lineup_Progress),
           PageMember::optional("lv", &lvTTF), PageMember::optional("money", &moneyTTF),
           PageMember::optional("gold", &goldTTF), PageMember::optional("name", &nameTTF),
           PageMember::optional("attack", &attackTTF), PageMember::optional("defense", &defenseTTF),
           PageMember::optional("banggong", &banggongTTF), PageMember::optional("weimin", &weiminTTF),
           PageMember::optional("soul", &soulTTF), PageMember::optional("score", &scoreTTF)},
          {}) {}

void UserInfo::refresh() { showRole(&DataManager::getInstance()->getRoleInfo()); }

void UserInfo::hearRole(RoleInfo* role) {
    if (!m_bIgnoreUpdates) showRole(role);
}

void UserInfo::hearRedraw() {
    if (!m_bIgnoreUpdates) refresh();
}

void UserInfo::showRole(const RoleInfo* posted) {
    if (!posted) return;
    const RoleInfo& role = *posted;
    const RoleCfg* row = role.role_cfg;
    if (nameTTF) nameTTF->setString(role.name.c_str());
    setNumber(lvTTF, role.level);
    setNumber(moneyTTF, role.money);
    setNumber(goldTTF, role.gold);

    const IRoleBonuses* bonuses = RoleInfo::bonuses();
    const int physicalExtra = bonuses ? bonuses->getPhysicalExtra(role.vip) : 0;
    setBar(exp_Progress, role.exp, row ? row->max_exp : 0);
    setBar(energy_Progress, role.energy, row ? row->max_energy : 0);
    setBar(physical_Progress, role.physical, (row ? row->max_physical : 0) + physicalExtra);
    setBar(lineup_Progress, SlotInfoList::countFilledSlots(), row ? row->max_slot_size : 0);

    setRange(attackTTF, role.min_attack, role.max_attack);
    setRange(defenseTTF, role.min_defence, role.max_defence);
    // The clan standing shows 0 while the player has no clan details.
    int contribution = 0, exploit = 0;
    if (!clanStandingSource() || !clanStandingSource()(contribution, exploit)) contribution = exploit = 0;
    setNumber(banggongTTF, contribution);
    setNumber(weiminTTF, exploit);
    if (soulTTF) soulTTF->setString(std::to_string(unsigned(role.soul)).c_str());
    if (scoreTTF) scoreTTF->setString(std::to_string(rotaryScoreSource() ? rotaryScoreSource()() : 0u).c_str());
}

void UserInfo::onEnter() {
    CCSprite::onEnter();
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, true);
    m_notifications.start();
    refresh();
}

void UserInfo::onExit() {
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    m_notifications.stop();
    CCSprite::onExit();
}

void UserInfo::showStatistic() {
    if (statisticOpener()) statisticOpener()();
}

void UserInfo::setStatisticOpener(std::function<void()> opener) { statisticOpener() = std::move(opener); }

bool UserInfo::hasStatisticOpener() { return bool(statisticOpener()); }

void UserInfo::setClanStandingSource(ClanStandingSource source) { clanStandingSource() = std::move(source); }

bool UserInfo::hasClanStandingSource() { return bool(clanStandingSource()); }

void UserInfo::setRotaryScoreSource(ScoreSource source) { rotaryScoreSource() = std::move(source); }

bool UserInfo::hasRotaryScoreSource() { return bool(rotaryScoreSource()); }

bool UserInfo::contains(CCTouch* touch) {
    CCNode* parent = getParent();
    if (!parent) return false;
    return boundingBox().containsPoint(parent->convertTouchToNodeSpace(touch));
}

bool UserInfo::ccTouchBegan(CCTouch* touch, CCEvent*) { return contains(touch); }

void UserInfo::ccTouchEnded(CCTouch* touch, CCEvent*) {
    if (contains(touch)) showStatistic();
}

// The role's own post carries its figures; the clan's, the beauties' and the rotary table's redraw from the
// store.
NotificationHandlers<UserInfo> UserInfo::notifications() {
    return {on<kRoleChanged>(&UserInfo::hearRole),        on<kInSept>(&UserInfo::hearRedraw),
            on<kBeautiesChanged>(&UserInfo::hearRedraw),  on<kBeautyLoved>(&UserInfo::hearRedraw),
            on<kBeautyLevelledUp>(&UserInfo::hearRedraw), on<kRotaryTableChanged>(&UserInfo::hearRedraw)};
}
