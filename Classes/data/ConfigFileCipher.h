#ifndef CLASSES_DATA_CONFIGFILECIPHER_H
#define CLASSES_DATA_CONFIGFILECIPHER_H

#include "utilities/CCXmlExt.h"

// The file cipher of the zconfig/ files as the tables use it. The app shell installs its file-cipher
// utility here; the XML tables and the text lists are then deciphered through it.
void setConfigFileCipher(IXmlFileDecipher* cipher);
IXmlFileDecipher* getConfigFileCipher();

#endif
