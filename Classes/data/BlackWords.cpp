#include "BlackWords.h"

#include "ConfigFileCipher.h"
#include "Regex/RegexMatcher.h"
#include "platform/CCFileUtils.h"

#include <cstring>

namespace {

BlackWordsFilter& processFilter() {
    static BlackWordsFilter filter;
    return filter;
}

}  // namespace

int BlackWordsFilter::load(const char* fileName) {
    if (loaded_) return 0;
    unsigned long size = 0;
    unsigned char* bytes = engine::CCFileUtils::sharedFileUtils()->getFileData(fileName, "rb", &size);
    if (!bytes) return 0;
    unsigned char* plain = nullptr;
    unsigned long plainSize = 0;
    IConfigFileCipher* cipher = getConfigFileCipher();
    const bool deciphered = cipher && cipher->decryptData(bytes, size, &plain, &plainSize) == 1 && plain;
    delete[] bytes;
    if (deciphered) {
        const char* begin = reinterpret_cast<const char*>(plain);
        pattern_.assign(begin, strnlen(begin, plainSize));
        loaded_ = true;
    }
    delete[] plain;
    return 1;
}

int BlackWordsFilter::contains(const char* text) const {
    if (!loaded_) return 1;
    const RegexMatcher matcher(pattern_);
    return matcher.search(text) == 1 ? 1 : 0;
}

int loadBlackWords(const char* fileName) { return processFilter().load(fileName); }

int containsBlackWord(const char* text) { return processFilter().contains(text); }
