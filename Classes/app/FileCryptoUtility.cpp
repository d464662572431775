#include "FileCryptoUtility.h"

#include "base/net/xtea.h"

#include <cstring>
#include <limits>

FileCryptoUtility* FileCryptoUtility::getInstance() {
    static FileCryptoUtility instance;
    return &instance;
}

FileCryptoUtility::~FileCryptoUtility() { delete[] m_key; }

void FileCryptoUtility::setKey(const std::string& key) {
    delete[] m_key;
    m_key = nullptr;
    if (key.empty()) return;
    m_key = new char[key.size() + 1]();
    std::memcpy(m_key, key.data(), key.size());
}

void FileCryptoUtility::setEnabled(bool enabled) { m_enabled = enabled ? 1 : 0; }

int FileCryptoUtility::decryptData(const unsigned char* bytes, unsigned long length, unsigned char** out,
                                   unsigned long* outLength) {
    return decrypt(bytes, length, out, outLength);
}

int FileCryptoUtility::decrypt(const unsigned char* bytes, unsigned long length, unsigned char** out,
                               unsigned long* outLength) {
    return run(xteaDecrypt, (length + 8) / 8 * 8, bytes, length, out, outLength);
}

int FileCryptoUtility::encrypt(const unsigned char* bytes, unsigned long length, unsigned char** out,
                               unsigned long* outLength) {
    return run(xteaEncrypt, length + 16, bytes, length, out, outLength);
}

int FileCryptoUtility::run(Transform transform, unsigned long capacity, const unsigned char* bytes,
                           unsigned long length, unsigned char** out, unsigned long* outLength) {
    *out = nullptr;
    if (m_enabled == 0 || m_key == nullptr || bytes == nullptr) return 0;
    // The cipher keys on 16 bytes: a shorter key would be read past its end.
    if (std::strlen(m_key) < 16) return 0;
    if (capacity > std::numeric_limits<uint32_t>::max()) return 0;
    unsigned char* buffer = new unsigned char[capacity];
    const int produced =
        transform(bytes, static_cast<uint32_t>(length), buffer, static_cast<uint32_t>(capacity), m_key);
    if (produced <= 0) {
        delete[] buffer;
        return 0;
    }
    *out = buffer;
    *outLength = static_cast<unsigned long>(produced);
    return 1;
}
