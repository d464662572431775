#include "TextHelpers.h"

#include <openssl/evp.h>

#include "cocoa/CCString.h"

#include <cstdio>
#include <cstdlib>

engine::CCString* toCCString(int value) { return engine::CCString::createWithFormat("%d", value); }

const char* toCString(int value) {
    engine::CCString* text = toCCString(value);
    return text ? text->getCString() : nullptr;
}

std::vector<std::string> splitString(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    const std::string work = text + separator;
    size_t at = 0;
    while (at < work.size()) {
        size_t next = work.find(separator, at);
        pieces.push_back(work.substr(at, next - at));
        at = next + separator.size();
    }
    return pieces;
}

int compareVersions(const std::string& a, const std::string& b) {
    const std::vector<std::string> left = splitString(a, "."), right = splitString(b, ".");
    const size_t count = left.size() > right.size() ? left.size() : right.size();
    for (size_t i = 0; i < count; ++i) {
        int x = i < left.size() ? std::atoi(left[i].c_str()) : 0;
        int y = i < right.size() ? std::atoi(right[i].c_str()) : 0;
        if (x < y) return -1;
        if (x > y) return 1;
    }
    return 0;
}

namespace {

int yearLength(int yearsSince1900) {
    const int year = yearsSince1900 + 1900;
    return (year % 400 == 0 || (year % 4 == 0 && year % 100 != 0)) ? 366 : 365;
}

}  // namespace

int daysBetween(time_t t1, time_t t2) {
    struct tm first, second;
    localtime_r(&t1, &first);
    localtime_r(&t2, &second);
    int d1 = first.tm_yday, d2 = second.tm_yday;
    for (int y = first.tm_year; y < second.tm_year; ++y) d2 += yearLength(y);
    for (int y = second.tm_year; y < first.tm_year; ++y) d1 += yearLength(y);
    return d2 - d1;
}

const char* md5HexDigest(const void* bytes, unsigned length) {
    static char text[33];
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    text[0] = 0;
    if (EVP_Digest(bytes, length, digest, &size, EVP_md5(), nullptr) != 1) return text;
    for (unsigned int i = 0; i < size && i < 16; ++i) std::snprintf(text + 2 * i, 3, "%02x", digest[i]);
    return text;
}
