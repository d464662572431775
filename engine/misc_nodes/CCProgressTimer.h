#ifndef ENGINE_MISC_NODES_CCPROGRESSTIMER_H
#define ENGINE_MISC_NODES_CCPROGRESSTIMER_H

#include "base_nodes/CCNodeRGBA.h"
#include "ccTypes.h"

namespace engine {

class CCSprite;

// One vertex of a client-side 2D list: position, colour, texture coordinates (20 bytes).
struct ccV2F_C4B_T2F {
    ccVertex2F vertices;
    ccColor4B colors;
    ccTex2F texCoords;
};

typedef enum {
    kCCProgressTimerTypeRadial = 0,
    kCCProgressTimerTypeBar = 1,
} CCProgressTimerType;

// Shows the part of a sprite a percentage selects: a clockwise sector or a growing bar.
class CCProgressTimer : public CCNodeRGBA {
public:
    CCProgressTimer();
    virtual ~CCProgressTimer();

    static CCProgressTimer* create(CCSprite* sprite);
    bool initWithSprite(CCSprite* sprite);

    virtual void draw() override;
    virtual void setOpacityModifyRGB(bool value) override;
    virtual bool isOpacityModifyRGB() override;
    virtual CCPoint getMidpoint() { return m_tMidpoint; }
    virtual void setMidpoint(CCPoint point);
    virtual CCPoint getBarChangeRate() { return m_tBarChangeRate; }
    virtual void setBarChangeRate(CCPoint rate) { m_tBarChangeRate = rate; }

    CCProgressTimerType getType() const { return m_eType; }
    void setType(CCProgressTimerType type);
    float getPercentage() const { return m_fPercentage; }
    void setPercentage(float percentage);
    CCSprite* getSprite() const { return m_pSprite; }
    void setSprite(CCSprite* sprite);

    int getVertexDataCount() const { return m_nVertexDataCount; }
    const ccV2F_C4B_T2F* getVertexData() const { return m_pVertexData; }

private:
    void updateProgress();
    void updateRadial();
    void updateBar();
    void updateColor();
    void freeVertexData();
    void setVertex(int index, const CCPoint& alpha);
    CCPoint boundaryTexCoord(unsigned int index);
    ccTex2F textureCoordFromAlphaPoint(CCPoint alpha);
    ccVertex2F vertexFromAlphaPoint(CCPoint alpha);

    CCProgressTimerType m_eType;
    float m_fPercentage;
    CCSprite* m_pSprite;
    int m_nVertexDataCount;
    ccV2F_C4B_T2F* m_pVertexData;
    CCPoint m_tMidpoint;
    CCPoint m_tBarChangeRate;
    bool m_bReverseDirection;
};

}  // namespace engine

#endif
