#include "Md5HexDigest.h"

#include <cstring>

#include "Security/CryptoLibrary.h"

std::string md5HexDigest(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    const CryptoFunctions* crypto = cryptoLibrary();
    if (!crypto ||
        crypto->digest(text.c_str(), std::strlen(text.c_str()), digest, &length, crypto->md5(), nullptr) != 1)
        return std::string();
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}
