#pragma once

#include <cstdint>

namespace engine {
class CCDictionary;
class CCObject;
}  // namespace engine

// What the shop pages share in answering their rows' buttons and the shop's replies.
namespace ShopActions {

// The award scene for the card a reply gained (a dictionary of its "id" and "type"); nothing
// without them.
void showCardAward(engine::CCDictionary* card);

// A bought sale item (the reply's dictionary): the award scene for the card it gained, else the
// tip naming the sale item.
void showSalePurchase(engine::CCDictionary* bought);

// The tip naming the item of a reply's item id: text 26002 for a used item, 26001 for a bought one.
void showItemTip(bool used, engine::CCObject* itemId);

// Opens a held treasure box: the box row of the configuration id names its key item; without
// either row nothing happens, without a key held the tip names the key, else the loading page
// and the request with the box's and the key's held ids.
void openTreasureBox(int boxCfgId, uint32_t heldBoxId);

}  // namespace ShopActions
