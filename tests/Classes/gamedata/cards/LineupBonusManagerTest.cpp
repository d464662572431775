#include "LineupBonusManager.h"
#include "NotificationIds.h"

#include "testsupport/LineupFixture.h"
#include "NotificationManager.h"
#include "NotificationMsg.h"
#include "ObserverProtocol.h"
#include "SlotInfo.h"

namespace {

struct Counter : ObserverProtocol {
    int count = 0;
    void onNotification(NotificationMsg* message) override { count += message->id == kRoleChanged; }
};

class LineupBonusManagerTest : public LineupFixture {
protected:
    LineupBonusManager* bonuses = LineupBonusManager::getInstance();
    void expectRates(const float (&attack)[4], const float (&defend)[4], const char* name) {
        for (int f = 1; f <= 4; ++f) {
            EXPECT_FLOAT_EQ(bonuses->getAttackRate(f), attack[f - 1]) << name << " faction " << f;
            EXPECT_FLOAT_EQ(bonuses->getDefendRate(f), defend[f - 1]) << name << " faction " << f;
        }
    }
};

TEST_F(LineupBonusManagerTest, SkillsThatTargetTheLineupAddToTheirFactionsRates) {
    struct Case {
        const char* name;
        std::vector<out_base::Knight> knights;
        float attack[4];
        float defend[4];
    };
    const Case cases[] = {
        // Two knights whose own skill (501) targets faction 2: their own factions play no part.
        {"two faction-2 skills", {knightCard(1, 4, 501), knightCard(2, 5, 501)}, {0, 0.3f, 0, 0}, {0, 0, 0, 0}},
        // Zhang's row skill 502 targets all factions' defence; Ma's 503 targets the enemy.
        {"all factions", {knightCard(3, 3), knightCard(4, 4)}, {0, 0, 0, 0}, {0.1f, 0.1f, 0.1f, 0.1f}},
        {"enemy skill only", {knightCard(4, 4, 503)}, {0, 0, 0, 0}, {0, 0, 0, 0}},
        // A god skill (504) replaces the row's skills 501 and 503; the own skill still counts.
        {"god skill", {knightCard(2, 2, 502, 504)}, {0.2f, 0, 0, 0}, {0.15f, 0.1f, 0.1f, 0.1f}},
        {"row skills without god skill", {knightCard(2, 2, 502)}, {0, 0.15f, 0, 0}, {0.1f, 0.1f, 0.1f, 0.1f}},
        {"no knights", {}, {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        DataManager::destroyInstance();
        for (const out_base::Knight& knight : c.knights) equipKnight(knight);
        bonuses->refreshSkillBonus();
        expectRates(c.attack, c.defend, c.name);
    }
    EXPECT_FLOAT_EQ(bonuses->getAttackRate(0), 0);
    EXPECT_FLOAT_EQ(bonuses->getDefendRate(5), 0);
}

TEST_F(LineupBonusManagerTest, BeautySumsAreCappedAndTurnedIntoPercent) {
    BeautyDataManager* beauties = BeautyDataManager::getInstance();
    const uint32_t sums[] = {1500, 400, 700, 20};
    for (uint32_t k = 0; k < 4; ++k) {
        out_base::Beauty beauty;
        beauty.set_id(k + 1);
        beauty.set_info_id(801 + k);
        beauty.set_level(sums[k] + 1);  // one below the level of star band 0 counts nothing
        beauty.set_star(0);
        beauties->addBeauty(beauty);
    }
    ASSERT_EQ(beauties->getBuffSum(1), 1500);
    bonuses->refreshBeautyBonus();
    const int expected[] = {100, 40, 50, 2};
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(bonuses->getBeautyBonus(k), expected[k - 1]) << k;
    beauties->clearBeauties();
    bonuses->refreshBeautyBonus();
    EXPECT_EQ(bonuses->getBeautyBonus(1), 0);
}

TEST_F(LineupBonusManagerTest, RefreshRebuildsSlotsThenTellsTheLineupChanged) {
    equipKnight(knightCard(1, 1));
    equipKnight(knightCard(2, 2));
    setSlots({slot(1, 1), slot(2, 2)});
    SlotInfo::setFactionBonus(bonuses);
    Counter counter;
    NotificationManager::getInstance()->addObserver(&counter);
    bonuses->refresh();
    NotificationManager::getInstance()->removeObserver(&counter);
    SlotInfo::setFactionBonus(nullptr);
    EXPECT_EQ(counter.count, 1);
    // Liu (faction 2) gets Guan's and his own 15 % of 501 and the complete Oath's 15.5 %.
    const SlotInfo* liu = SlotInfoList::getSlotByNumber(2);
    EXPECT_TRUE(isComboSkillComplete(liu->comboSkills, 3001));
    EXPECT_EQ(liu->min_attack, static_cast<int>(100 * (1.0f + 0.155f + 0.3f)));
    EXPECT_EQ(liu->min_defend, 40);
    // Guan (faction 1) has only the combo.
    EXPECT_EQ(SlotInfoList::getSlotByNumber(1)->max_attack, static_cast<int>(200 * 1.155f));
}

}  // namespace
