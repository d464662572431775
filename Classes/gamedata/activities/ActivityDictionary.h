#pragma once

#include <set>

#include "cocoa/CCArray.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"

// The activity records of a model by id, in the order in which they were last stored.
namespace ActivityDictionary {

// A new autoreleased array of the records in dictionary order.
inline engine::CCArray* toArray(engine::CCDictionary* records) {
    engine::CCArray* array = engine::CCArray::create();
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(records, element) array->addObject(element->getObject());
    return array;
}

// Stores a fresh record per entry, in order (a later entry of the same id wins), and drops every
// record the entries no longer name. `make` builds the record of one entry.
template <class Entries, class Make>
void replaceAll(engine::CCDictionary* records, const Entries& entries, Make make) {
    std::set<int> unlisted;
    engine::CCArray* keys = records->allKeys();
    for (unsigned i = 0; keys && i < keys->count(); ++i)
        unlisted.insert(static_cast<engine::CCInteger*>(keys->objectAtIndex(i))->getValue());
    for (const auto& entry : entries) {
        auto* record = make(entry);
        records->setObject(record, int(record->id));
        unlisted.erase(int(record->id));
    }
    for (int id : unlisted) records->removeObjectForKey(id);
}

}  // namespace ActivityDictionary
