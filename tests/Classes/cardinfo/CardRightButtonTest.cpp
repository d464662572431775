// The right button of the card information dialogs: an installed callback wins and closes the
// dialog; without one a knight opens the chooser of a knight to change it for, any other card
// nothing.
#include "CardDialogActions.h"
#include "CardInfo.h"
#include "CoreTableRecords.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "NotificationMsg.h"
#include "ObserverProtocol.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using engine::CCObject;

struct Posted : ObserverProtocol {
    std::vector<int> ids;
    Posted() { NotificationManager::getInstance()->addObserver(this); }
    ~Posted() { NotificationManager::getInstance()->removeObserver(this); }
    void onNotification(NotificationMsg* message) override { ids.push_back(message->id); }
    bool has(int id) const { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
};

class Pressed : public CCObject {
public:
    void onRight(CCObject* dialog) { dialogs.push_back(dialog); }
    std::vector<CCObject*> dialogs;
};

TEST(CardRightButtonTest, AnInstalledCallbackWinsAndClosesTheDialog) {
    Posted posted;
    Pressed target;
    CCObject dialog;
    CardCfg knight;
    knight.card_type = kCardTypeKnight;
    CardInfo card;
    card.cfg = &knight;
    DialogCallback right;
    right.target = &target;
    right.selector = menu_selector(Pressed::onRight);
    EXPECT_TRUE(CardDialogActions::pressRight(&dialog, right, &card));
    EXPECT_EQ(target.dialogs, std::vector<CCObject*>{&dialog});
    EXPECT_FALSE(posted.has(kOpenCardEquipPage));
}

TEST(CardRightButtonTest, WithoutACallbackOnlyAKnightOpensTheChooser) {
    const struct {
        int cardType;
        bool chooser;
    } cases[] = {{kCardTypeKnight, true}, {6, false}};
    for (const auto& c : cases) {
        Posted posted;
        CCObject dialog;
        CardCfg cfg;
        cfg.card_type = c.cardType;
        CardInfo card;
        card.cfg = &cfg;
        EXPECT_FALSE(CardDialogActions::pressRight(&dialog, DialogCallback(), &card)) << c.cardType;
        EXPECT_EQ(posted.has(kOpenCardEquipPage), c.chooser) << c.cardType;
    }
    Posted posted;
    CCObject dialog;
    EXPECT_FALSE(CardDialogActions::pressRight(&dialog, DialogCallback(), nullptr));
    EXPECT_TRUE(posted.ids.empty());
}

}  // namespace
