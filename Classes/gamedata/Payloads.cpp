#include "Payloads.h"

#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"
#include "out_base.pb.h"

namespace Payloads {

void putInteger(engine::CCDictionary* dictionary, const std::string& key, int value) {
    dictionary->setObject(engine::CCInteger::create(value), key);
}

engine::CCDictionary* cardDictionary(const out_base::Card& card) {
    engine::CCDictionary* dictionary = engine::CCDictionary::create();
    putInteger(dictionary, "id", int(card.id()));
    putInteger(dictionary, "type", int(card.type()));
    return dictionary;
}

engine::CCDictionary* awardDictionary(int cardType, int cardId, int itemId) {
    engine::CCDictionary* dictionary = engine::CCDictionary::create();
    putInteger(dictionary, "card_type", cardType);
    putInteger(dictionary, "card_id", cardId);
    putInteger(dictionary, "item_id", itemId);
    return dictionary;
}

}  // namespace Payloads
