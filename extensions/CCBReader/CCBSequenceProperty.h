#ifndef EXTENSIONS_CCBREADER_CCBSEQUENCEPROPERTY_H
#define EXTENSIONS_CCBREADER_CCBSEQUENCEPROPERTY_H

#include <string>

#include "cocoa/CCArray.h"

namespace engine {
namespace extension {

// One animated property of one node in one sequence, or a sequence's callback or sound channel.
class CCBSequenceProperty : public CCObject {
public:
    CCBSequenceProperty();
    ~CCBSequenceProperty() override;
    CCBSequenceProperty(const CCBSequenceProperty&) = delete;
    CCBSequenceProperty& operator=(const CCBSequenceProperty&) = delete;

    virtual bool init();

    const char* getName() const { return mName.c_str(); }
    void setName(const char* pName) { mName = pName ? pName : ""; }
    int getType() const { return mType; }
    void setType(int nType) { mType = nType; }
    CCArray* getKeyframes() { return mKeyframes; }

private:
    std::string mName;
    int mType;
    CCArray* mKeyframes;
};

}  // namespace extension
}  // namespace engine

#endif
