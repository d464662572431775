#include "sprite_nodes/CCSpriteFrame.h"

#include "CCDirector.h"
#include "textures/CCTexture2D.h"

namespace engine {

namespace {

float contentScale() { return CCDirector::sharedDirector()->getContentScaleFactor(); }

CCRect scaled(const CCRect& r, float f) {
    return CCRect(r.origin.x * f, r.origin.y * f, r.size.width * f, r.size.height * f);
}

}  // namespace

CCSpriteFrame::CCSpriteFrame() : m_bRotated(false), m_pobTexture(nullptr) {}

CCSpriteFrame::~CCSpriteFrame() { CC_SAFE_RELEASE(m_pobTexture); }

CCSpriteFrame* CCSpriteFrame::createWithTexture(CCTexture2D* texture, const CCRect& rectInPixels, bool rotated,
                                                const CCPoint& offsetInPixels, const CCSize& originalSizeInPixels) {
    CCSpriteFrame* frame = new CCSpriteFrame();
    frame->initWithTexture(texture, rectInPixels, rotated, offsetInPixels, originalSizeInPixels);
    frame->autorelease();
    return frame;
}

CCSpriteFrame* CCSpriteFrame::createWithTexture(CCTexture2D* texture, const CCRect& rect) {
    CCSpriteFrame* frame = new CCSpriteFrame();
    frame->initWithTexture(texture, rect);
    frame->autorelease();
    return frame;
}

bool CCSpriteFrame::initWithTexture(CCTexture2D* texture, const CCRect& rect) {
    CCRect rectInPixels = scaled(rect, contentScale());
    return initWithTexture(texture, rectInPixels, false, CCPointZero, rectInPixels.size);
}

bool CCSpriteFrame::initWithTexture(CCTexture2D* texture, const CCRect& rectInPixels, bool rotated,
                                    const CCPoint& offsetInPixels, const CCSize& originalSizeInPixels) {
    CC_SAFE_RETAIN(texture);
    CC_SAFE_RELEASE(m_pobTexture);
    m_pobTexture = texture;
    m_obRectInPixels = rectInPixels;
    m_bRotated = rotated;
    m_obOffsetInPixels = offsetInPixels;
    m_obOriginalSizeInPixels = originalSizeInPixels;

    const float inverse = 1.0f / contentScale();
    m_obRect = scaled(rectInPixels, inverse);
    m_obOffset = CCPoint(offsetInPixels.x * inverse, offsetInPixels.y * inverse);
    m_obOriginalSize = CCSize(originalSizeInPixels.width * inverse, originalSizeInPixels.height * inverse);
    return true;
}

CCObject* CCSpriteFrame::copyWithZone(CCZone*) {
    CCSpriteFrame* copy = new CCSpriteFrame();
    copy->initWithTexture(m_pobTexture, m_obRectInPixels, m_bRotated, m_obOffsetInPixels, m_obOriginalSizeInPixels);
    return copy;
}

void CCSpriteFrame::setTexture(CCTexture2D* texture) {
    if (m_pobTexture == texture) {
        return;
    }
    CC_SAFE_RELEASE(m_pobTexture);
    CC_SAFE_RETAIN(texture);
    m_pobTexture = texture;
}

}  // namespace engine
