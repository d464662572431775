#include "CheckComboUtils.h"

#include <algorithm>

#include "CardAttributeUnit.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "EquipmentInfo.h"
#include "KnightComboSkill.h"
#include "KnightInfo.h"
#include "OldSlotInfo.h"
#include "QorvLanguage.h"
#include "SlotInfo.h"
#include "SlotInfoList.h"
#include "cocoa/CCString.h"

using namespace engine;

namespace {

const int kKnightCombo = 1;
const int kEquipmentCombo = 2;

std::string text(unsigned id) { return QorvLanguage::getInstance()->getText(id); }

std::string highlight(const std::string& value) {
    return std::string("<font color=\"#33FFFF\" size=\"28\">") + value + "</font>";
}

std::string knightName(const KnightInfo* knight) { return knight && knight->cfg ? knight->cfg->name : std::string(); }

bool contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

CheckComboUtils* CheckComboUtils::create(SlotInfo* slot, int slotType, int pastId, const OldSlotInfo& old) {
    auto* utils = new CheckComboUtils();
    if (!utils->init(slot, slotType, pastId, old)) {
        delete utils;
        return nullptr;
    }
    utils->autorelease();
    return utils;
}

bool CheckComboUtils::init(SlotInfo* slot, int slotType, int pastId, const OldSlotInfo& old) {
    if (!slot) return false;
    m_pSlotInfo = slot;
    m_slotType = slotType;
    m_pastId = pastId;
    if (pastId <= 0)
        checkAddValue();
    else
        checkDiffValue(old);
    checkIfTriggerSelfCombo();
    checkSlotCombos();
    return true;
}

void CheckComboUtils::checkAddValue() {
    if (m_slotType == 0) {
        const KnightInfo* knight = m_pSlotInfo->getKnightInfo();
        const std::string name = knightName(knight);
        const std::string attack = knight ? knight->getAttackRangeText() : "0-0";
        const std::string defend = knight ? knight->getDefendRangeText() : "0-0";
        m_text = "<p>" + QorvLanguage::getInstance()->getTextWithStrings(43104, {name.c_str()}) + "</p><p>" +
                 text(43105) + highlight(attack) + "</p><p>" + text(43106) + highlight(defend) + "</p>";
        return;
    }
    const EquipmentInfo* pieces[] = {m_pSlotInfo->getWeaponInfo(), m_pSlotInfo->getArmorInfo(),
                                     m_pSlotInfo->getHorseInfo(), m_pSlotInfo->getBookInfo()};
    if (m_slotType < 1 || m_slotType > 4) return;
    const EquipmentInfo* piece = pieces[m_slotType - 1];
    const unsigned openings[] = {43107, 43108, 43109, 43110};
    m_text = text(openings[m_slotType - 1]) +
             CardAttributeUnit::getEquipmentValueTypeComment(piece ? piece->getValueType() : 0) +
             highlight(piece ? piece->getValueString() : std::string());
}

void CheckComboUtils::checkDiffValue(const OldSlotInfo& old) {
    const KnightInfo* knight = m_pSlotInfo->getKnightInfo();
    if (old.knight_id == m_pSlotInfo->knight_id || !knight) return;
    const std::string name = knightName(knight);
    m_text = "<p>" + QorvLanguage::getInstance()->getTextWithStrings(43157, {name.c_str()}) + "</p>";
}

int CheckComboUtils::changedEquipmentCode() const {
    const EquipmentInfo* pieces[] = {m_pSlotInfo->getWeaponInfo(), m_pSlotInfo->getArmorInfo(),
                                     m_pSlotInfo->getHorseInfo(), m_pSlotInfo->getBookInfo()};
    if (m_slotType < 1 || m_slotType > 4) return -1;
    const EquipmentInfo* piece = pieces[m_slotType - 1];
    return piece && piece->cfg ? piece->cfg->advance_code : -1;
}

void CheckComboUtils::checkIfTriggerSelfCombo() {
    for (const auto& combo : m_pSlotInfo->comboSkills.records()) {
        if (!combo->complete || !combo->association) continue;
        if (combo->association->info_type == kEquipmentCombo) {
            const int key = changedEquipmentCode();
            for (uint32_t member : combo->memberIds)
                if (static_cast<int>(member) == key) addComboTip(*combo);
        } else if (combo->association->info_type == kKnightCombo && m_slotType == 0) {
            addComboTip(*combo);
        }
    }
}

void CheckComboUtils::checkSlotCombos() {
    if (m_slotType != 0) return;
    for (const SlotInfo* other : SlotInfoList::getInstance())
        if (other != m_pSlotInfo) checkIsTriggerSlotCombo(other);
}

void CheckComboUtils::checkIsTriggerSlotCombo(const SlotInfo* other) {
    if (!other) return;
    const KnightInfo* knight = m_pSlotInfo->getKnightInfo();
    const int code = knight ? knight->getReincarnateCode() : 0;
    for (const auto& combo : other->comboSkills.records()) {
        if (!combo->complete || !combo->association || combo->association->info_type != kKnightCombo) continue;
        for (uint32_t member : combo->memberIds) {
            if (static_cast<int>(member) != code) continue;
            addComboTip(*combo);
            if (!contains(m_triggeredSlots, other->slot)) m_triggeredSlots.push_back(other->slot);
        }
    }
}

void CheckComboUtils::addComboTip(const KnightComboSkill& combo) {
    const AssociationCfg* row = combo.association;
    if (!row || contains(m_tippedAssociations, row->id)) return;
    m_tippedAssociations.push_back(row->id);
    std::string bonus;
    if (row->type_1 == 1 || row->type_1 == 2) {
        const int v = static_cast<int>(static_cast<float>(row->value_1) / 10.0f);
        bonus = text(row->type_1 == 1 ? 43113 : 43114) + highlight(std::to_string(v)) + "%";
    }
    m_text += "<p>" + text(43111) + row->name + text(43112) + bonus + "</p>";
}
