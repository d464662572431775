#include "CCBReader/CCData.h"

#include <cstring>

namespace engine {
namespace extension {

CCData::CCData(const unsigned char* bytes, unsigned long size)
    : m_pBytes(new unsigned char[size ? size : 1]), m_nSize(size) {
    if (size) {
        memcpy(m_pBytes, bytes, size);
    }
}

CCData::~CCData() { delete[] m_pBytes; }

}  // namespace extension
}  // namespace engine
