#ifndef EXTENSIONS_CCBREADER_CCDATA_H
#define EXTENSIONS_CCBREADER_CCDATA_H

#include "cocoa/CCObject.h"

namespace engine {
namespace extension {

// A byte buffer of its own, copied in at construction.
class CCData : public CCObject {
public:
    CCData(const unsigned char* bytes, unsigned long size);
    ~CCData() override;
    CCData(const CCData&) = delete;
    CCData& operator=(const CCData&) = delete;

    unsigned char* getBytes() { return m_pBytes; }
    unsigned long getSize() const { return m_nSize; }

private:
    unsigned char* m_pBytes;
    unsigned long m_nSize;
};

}  // namespace extension
}  // namespace engine

#endif
