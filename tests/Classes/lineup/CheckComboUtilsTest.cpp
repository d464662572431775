#include "CheckComboUtils.h"

#include "CardAttributeUnit.h"
#include "testsupport/LineupFixture.h"
#include "OldSlotInfo.h"
#include "SlotInfo.h"

namespace {

std::string hl(const std::string& value) { return "<font color=\"#33FFFF\" size=\"28\">" + value + "</font>"; }

const std::string kOathLine = "<p>Combo Oath: attack +" + hl("15") + "%</p>";
const std::string kTwinsLine = "<p>Combo Twins: </p>";
const std::string kEdgeLine = "<p>Combo Edge: attack +" + hl("5") + "%</p>";

class CheckComboUtilsTest : public LineupFixture {
protected:
    void SetUp() override {
        for (uint32_t id = 1; id <= 4; ++id) equipKnight(knightCard(id, id));
        equipEquipment(equipmentCard(11, 11));
        equipEquipment(equipmentCard(13, 13));
    }
    // The line-up after the change, evaluated as the game state leaves it before the answer's notification.
    void lineup(const std::vector<out_base::Slot>& slots) {
        setSlots(slots);
        SlotInfoList::refreshAll();
    }
    static CheckComboUtils* check(unsigned slotNumber, int type, int pastId, int oldKnight) {
        OldSlotInfo old;
        old.knight_id = oldKnight;
        return CheckComboUtils::create(SlotInfoList::getSlotByNumber(slotNumber), type, pastId, old);
    }
};

TEST_F(CheckComboUtilsTest, TheTipTellsTheNewCardAndTheCombosItSetOff) {
    struct Case {
        const char* name;
        std::vector<out_base::Slot> slots;
        int type, pastId, oldKnight;
        std::string text;
        std::vector<int> triggered;
    };
    const std::string guanJoins =
        "<p>Guan joins</p><p>Attack " + hl("100-200") + "</p><p>Defence " + hl("40-80") + "</p>";
    const std::string weapon = "Weapon " + CardAttributeUnit::getEquipmentValueTypeComment(1) + hl("20-20");
    const Case cases[] = {
        // The slot's own knight combo is named, then Liu's combos that name Guan (Twins once).
        {"knight into an empty place",
         {slot(1, 1), slot(2, 2), slot(3, 3)},
         0,
         -1,
         -1,
         guanJoins + kOathLine + kTwinsLine,
         {2}},
        {"knight replaced",
         {slot(1, 1), slot(2, 2)},
         0,
         7,
         7,
         "<p>Guan takes the place</p>" + kOathLine + kTwinsLine,
         {2}},
        // After an equipment change the complete knight combo Oath is not named.
        {"weapon of a combo", {slot(1, 1, 11), slot(2, 2)}, 1, -1, 1, weapon + kEdgeLine, {}},
        {"weapon taken off", {slot(1, 1), slot(2, 2)}, 1, 11, 1, "", {}},
        {"horse replaced without combo", {slot(1, 1, -1, -1, 13), slot(2, 2)}, 3, 14, 1, "", {}},
        // Zhang's Brothers lacks Ma: nothing set off, and no other slot names Zhang.
        {"knight without combos",
         {slot(1, 3), slot(2, 2)},
         0,
         -1,
         -1,
         "<p>Zhang joins</p><p>Attack " + hl("100-200") + "</p><p>Defence " + hl("40-80") + "</p>",
         {}},
    };
    for (const Case& c : cases) {
        lineup(c.slots);
        CheckComboUtils* utils = check(1, c.type, c.pastId, c.oldKnight);
        ASSERT_NE(utils, nullptr) << c.name;
        EXPECT_EQ(utils->getTipText(), c.text) << c.name;
        EXPECT_EQ(utils->getTriggeredSlots(), c.triggered) << c.name;
    }
}

TEST_F(CheckComboUtilsTest, EachSlotAndAssociationIsNamedOnce) {
    // Guan joins a line-up where Liu stands twice: both slots are set off, each listed once, and
    // the Oath and Twins lines appear once however many records name them.
    equipKnight(knightCard(5, 2));
    lineup({slot(1, 1), slot(2, 2), slot(3, 5)});
    CheckComboUtils* utils = check(1, 0, -1, -1);
    ASSERT_NE(utils, nullptr);
    EXPECT_EQ(utils->getTriggeredSlots(), (std::vector<int>{2, 3}));
    const std::string& text = utils->getTipText();
    EXPECT_EQ(text.find(kOathLine), text.rfind(kOathLine));
    EXPECT_EQ(text.find(kTwinsLine), text.rfind(kTwinsLine));
    EXPECT_NE(text.find(kTwinsLine), std::string::npos);
}

TEST_F(CheckComboUtilsTest, ANullSlotGivesNoUtilities) {
    OldSlotInfo old;
    EXPECT_EQ(CheckComboUtils::create(nullptr, 0, -1, old), nullptr);
}

}  // namespace
