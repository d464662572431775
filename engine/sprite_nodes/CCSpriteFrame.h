#ifndef ENGINE_SPRITE_NODES_CCSPRITEFRAME_H
#define ENGINE_SPRITE_NODES_CCSPRITEFRAME_H

#include "cocoa/CCGeometry.h"
#include "cocoa/CCObject.h"

namespace engine {

class CCTexture2D;

// One image inside a texture: its rectangle, whether it is stored turned by 90 degrees, and how it
// was trimmed. Values in points are the pixel values divided by the content scale factor.
class CCSpriteFrame : public CCObject {
public:
    CCSpriteFrame();
    virtual ~CCSpriteFrame();

    // Rect, offset and untrimmed size in pixels.
    static CCSpriteFrame* createWithTexture(CCTexture2D* texture, const CCRect& rectInPixels, bool rotated,
                                            const CCPoint& offsetInPixels, const CCSize& originalSizeInPixels);
    // Rect in points; not rotated, no offset, untrimmed size the rect's size.
    static CCSpriteFrame* createWithTexture(CCTexture2D* texture, const CCRect& rect);

    bool initWithTexture(CCTexture2D* texture, const CCRect& rectInPixels, bool rotated, const CCPoint& offsetInPixels,
                         const CCSize& originalSizeInPixels);
    bool initWithTexture(CCTexture2D* texture, const CCRect& rect);

    virtual CCObject* copyWithZone(CCZone* pZone) override;

    CCTexture2D* getTexture() const { return m_pobTexture; }
    void setTexture(CCTexture2D* texture);

    const CCRect& getRect() const { return m_obRect; }
    const CCRect& getRectInPixels() const { return m_obRectInPixels; }
    bool isRotated() const { return m_bRotated; }
    const CCPoint& getOffset() const { return m_obOffset; }
    const CCPoint& getOffsetInPixels() const { return m_obOffsetInPixels; }
    const CCSize& getOriginalSize() const { return m_obOriginalSize; }
    const CCSize& getOriginalSizeInPixels() const { return m_obOriginalSizeInPixels; }

private:
    CCPoint m_obOffset;
    CCSize m_obOriginalSize;
    CCRect m_obRectInPixels;
    bool m_bRotated;
    CCRect m_obRect;
    CCPoint m_obOffsetInPixels;
    CCSize m_obOriginalSizeInPixels;
    CCTexture2D* m_pobTexture;
};

}  // namespace engine

#endif
