#include "TableCipher.h"

#include "base/net/xtea.h"

std::string TableCipher::encipher(const std::string& plain) const {
    const uint32_t length = static_cast<uint32_t>(plain.size());
    std::string out(xteaEncryptCapacity(length), '\0');
    const int written = xteaEncrypt(plain.data(), length, &out[0], static_cast<uint32_t>(out.size()), key_.c_str());
    out.resize(written > 0 ? static_cast<size_t>(written) : 0);
    return out;
}

int TableCipher::decryptData(const unsigned char* bytes, unsigned long length, unsigned char** out,
                             unsigned long* outLength) {
    if (!enabled_ || key_.size() < 16) return 0;
    const uint32_t capacity = xteaDecryptCapacity(static_cast<uint32_t>(length));
    auto* plain = new unsigned char[capacity > 0 ? capacity : 1];
    const int read = xteaDecrypt(bytes, static_cast<uint32_t>(length), plain, capacity, key_.c_str());
    if (read <= 0) {
        delete[] plain;
        return 0;
    }
    *out = plain;
    *outLength = static_cast<unsigned long>(read);
    return 1;
}
