#include "Statistic.h"

#include "CallbackTable.h"
#include "BeautyDataManager.h"
#include "CharactorCountDownData.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "IRoleBonuses.h"
#include "LineupBonusManager.h"
#include "NotificationIds.h"
#include "NotificationMsg.h"
#include "QorvLanguage.h"
#include "SeptDataManager.h"
#include "SeptDetailInfo.h"
#include "SlotInfoList.h"
#include "GUI/CCScrollView/CCScrollView.h"
#include "label_nodes/CCLabelTTF.h"
#include "tools/CCDialogStack.h"
#include "tools/CCLabelAtlasExt.h"
#include "tools/CCTimerLabelTTF.h"

#include <cstdio>
#include <string>

using namespace engine;
using engine::extension::CCScrollView;

namespace {

const char kOwner[] = "Statistic";
const char* const kLabelNames[Statistic::kLabelCount] = {"m_pname",
                                                         "m_plevel",
                                                         "m_pexp",
                                                         "m_pattack",
                                                         "m_pdefend",
                                                         "m_pSlot",
                                                         "m_pGold",
                                                         "m_pMoney",
                                                         "m_pcontribute",
                                                         "m_pexploit",
                                                         "m_penergy",
                                                         "m_pphysical",
                                                         "m_pextraexp",
                                                         "m_pextramoney",
                                                         "m_pextraenergyrecover",
                                                         "m_pextraphysicalrecover",
                                                         "m_pAttackCount",
                                                         "m_pAttackWin",
                                                         "m_pAttackWinRate",
                                                         "m_pAttackGainMoney",
                                                         "m_pAttackGainItem",
                                                         "m_pDefenseCount",
                                                         "m_pDefenseWin",
                                                         "m_pDefenseWinRate",
                                                         "m_pDefenseGainMoney",
                                                         "m_pBeautyAttack",
                                                         "m_pBeautyDefense"};
const char* const kTimerNames[Statistic::kTimerCount] = {"m_ptimefornextenergy", "m_ptimefornextphysical",
                                                         "m_ptimeforallenergy", "m_ptimeforallphysical"};
// The language texts after the four line-up bonus rates.
const unsigned kBonusTexts[] = {22017, 22018, 22019, 22020};
const char kVipNumbers[] = "mainresource/vip_numbers.png.mine";

std::string number(int value) { return std::to_string(value); }

std::string pair(int first, int second, const char* separator) {
    return std::to_string(first) + separator + std::to_string(second);
}

}  // namespace

int Statistic::winRate(int wins, int count) {
    return static_cast<int>(static_cast<float>(wins) / static_cast<float>(count == 0 ? 1 : count) * 100.0f);
}

Statistic::Statistic() : LayoutOwner(kOwner, memberRows(), {{"onQuitChicked", &Statistic::onQuitChicked}}) {
    setOpenActionEnabled(true);
}

std::vector<PageMember> Statistic::memberRows() {
    std::vector<PageMember> rows = {{"m_pContentView", &m_pContentView}, {"m_pVipRef", &m_pVipRef}};
    for (int i = 0; i < kLabelCount; ++i) rows.emplace_back(kLabelNames[i], &m_labels[i]);
    for (int i = 0; i < kTimerCount; ++i) rows.emplace_back(kTimerNames[i], &m_timers[i]);
    return rows;
}

void Statistic::onEnter() {
    CCLayer::onEnter();
    m_pContentView->setTouchPriority(getTouchPriority());
    const float hidden = m_pContentView->getViewSize().height - m_pContentView->getContainer()->getContentSize().height;
    m_pContentView->setContentOffset(CCPoint(0, hidden), false);
    refresh();
    CCDialogStack::sharedDialogStack()->push(this, 0);
}

void Statistic::refresh() {
    const RoleInfo& role = DataManager::getInstance()->getRoleInfo();
    const RoleCfg* row = role.role_cfg;
    const IRoleBonuses* bonuses = RoleInfo::bonuses();
    const SeptDetailInfo* sept = SeptDataManager::getInstance()->getSeptDetailInfo();
    auto show = [this](Label which, const std::string& text) { m_labels[which]->setString(text.c_str()); };

    show(kName, role.name);
    show(kLevel, number(role.level));
    show(kExp, number(role.exp));
    show(kAttack, pair(role.min_attack, role.max_attack, "-"));
    show(kDefend, pair(role.min_defence, role.max_defence, "-"));
    show(kSlot, pair(SlotInfoList::countFilledSlots(), int(SlotInfoList::getInstance().size()), "/"));
    show(kGold, number(role.gold));
    show(kMoney, number(role.money));
    show(kContribute, number(sept ? sept->getMyContribute() : 0));
    show(kExploit, number(sept ? sept->getMyExploit() : 0));
    show(kEnergy, pair(role.energy, row ? row->max_energy : 0, "/"));
    const int physicalExtra = bonuses ? bonuses->getPhysicalExtra(role.vip) : 0;
    show(kPhysical, pair(role.physical, (row ? row->max_physical : 0) + physicalExtra, "/"));

    const CharactorCountDownData* countDown = CharactorCountDownData::getInstance();
    m_timers[kAllEnergy]->setCountdown(countDown->energy_full_duration);
    m_timers[kAllPhysical]->setCountdown(countDown->physical_full_duration);
    m_timers[kNextEnergy]->setCountdown(countDown->energy_recover_duration);
    m_timers[kNextPhysical]->setCountdown(countDown->physical_recover_duration);

    for (int i = 0; i < LineupBonusManager::kBeautyBonusCount; ++i) {
        const int rate = LineupBonusManager::getInstance()->getBeautyBonus(i + 1);
        show(Label(kExtraExp + i), number(rate) + "%" + QorvLanguage::getInstance()->getText(kBonusTexts[i]));
    }

    show(kAttackCount, number(role.offense_count));
    show(kAttackWin, number(role.offense_win_count));
    show(kAttackWinRate, number(winRate(role.offense_win_count, role.offense_count)) + "%");
    show(kAttackGainMoney, number(role.offense_money));
    show(kAttackGainItem, number(role.offense_card_and_item_count));
    show(kDefenseCount, number(role.defense_count));
    show(kDefenseWin, number(role.defense_win_count));
    show(kDefenseWinRate, number(winRate(role.defense_win_count, role.defense_count)) + "%");
    show(kDefenseGainMoney, number(role.defense_money));
    const BeautyDataManager* beauties = BeautyDataManager::getInstance();
    show(kBeautyAttack, std::to_string(unsigned(beauties->getAttackSum())));
    show(kBeautyDefense, std::to_string(unsigned(beauties->getDefenseSum())));
    showVip(unsigned(role.vip));
}

// One atlas number beside the reference, made on the first refresh and rewritten after.
void Statistic::showVip(unsigned vip) {
    CCNode* parent = m_pVipRef->getParent();
    if (!parent) return;
    const std::string text = std::to_string(vip);
    if (auto* shown = dynamic_cast<CCLabelAtlasExt*>(parent->getChildByTag(kVipNumberTag))) {
        shown->setString(text.c_str());
        return;
    }
    CCLabelAtlasExt* label = CCLabelAtlasExt::create(text.c_str(), kVipNumbers, '0', 10);
    if (!label) return;
    label->setAnchorPoint(CCPoint(0, 0.5f));
    label->setPosition(m_pVipRef->getPosition());
    parent->addChild(label, 0, kVipNumberTag);
}

void Statistic::onQuitChicked(CCObject*) { close(); }
