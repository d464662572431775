#pragma once

#include "ComboMatch.h"
#include "SkillInfo.h"

#include <cstdint>
#include <vector>

struct AssociationCfg;
struct CardCfg;
struct HeroCfg;
struct SkillCfg;
class CardInfo;
class KnightInfo;

// The colours of active and inactive texts on the card screens.
extern const char* const kActiveSkillColor;    // #A70404
extern const char* const kInactiveSkillColor;  // #532303

// The knight's current skill, then its god skill, or without one the two skills of its row.
std::vector<const SkillCfg*> getKnightSkillList(const KnightInfo* knight);
std::vector<const SkillCfg*> getHeroCfgSkillList(const HeroCfg* hero);

// Fills the combo's title and descriptions; members whose ids are among the missing ones are
// shown plain in the progress text. missingIds may be null.
void formatSkillComment(ComboMatch& match, const AssociationCfg* association, const std::vector<uint32_t>& memberIds,
                        const std::vector<uint32_t>* missingIds);

// The talent lines of the card's base star, unlocked up to its talent level.
std::vector<SkillInfo> getTalentSkillInfos(const CardInfo* card);
// The same lines of a row, all locked.
std::vector<SkillInfo> getTalentSkillInfos(const CardCfg* cfg);
// The three strengthen lines of a knight, unlocked by the equipment worn beside it.
std::vector<SkillInfo> getStrengthenSkillInfos(const CardInfo* card);
// The same lines of a knight row, all locked.
std::vector<SkillInfo> getStrengthenSkillInfos(const CardCfg* cfg);
// The star of the card's first form; 0 when it has none.
int getBaseStar(const CardInfo* card);
int getBaseStar(const CardCfg* cfg);
