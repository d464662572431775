#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ccTypes.h"

namespace engine {
class CCObject;
}

// A member of the language tables' object answering the text of an id.
typedef std::string (engine::CCObject::*SEL_GetLanguageText)(int id);

// The one way widgets reach the game's language texts: the language tables install their
// lookup here when they load, and until then every fetch fails and widgets keep the text their
// scene file gave them. Also home to two text helpers of the widgets.
class CCLanguageTextProvider {
public:
    typedef std::function<std::string(int id)> TextCallback;

    static CCLanguageTextProvider* sharedProvider();
    static void purgeSharedProvider();

    // Replaces any earlier lookup; the target is not retained.
    void setTextCallback(engine::CCObject* target, SEL_GetLanguageText selector);
    void setTextCallback(TextCallback callback);
    // False, and text untouched, while no lookup is installed; an id the tables lack gives "".
    bool getText(int id, std::string& text) const;

    // The pieces between the delimiters, in order; a trailing delimiter adds no piece, the empty
    // text is one empty piece, and an empty delimiter leaves the text whole.
    static std::vector<std::string> split(const std::string& text, const std::string& delimiter);
    // Red, green and blue from "r,g,b" (decimal, low 8 bits kept). Fewer than three pieces leave
    // the colour as it was, log the text and answer false.
    static bool parseColor(const std::string& text, engine::ccColor3B& color);

private:
    CCLanguageTextProvider() = default;

    TextCallback m_callback;
};
