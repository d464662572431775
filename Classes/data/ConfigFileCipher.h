#ifndef CLASSES_DATA_CONFIGFILECIPHER_H
#define CLASSES_DATA_CONFIGFILECIPHER_H

#include <string>

#include "utilities/CCXmlExt.h"

// The file cipher of the zconfig/ files as the tables use it: the app shell installs its file-cipher
// utility here, and the game configuration gives it its key and switches it on.
class IConfigFileCipher : public IXmlFileDecipher {
public:
    // An empty key leaves no key.
    virtual void setKey(const std::string& key) = 0;
    virtual void setEnabled(bool enabled) = 0;

protected:
    ~IConfigFileCipher() {}
};

// Installs the cipher for every table, text list and XML table read; null removes it.
void setConfigFileCipher(IConfigFileCipher* cipher);
IConfigFileCipher* getConfigFileCipher();

#endif
