#include "support/TypeInfo.h"

#include <cctype>

namespace engine {

unsigned int TypeInfo::getHashCodeByString(const char* pszKey) {
    unsigned int uHash = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(pszKey); *p; ++p) {
        uHash = (uHash * 16777619u) ^ static_cast<unsigned int>(toupper(*p));
    }
    return uHash;
}

}  // namespace engine
