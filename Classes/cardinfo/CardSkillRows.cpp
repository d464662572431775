#include "CardSkillRows.h"

#include <cstdint>

#include "CardInfo.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "KnightComboSkillList.h"
#include "KnightInfo.h"
#include "SkillTexts.h"
#include "SlotInfo.h"
#include "label_nodes/CCLabelTTF.h"

using namespace engine;

namespace {

const ccColor3B kActiveLabel = {167, 4, 4};
const ccColor3B kInactiveLabel = {83, 35, 3};
const int kLastEquipmentKind = 4;

std::vector<const AssociationCfg*> combosOf(const CardCfg* cfg) {
    std::vector<const AssociationCfg*> combos;
    const HeroCfg* hero = cfg && cfg->card_type == kCardTypeKnight ? dynamic_cast<const HeroCfg*>(cfg) : nullptr;
    if (!hero) return combos;
    ConfigDataManager* tables = ConfigDataManager::getInstance();
    for (int id : {hero->association_info_id_1, hero->association_info_id_2, hero->association_info_id_3,
                   hero->association_info_id_4, hero->association_info_id_5})
        combos.push_back(id > 0 ? tables->getAssociationCfg(static_cast<unsigned>(id)) : nullptr);
    return combos;
}

std::vector<const SkillCfg*> skillsOf(const CardInfo* card, const CardCfg* cfg) {
    if (const KnightInfo* knight = dynamic_cast<const KnightInfo*>(card)) return getKnightSkillList(knight);
    if (card && cfg->card_type >= 1 && cfg->card_type <= kLastEquipmentKind) {
        if (const SkillCfg* skill = card->getSkillCfg()) return {skill};
        return {};
    }
    if (!card && cfg->card_type == kCardTypeKnight) return getHeroCfgSkillList(dynamic_cast<const HeroCfg*>(cfg));
    return {};
}

CardSkillRow comboRow(const AssociationCfg& association, const SlotInfo* slot) {
    const KnightComboSkill* record = slot ? findComboSkill(slot->comboSkills, association.id) : nullptr;
    const bool complete = record && record->complete;
    std::vector<uint32_t> members(association.info_values.begin(), association.info_values.end());
    ComboMatch match;
    formatSkillComment(match, &association, members, record ? &record->missingIds : nullptr);
    CardSkillRow row;
    row.shown = true;
    row.active = complete;
    row.name = association.name;
    row.richText = CardSkillRows::fontText(complete ? kActiveSkillColor : kInactiveSkillColor, match.comment);
    return row;
}

}  // namespace

std::string CardSkillRows::fontText(const char* colour, const std::string& text) {
    return std::string("<font color=\"") + colour + "\">" + text + "</font>";
}

bool CardSkillRows::hasCombos(const CardCfg* cfg) {
    for (const AssociationCfg* combo : combosOf(cfg))
        if (combo) return true;
    return false;
}

std::vector<CardSkillRow> CardSkillRows::build(const CardInfo* card, const CardCfg* cfg, const SlotInfo* slot,
                                               const Present& present) {
    std::vector<CardSkillRow> rows(kRowCount);
    if (!cfg) return rows;
    const std::vector<const AssociationCfg*> combos = combosOf(cfg);
    const std::vector<const SkillCfg*> skills = skillsOf(card, cfg);
    const bool inSlot = slot != nullptr;
    size_t nextSkill = 0;
    for (int i = 0; i < kRowCount; ++i) {
        if (!present[i]) continue;
        const AssociationCfg* combo = i < static_cast<int>(combos.size()) ? combos[i] : nullptr;
        if (combo) {
            rows[i] = comboRow(*combo, slot);
        } else if (nextSkill < skills.size()) {
            const SkillCfg* skill = skills[nextSkill++];
            rows[i].shown = true;
            rows[i].active = inSlot;
            rows[i].name = skill->name;
            rows[i].richText = fontText(inSlot ? kActiveSkillColor : kInactiveSkillColor, skill->comment);
        }
    }
    return rows;
}

void CardSkillRows::show(CCNode* skillRoot, const CardInfo* card, const CardCfg* cfg, const SlotInfo* slot) {
    if (!skillRoot || !cfg) return;
    Present present{};
    for (int i = 0; i < kRowCount; ++i) present[i] = skillRoot->getChildByTag(i + 1) != nullptr;
    const std::vector<CardSkillRow> rows = build(card, cfg, slot, present);
    for (int i = 0; i < kRowCount; ++i) {
        CCNode* row = skillRoot->getChildByTag(i + 1);
        if (!row) continue;
        row->setVisible(rows[i].shown);
        if (!rows[i].shown) continue;
        if (CCLabelTTF* name = dynamic_cast<CCLabelTTF*>(row->getChildByTag(kNameTag))) {
            name->setString(rows[i].name.c_str());
            name->setColor(rows[i].active ? kActiveLabel : kInactiveLabel);
        }
        if (CCLabelTTF* text = dynamic_cast<CCLabelTTF*>(row->getChildByTag(kRichTextTag)))
            text->setString(rows[i].richText.c_str());
    }
}
