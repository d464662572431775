#include "utilities/CCLanguageTextProvider.h"

#include <cstdlib>

#include "cocoa/CCObject.h"
#include "platform/CCLog.h"

using namespace engine;

namespace {

CCLanguageTextProvider* s_sharedProvider = nullptr;

}  // namespace

CCLanguageTextProvider* CCLanguageTextProvider::sharedProvider() {
    if (!s_sharedProvider) {
        s_sharedProvider = new CCLanguageTextProvider();
        std::atexit(&CCLanguageTextProvider::purgeSharedProvider);
    }
    return s_sharedProvider;
}

void CCLanguageTextProvider::purgeSharedProvider() {
    delete s_sharedProvider;
    s_sharedProvider = nullptr;
}

void CCLanguageTextProvider::setTextCallback(CCObject* target, SEL_GetLanguageText selector) {
    if (!target || !selector) {
        m_callback = nullptr;
        return;
    }
    m_callback = [target, selector](int id) { return (target->*selector)(id); };
}

void CCLanguageTextProvider::setTextCallback(TextCallback callback) { m_callback = std::move(callback); }

bool CCLanguageTextProvider::getText(int id, std::string& text) const {
    if (!m_callback) {
        return false;
    }
    text = m_callback(id);
    return true;
}

std::vector<std::string> CCLanguageTextProvider::split(const std::string& text, const std::string& delimiter) {
    if (delimiter.empty()) {
        return {text};
    }
    std::vector<std::string> pieces;
    std::string rest = text;
    bool closed = rest.size() >= delimiter.size() &&
                  rest.compare(rest.size() - delimiter.size(), delimiter.size(), delimiter) == 0;
    if (rest.empty() || !closed) {
        rest += delimiter;
    }
    std::string::size_type start = 0;
    std::string::size_type found;
    while ((found = rest.find(delimiter, start)) != std::string::npos) {
        pieces.push_back(rest.substr(start, found - start));
        start = found + delimiter.size();
    }
    return pieces;
}

bool CCLanguageTextProvider::parseColor(const std::string& text, ccColor3B& color) {
    std::vector<std::string> pieces = split(text, ",");
    if (pieces.size() < 3) {
        CCLogWarning("CCLanguageTextProvider: \"%s\" is not a colour of three numbers", text.c_str());
        return false;
    }
    auto channel = [](const std::string& piece) {
        return static_cast<GLubyte>(std::strtol(piece.c_str(), nullptr, 10) & 0xFF);
    };
    color.r = channel(pieces[0]);
    color.g = channel(pieces[1]);
    color.b = channel(pieces[2]);
    return true;
}
