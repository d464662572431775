#include "KnightComboSkillList.h"
#include "LineupSlots.h"

#include "CoreTableRecords.h"
#include "testsupport/LineupFixture.h"
#include "SlotInfo.h"

namespace {

class ComboRecordsTest : public LineupFixture {
protected:
    void SetUp() override {
        for (uint32_t id = 1; id <= 4; ++id) equipKnight(knightCard(id, id));
        equipEquipment(equipmentCard(11, 11));
        equipEquipment(equipmentCard(12, 12));
        equipEquipment(equipmentCard(13, 13));
    }
    static std::vector<uint32_t> ids(std::initializer_list<uint32_t> list) { return list; }
};

TEST_F(ComboRecordsTest, KnightCombosCountTheKnightsStandingInTheLineup) {
    struct Case {
        const char* name;
        std::vector<out_base::Slot> slots;
        int slotNumber, association;
        bool complete;
        std::vector<uint32_t> missing;
    };
    const Case cases[] = {
        {"both members stand", {slot(1, 1), slot(2, 2)}, 1, 3001, true, {}},
        {"one missing", {slot(1, 3), slot(2, 1)}, 1, 3003, false, {4}},
        // Ma's card is held but stands in no slot.
        {"held is not standing", {slot(1, 3)}, 1, 3003, false, {4}},
        {"a member named twice", {slot(1, 2), slot(2, 1)}, 1, 3005, true, {}},
    };
    for (const Case& c : cases) {
        setSlots(c.slots);
        SlotInfo* slot = SlotInfoList::getSlotByNumber(static_cast<unsigned>(c.slotNumber));
        slot->refreshComboSkills();
        const KnightComboSkill* combo = findComboSkill(slot->comboSkills, c.association);
        ASSERT_NE(combo, nullptr) << c.name;
        EXPECT_EQ(combo->complete, c.complete) << c.name;
        EXPECT_EQ(isComboSkillComplete(slot->comboSkills, c.association), c.complete) << c.name;
        EXPECT_EQ(combo->missingIds, c.missing) << c.name;
    }
}

TEST_F(ComboRecordsTest, EquipmentCombosCountAtMostOneWornMember) {
    // Zhang wears both members of Ride (horse 13, axe 12): the last member found is the one counted.
    setSlots({slot(1, 3, 12, -1, 13)});
    SlotInfo* zhang = SlotInfoList::getSlotByNumber(1);
    zhang->refreshComboSkills();
    const KnightComboSkill* ride = findComboSkill(zhang->comboSkills, 3004);
    ASSERT_NE(ride, nullptr);
    EXPECT_FALSE(ride->complete);
    EXPECT_EQ(ride->memberIds, ids({13, 12}));
    EXPECT_EQ(ride->missingIds, ids({13}));
    // A one-member combo is complete once the slot wears it.
    setSlots({slot(1, 1, 11)});
    SlotInfo* guan = SlotInfoList::getSlotByNumber(1);
    guan->refreshComboSkills();
    EXPECT_TRUE(isComboSkillComplete(guan->comboSkills, 3002));
}

TEST_F(ComboRecordsTest, RecordsFollowTheRowsAssociationsInOrder) {
    setSlots({slot(1, 1), slot(2, 4), slot(3, -1)});
    SlotInfo* guan = SlotInfoList::getSlotByNumber(1);
    guan->refreshComboSkills();
    ASSERT_EQ(guan->comboSkills.records().size(), 2u);
    EXPECT_EQ(guan->comboSkills.records()[0]->association->id, 3001);
    EXPECT_EQ(guan->comboSkills.records()[1]->association->id, 3002);
    EXPECT_EQ(findComboSkill(guan->comboSkills, 3003), nullptr);
    EXPECT_FALSE(isComboSkillComplete(guan->comboSkills, 3003));
    // Ma's row names no association; a slot without a knight has none either.
    SlotInfoList::getSlotByNumber(2)->refreshComboSkills();
    EXPECT_TRUE(SlotInfoList::getSlotByNumber(2)->comboSkills.empty());
    SlotInfoList::getSlotByNumber(3)->refreshComboSkills();
    EXPECT_TRUE(SlotInfoList::getSlotByNumber(3)->comboSkills.empty());
    // A slot number the list lacks leaves a list untouched.
    buildSlotComboSkills(guan->comboSkills, 9);
    EXPECT_EQ(guan->comboSkills.records().size(), 2u);
}

}  // namespace
