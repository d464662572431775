#ifndef TOOLS_TABLES_TABLECIPHER_H
#define TOOLS_TABLES_TABLECIPHER_H

#include <string>

#include "utilities/CCXmlExt.h"

// The file cipher of the configuration files with one key, in both directions.
class TableCipher : public IXmlFileDecipher {
public:
    explicit TableCipher(std::string key) : key_(std::move(key)) {}
    virtual ~TableCipher() {}

    // The enciphered form of the bytes; empty when they cannot be enciphered.
    std::string encipher(const std::string& plain) const;
    int decryptData(const unsigned char* bytes, unsigned long length, unsigned char** out,
                    unsigned long* outLength) override;

private:
    std::string key_;
};

#endif
