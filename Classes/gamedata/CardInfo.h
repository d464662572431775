#pragma once

#include "cocoa/CCObject.h"

struct CardCfg;
struct SkillCfg;

// One card the player (or another player) owns: the server's values joined with its table row.
class CardInfo : public engine::CCObject {
public:
    // A new autoreleased record of the same class with the same values.
    virtual CardInfo* clone() const;
    virtual void copyTo(CardInfo* other) const;

    int getLevelUpExp() const;
    int getLevelUpExpAt(int level) const;
    int getExpToMaxLevel() const;
    int getTotalExp() const;
    int getSacrificeCost() const;
    int getSacrificeExp() const;
    // A knight's skill, or an equipment buff for equipment; null without one.
    SkillCfg* getSkillCfg() const;

    unsigned int id = 0;
    int is_equipment = 0;
    int level = 0;
    int exp = 0;
    int info_id = -1;
    int time = 0;
    CardCfg* cfg = nullptr;
    int skill_info_id = -1;

protected:
    template <class Card>
    Card* cloneInto(Card* copy) const {
        copyTo(copy);
        copy->autorelease();
        return copy;
    }
    // Takes the new configuration id and looks its row up; an unknown id keeps the row held.
    void reloadCfg(int newInfoId);
    // The sum of the experience of levels 1 to last - 1.
    int expBelow(int last) const;
};
