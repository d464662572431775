#include "ConfigFileCipher.h"

namespace {
IConfigFileCipher* g_cipher = nullptr;
}

void setConfigFileCipher(IConfigFileCipher* cipher) {
    g_cipher = cipher;
    setXmlFileDecipher(cipher);
}

IConfigFileCipher* getConfigFileCipher() { return g_cipher; }
