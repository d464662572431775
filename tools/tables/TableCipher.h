#ifndef TOOLS_TABLES_TABLECIPHER_H
#define TOOLS_TABLES_TABLECIPHER_H

#include <string>

#include "ConfigFileCipher.h"

// The file cipher of the configuration files, in both directions. Deciphers only while switched on
// and given a key.
class TableCipher : public IConfigFileCipher {
public:
    // Switched on with the key.
    explicit TableCipher(std::string key) : key_(std::move(key)), enabled_(true) {}
    virtual ~TableCipher() {}

    // The enciphered form of the bytes; empty when they cannot be enciphered.
    std::string encipher(const std::string& plain) const;
    int decryptData(const unsigned char* bytes, unsigned long length, unsigned char** out,
                    unsigned long* outLength) override;
    void setKey(const std::string& key) override { key_ = key; }
    void setEnabled(bool enabled) override { enabled_ = enabled; }

private:
    std::string key_;
    bool enabled_;
};

#endif
