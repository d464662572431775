#include "label_nodes/CCLabelAtlas.h"

#include <cstring>

#include "CCDirector.h"
#include "textures/CCTexture2D.h"
#include "textures/CCTextureAtlas.h"
#include "textures/CCTextureCache.h"

namespace engine {

CCLabelAtlas::CCLabelAtlas() : m_uMapStartChar(0) {}

CCLabelAtlas::~CCLabelAtlas() { m_sString.clear(); }

CCLabelAtlas* CCLabelAtlas::create(const char* string, const char* charMapFile, unsigned int itemWidth,
                                   unsigned int itemHeight, unsigned int startCharMap) {
    CCLabelAtlas* label = new CCLabelAtlas();
    if (label->initWithString(string, charMapFile, itemWidth, itemHeight, startCharMap)) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

bool CCLabelAtlas::initWithString(const char* string, const char* charMapFile, unsigned int itemWidth,
                                  unsigned int itemHeight, unsigned int startCharMap) {
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(charMapFile);
    return initWithString(string, texture, itemWidth, itemHeight, startCharMap);
}

bool CCLabelAtlas::initWithString(const char* string, CCTexture2D* texture, unsigned int itemWidth,
                                  unsigned int itemHeight, unsigned int startCharMap) {
    if (!CCAtlasNode::initWithTexture(texture, itemWidth, itemHeight, static_cast<unsigned int>(std::strlen(string)))) {
        return false;
    }
    m_uMapStartChar = static_cast<unsigned char>(startCharMap);
    setString(string);
    return true;
}

void CCLabelAtlas::updateAtlasValues() {
    const unsigned int n = static_cast<unsigned int>(m_sString.size());
    CCTexture2D* texture = m_pTextureAtlas->getTexture();
    const float textureWide = static_cast<float>(texture->getPixelsWide());
    const float textureHigh = static_cast<float>(texture->getPixelsHigh());
    const float scale = m_bIgnoreContentScaleFactor ? 1.0f : CCDirector::sharedDirector()->getContentScaleFactor();
    const float itemWidthInPixels = m_uItemWidth * scale;
    const float itemHeightInPixels = m_uItemHeight * scale;
    const ccColor4B color = {_displayedColor.r, _displayedColor.g, _displayedColor.b, _displayedOpacity};

    ccV3F_C4B_T2F_Quad* quads = m_pTextureAtlas->getQuads();
    for (unsigned int i = 0; i < n; ++i) {
        const unsigned char a = static_cast<unsigned char>(static_cast<unsigned char>(m_sString[i]) - m_uMapStartChar);
        // A map narrower than one cell has no full row: every character takes the first cell.
        const unsigned int column = m_uItemsPerRow ? a % m_uItemsPerRow : 0;
        const unsigned int row = m_uItemsPerRow ? a / m_uItemsPerRow : 0;

        const float left = column * itemWidthInPixels / textureWide;
        const float right = left + itemWidthInPixels / textureWide;
        const float top = row * itemHeightInPixels / textureHigh;
        const float bottom = top + itemHeightInPixels / textureHigh;
        const float x0 = static_cast<float>(i * m_uItemWidth);
        const float x1 = static_cast<float>(i * m_uItemWidth + m_uItemWidth);
        const float y1 = static_cast<float>(m_uItemHeight);

        ccV3F_C4B_T2F_Quad& quad = quads[i];
        quad.tl = ccV3F_C4B_T2F{{x0, y1, 0}, color, {left, top}};
        quad.tr = ccV3F_C4B_T2F{{x1, y1, 0}, color, {right, top}};
        quad.bl = ccV3F_C4B_T2F{{x0, 0, 0}, color, {left, bottom}};
        quad.br = ccV3F_C4B_T2F{{x1, 0, 0}, color, {right, bottom}};
    }
    // Taking the quads above marked the atlas dirty.
    if (n > 0) {
        const unsigned int total = m_pTextureAtlas->getTotalQuads();
        if (n > total) {
            m_pTextureAtlas->increaseTotalQuadsWith(n - total);
        }
    }
}

void CCLabelAtlas::setString(const char* label) {
    const unsigned int n = static_cast<unsigned int>(std::strlen(label));
    if (n > m_pTextureAtlas->getTotalQuads()) {
        m_pTextureAtlas->resizeCapacity(n);
    }
    m_sString = label;
    updateAtlasValues();
    setContentSize(CCSize(static_cast<float>(n * m_uItemWidth), static_cast<float>(m_uItemHeight)));
    m_uQuadsToDraw = n;
}

const char* CCLabelAtlas::getString() { return m_sString.c_str(); }

}  // namespace engine
