#include "ConfigFileCipher.h"

namespace {
IXmlFileDecipher* g_cipher = nullptr;
}

void setConfigFileCipher(IXmlFileDecipher* cipher)
{
    g_cipher = cipher;
    setXmlFileDecipher(cipher);
}

IXmlFileDecipher* getConfigFileCipher()
{
    return g_cipher;
}
