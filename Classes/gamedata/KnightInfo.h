#pragma once

#include <string>

#include "CardInfo.h"

namespace out_base {
class Knight;
}
struct HeroCfg;

// A knight (hero card).
class KnightInfo : public CardInfo {
public:
    KnightInfo() = default;

    KnightInfo* clone() const override;
    void copyTo(CardInfo* other) const override;

    void initWithMessage(const out_base::Knight& message);

    int getMinAttack() const;
    int getMaxAttack() const;
    int getMinDefend() const;
    int getMaxDefend() const;
    std::string getAttackRangeText() const;
    std::string getDefendRangeText() const;

    int getFaction() const;
    int getReincarnateIcon() const;
    int getReincarnateCode() const;
    int getAssociationInfoId1() const;
    int getAssociationInfoId2() const;
    int getAssociationInfoId3() const;
    int getAssociationInfoId4() const;
    int getAssociationInfoId5() const;
    int getSkillInfoId1() const;
    int getSkillInfoId2() const;
    int getGodSkillInfoId() const { return god_skill_info_id; }
    SkillCfg* getGodSkillCfg() const;
    bool hasStrengthenSkill() const;
    // The strengthening tier (0-3) of the equipment set in the line-up slot holding the knight.
    int getEquipSuitLevel(int slotNumber) const;

    int god_skill_info_id = 0;

private:
    const HeroCfg* hero() const;
    // The row's value at this level, scaled by the row's coefficient.
    int grown(int base, int growth) const;
    // The field of the row, 0 without one.
    int field(int HeroCfg::*member) const;
};
