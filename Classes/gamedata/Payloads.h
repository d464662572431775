#pragma once

#include <cstddef>
#include <string>

#include "Notification.h"

namespace engine {
class CCDictionary;
class CCObject;
}  // namespace engine
namespace out_base {
class Card;
}

// Notification payloads built from reply fields.
namespace Payloads {

void putInteger(engine::CCDictionary* dictionary, const std::string& key, int value);
// {"id", "type"} of a card record.
engine::CCDictionary* cardDictionary(const out_base::Card& card);
// The award of a card or item: "card_type", "card_id" and "item_id".
engine::CCDictionary* awardDictionary(int cardType, int cardId, int itemId);
// Posts at once (deferred when asked), with the handler as data where the reply's row says so.
template <int Id, class First = std::nullptr_t, class Second = std::nullptr_t, class Data = std::nullptr_t>
void post(First first = nullptr, Second second = nullptr, bool deferred = false, Data data = nullptr) {
    if (deferred)
        Notification::postLater<Id>(data, first, second);
    else
        Notification::post<Id>(data, first, second);
}

}  // namespace Payloads
