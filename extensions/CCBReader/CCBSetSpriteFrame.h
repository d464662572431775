#ifndef EXTENSIONS_CCBREADER_CCBSETSPRITEFRAME_H
#define EXTENSIONS_CCBREADER_CCBSETSPRITEFRAME_H

#include "actions/CCActionInstant.h"

namespace engine {
class CCSpriteFrame;

namespace extension {

// Shows a sprite frame on its target sprite when it runs.
class CCBSetSpriteFrame : public CCActionInstant {
public:
    CCBSetSpriteFrame() : mSpriteFrame(nullptr) {}
    ~CCBSetSpriteFrame() override;
    CCBSetSpriteFrame(const CCBSetSpriteFrame&) = delete;
    CCBSetSpriteFrame& operator=(const CCBSetSpriteFrame&) = delete;

    static CCBSetSpriteFrame* create(CCSpriteFrame* pSpriteFrame);
    bool initWithSpriteFrame(CCSpriteFrame* pSpriteFrame);

    CCObject* copyWithZone(CCZone* pZone) override;
    void update(float time) override;

private:
    CCSpriteFrame* mSpriteFrame;
};

}  // namespace extension
}  // namespace engine

#endif
