#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "cocoa/CCArray.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCString.h"

namespace gamestate_test {

// A posted object as text: integers as numbers, strings in quotes, dictionaries as {key:value,...} in key order,
// arrays as [a,b]; null as "-".
inline std::string describe(engine::CCObject* object) {
    if (!object) return "-";
    if (auto* integer = dynamic_cast<engine::CCInteger*>(object)) return std::to_string(integer->getValue());
    if (auto* string = dynamic_cast<engine::CCString*>(object)) return "\"" + std::string(string->getCString()) + "\"";
    std::string text;
    if (auto* array = dynamic_cast<engine::CCArray*>(object)) {
        for (unsigned i = 0; i < array->count(); ++i) text += (i ? "," : "") + describe(array->objectAtIndex(i));
        return "[" + text + "]";
    }
    auto* dictionary = dynamic_cast<engine::CCDictionary*>(object);
    if (!dictionary) return "?";
    std::vector<std::string> keys;
    if (engine::CCArray* all = dictionary->allKeys()) {
        for (unsigned i = 0; i < all->count(); ++i)
            keys.push_back(static_cast<engine::CCString*>(all->objectAtIndex(i))->getCString());
    }
    std::sort(keys.begin(), keys.end());
    for (const std::string& key : keys)
        text += (text.empty() ? "" : ",") + key + ":" + describe(dictionary->objectForKey(key));
    return "{" + text + "}";
}

}  // namespace gamestate_test
