#include "UserInfo.h"

#include "CoreTableRecords.h"
#include "DataManager.h"
#include "IRoleBonuses.h"
#include "NotificationManager.h"
#include "NotificationMsg.h"
#include "SlotInfoList.h"
#include "label_nodes/CCLabelTTF.h"
#include "tools/CCProgress.h"

#include <cstdio>
#include <cstring>
#include <string>

using namespace engine;

namespace {

template <typename T>
bool assign(T*& member, CCNode* node) {
    T* typed = dynamic_cast<T*>(node);
    if (!typed) return false;
    typed->retain();
    CC_SAFE_RELEASE(member);
    member = typed;
    return true;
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

UserInfo::~UserInfo() {
    CC_SAFE_RELEASE(exp_Progress);
    CC_SAFE_RELEASE(energy_Progress);
    CC_SAFE_RELEASE(physical_Progress);
    CC_SAFE_RELEASE(lineup_Progress);
    CC_SAFE_RELEASE(lvTTF);
    CC_SAFE_RELEASE(moneyTTF);
    CC_SAFE_RELEASE(goldTTF);
    CC_SAFE_RELEASE(nameTTF);
    CC_SAFE_RELEASE(attackTTF);
    CC_SAFE_RELEASE(defenseTTF);
    CC_SAFE_RELEASE(banggongTTF);
    CC_SAFE_RELEASE(weiminTTF);
    CC_SAFE_RELEASE(soulTTF);
}

bool UserInfo::onAssignCCBMemberVariable(CCObject* target, const char* memberName, CCNode* node) {
    if (target != this || !memberName) return false;
    const std::string name = memberName;
    if (name == "exp") return assign(exp_Progress, node);
    if (name == "energy") return assign(energy_Progress, node);
    if (name == "physical") return assign(physical_Progress, node);
    if (name == "lineup") return assign(lineup_Progress, node);
    if (name == "lv") return assign(lvTTF, node);
    if (name == "money") return assign(moneyTTF, node);
    if (name == "gold") return assign(goldTTF, node);
    if (name == "name") return assign(nameTTF, node);
    if (name == "attack") return assign(attackTTF, node);
    if (name == "defense") return assign(defenseTTF, node);
    if (name == "banggong") return assign(banggongTTF, node);
    if (name == "weimin") return assign(weiminTTF, node);
    if (name == "soul") return assign(soulTTF, node);
    return false;
}

void UserInfo::refresh() {
    const RoleInfo& role = DataManager::getInstance()->getRoleInfo();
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
    setNumber(banggongTTF, 0);
    setNumber(weiminTTF, 0);
    if (soulTTF) soulTTF->setString(std::to_string(unsigned(role.soul)).c_str());
}

void UserInfo::onEnter() {
    CCSprite::onEnter();
    NotificationManager::getInstance()->addObserver(this);
    refresh();
}

void UserInfo::onExit() {
    NotificationManager::getInstance()->removeObserver(this);
    CCSprite::onExit();
}

void UserInfo::onNotification(NotificationMsg* message) {
    if (m_bIgnoreUpdates) return;
    if (message->id == kSeptDetailNotification || message->id == kRoleChangedNotification) refresh();
}
