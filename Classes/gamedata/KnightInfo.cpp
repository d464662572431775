#include "KnightInfo.h"

#include <algorithm>
#include <cstdio>

#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "EquipmentInfo.h"
#include "ILineupSlots.h"
#include "out_base.pb.h"

namespace {

std::string rangeText(int low, int high) {
    char text[32];
    std::snprintf(text, sizeof text, "%d-%d", low, high);
    return text;
}

}  // namespace

KnightInfo* KnightInfo::clone() const { return cloneInto(new KnightInfo()); }

void KnightInfo::copyTo(CardInfo* other) const { CardInfo::copyTo(other); }

void KnightInfo::initWithMessage(const out_base::Knight& message) {
    id = message.id();
    level = static_cast<int>(message.level());
    exp = static_cast<int>(message.exp());
    skill_info_id = static_cast<int>(message.skill_info_id());
    time = static_cast<int>(message.time());
    god_skill_info_id = static_cast<int>(message.god_skill_info_id());
    is_equipment = 0;
    reloadCfg(static_cast<int>(message.knight_info_id()));
}

const HeroCfg* KnightInfo::hero() const { return static_cast<const HeroCfg*>(cfg); }

int KnightInfo::grown(int base, int growth) const {
    const unsigned value = static_cast<unsigned>(base + growth * (level - 1));
    return static_cast<int>((hero()->coefficient + 1000.0f) * static_cast<float>(value) / 1000.0f);
}

int KnightInfo::field(int HeroCfg::*member) const { return cfg ? hero()->*member : 0; }

int KnightInfo::getMinAttack() const { return cfg ? grown(hero()->init_min_attack, hero()->min_attack_growth) : 0; }

int KnightInfo::getMaxAttack() const { return cfg ? grown(hero()->init_max_attack, hero()->max_attack_growth) : 0; }

int KnightInfo::getMinDefend() const { return cfg ? grown(hero()->init_min_defend, hero()->min_defend_growth) : 0; }

int KnightInfo::getMaxDefend() const { return cfg ? grown(hero()->init_max_defend, hero()->max_defend_growth) : 0; }

std::string KnightInfo::getAttackRangeText() const { return rangeText(getMinAttack(), getMaxAttack()); }

std::string KnightInfo::getDefendRangeText() const { return rangeText(getMinDefend(), getMaxDefend()); }

int KnightInfo::getFaction() const { return field(&HeroCfg::faction); }
int KnightInfo::getReincarnateIcon() const { return cfg ? cfg->advance_icon : 0; }
int KnightInfo::getReincarnateCode() const { return cfg ? cfg->advance_code : 0; }
int KnightInfo::getAssociationInfoId1() const { return field(&HeroCfg::association_info_id_1); }
int KnightInfo::getAssociationInfoId2() const { return field(&HeroCfg::association_info_id_2); }
int KnightInfo::getAssociationInfoId3() const { return field(&HeroCfg::association_info_id_3); }
int KnightInfo::getAssociationInfoId4() const { return field(&HeroCfg::association_info_id_4); }
int KnightInfo::getAssociationInfoId5() const { return field(&HeroCfg::association_info_id_5); }
int KnightInfo::getSkillInfoId1() const { return field(&HeroCfg::skill_info_id_1); }
int KnightInfo::getSkillInfoId2() const { return field(&HeroCfg::skill_info_id_2); }

SkillCfg* KnightInfo::getGodSkillCfg() const {
    if (god_skill_info_id == 0) return nullptr;
    return ConfigDataManager::getInstance()->getSkillCfg(static_cast<unsigned>(god_skill_info_id));
}

bool KnightInfo::hasStrengthenSkill() const {
    return field(&HeroCfg::stren_skill_1) != 0 || field(&HeroCfg::stren_skill_2) != 0 ||
           field(&HeroCfg::stren_skill_3) != 0;
}

int KnightInfo::getEquipSuitLevel(int slotNumber) const {
    const EquipmentInfo* pieces[4] = {};
    if (!ILineupSlots::lineups().getSlotPieces(*this, slotNumber, pieces)) return 0;
    int lowest = 100;
    for (const EquipmentInfo* piece : pieces) {
        if (!piece) return 0;
        lowest = std::min(lowest, piece->level);
    }
    return lowest < 30 ? 0 : lowest < 40 ? 1 : lowest < 50 ? 2 : 3;
}
