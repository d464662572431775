#include "CardListEquipPage.h"
#include "CardListRows.h"

#include "EquipmentInfo.h"
#include "KnightInfo.h"
#include "testsupport/LineupFixture.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCString.h"

namespace {

class CardListEquipRulesTest : public LineupFixture {};

TEST_F(CardListEquipRulesTest, TheSceneParameterNamesTheSlotType) {
    EXPECT_EQ(CardListEquipPage::slotTypeOfParameter(engine::CCString::create("3:17")), 3);
    EXPECT_EQ(CardListEquipPage::slotTypeOfParameter(engine::CCString::create("4")), 4);
    EXPECT_EQ(CardListEquipPage::slotTypeOfParameter(engine::CCInteger::create(2)), 2);
    EXPECT_EQ(CardListEquipPage::slotTypeOfParameter(nullptr), 0);
}

TEST_F(CardListEquipRulesTest, TheExchangeQuestionNamesStarsAndKindAndWarnsBelowLevelTen) {
    struct Case {
        bool knight;
        uint32_t info, level;
        std::string text;
    };
    const Case cases[] = {
        {true, 1, 9, "4* Shu, young"},  // Guan: three stars, faction 1
        {true, 2, 10, "4* Wei"},        // Liu: faction 2
        {false, 11, 12, "4* weapon"},   // the Blade: a weapon of three stars
        {false, 13, 1, "4* horse, young"},
    };
    for (const Case& c : cases) {
        DataManager::destroyInstance();
        if (c.knight) {
            out_base::Knight card = knightCard(7, c.info);
            card.set_level(c.level);
            store()->addKnight(card, 0);
            EXPECT_EQ(CardListRows::exchangeMessage(*store()->findKnightById(7)), c.text) << c.info;
        } else {
            store()->addEquipment(equipmentCard(7, c.info, c.level), 0);
            EXPECT_EQ(CardListRows::exchangeMessage(*store()->findEquipmentById(7)), c.text) << c.info;
        }
    }
}

}  // namespace
