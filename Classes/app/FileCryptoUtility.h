#ifndef CLASSES_APP_FILECRYPTOUTILITY_H
#define CLASSES_APP_FILECRYPTOUTILITY_H

#include "ConfigFileCipher.h"

#include <string>

// Deciphers the enciphered configuration files with the file key (XTEA, padded and chained).
// Off and without a key until the configuration loader sets them.
class FileCryptoUtility : public IConfigFileCipher {
public:
    static FileCryptoUtility* getInstance();

    virtual ~FileCryptoUtility();

    // 1 with a new buffer (released with delete[]) and its length; 0 with no buffer.
    virtual int decrypt(const unsigned char* bytes, unsigned long length, unsigned char** out,
                        unsigned long* outLength);
    virtual int encrypt(const unsigned char* bytes, unsigned long length, unsigned char** out,
                        unsigned long* outLength);

    void setKey(const std::string& key) override;
    void setEnabled(bool enabled) override;

    int decryptData(const unsigned char* bytes, unsigned long length, unsigned char** out,
                    unsigned long* outLength) override;

    FileCryptoUtility() = default;
    FileCryptoUtility(const FileCryptoUtility&) = delete;
    FileCryptoUtility& operator=(const FileCryptoUtility&) = delete;

private:
    using Transform = int (*)(const void*, uint32_t, void*, uint32_t, const char*);

    int run(Transform transform, unsigned long capacity, const unsigned char* bytes, unsigned long length,
            unsigned char** out, unsigned long* outLength);

    int m_enabled = 0;
    char* m_key = nullptr;
};

#endif
