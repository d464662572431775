#include "sprite_nodes/CCSprite.h"

#include "CCDirector.h"
#include "kmath/kmath.h"
#include "platform/CCImage.h"
#include "platform/CCLog.h"
#include "shaders/CCGLProgram.h"
#include "shaders/CCShaderCache.h"
#include "shaders/ccGLStateCache.h"
#include "sprite_nodes/CCAnimation.h"
#include "sprite_nodes/CCAnimationCache.h"
#include "sprite_nodes/CCAnimationFrame.h"
#include "sprite_nodes/CCSpriteBatchNode.h"
#include "sprite_nodes/CCSpriteFrame.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "textures/CCTexture2D.h"
#include "textures/CCTextureAtlas.h"
#include "textures/CCTextureCache.h"

#include <cstddef>
#include <cstring>
#include <utility>

namespace engine {

namespace {

const char* const kWhiteTextureKey = "cc_2x2_white_image";

// The shared 2 x 2 opaque white texture, made once and kept by the texture cache.
CCTexture2D* whiteTexture() {
    CCTextureCache* cache = CCTextureCache::sharedTextureCache();
    CCTexture2D* texture = cache->textureForKey(kWhiteTextureKey);
    if (texture) {
        return texture;
    }
    unsigned char pixels[16];
    std::memset(pixels, 0xFF, sizeof(pixels));
    CCImage* image = new CCImage();
    if (image->initWithImageData(pixels, sizeof(pixels), CCImage::kFmtRawData, 2, 2, 8)) {
        texture = cache->addUIImage(image, kWhiteTextureKey);
    }
    image->release();
    return texture;
}

CCSprite* finish(CCSprite* sprite, bool initialised) {
    if (!initialised) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

CCPoint mapped(const CCAffineTransform& t, float x, float y) {
    return CCPoint(t.a * x + t.c * y + t.tx, t.b * x + t.d * y + t.ty);
}

// The quad an unbatched sprite hands GL when its corners go in eye space.
ccV3F_C4B_T2F_Quad s_eyeSpaceQuad;

// A modelview without a projective row keeps w at 1, so it can be applied to the corners alone.
bool isAffine(const kmMat4& m) { return m.mat[3] == 0 && m.mat[7] == 0 && m.mat[11] == 0 && m.mat[15] == 1; }

void toEyeSpace(ccV3F_C4B_T2F& out, const ccV3F_C4B_T2F& in, const kmMat4& m) {
    const ccVertex3F& v = in.vertices;
    out.vertices = ccVertex3F{m.mat[0] * v.x + m.mat[4] * v.y + m.mat[8] * v.z + m.mat[12],
                              m.mat[1] * v.x + m.mat[5] * v.y + m.mat[9] * v.z + m.mat[13],
                              m.mat[2] * v.x + m.mat[6] * v.y + m.mat[10] * v.z + m.mat[14]};
    out.colors = in.colors;
    out.texCoords = in.texCoords;
}

void toEyeSpace(ccV3F_C4B_T2F_Quad& out, const ccV3F_C4B_T2F_Quad& in, const kmMat4& m) {
    toEyeSpace(out.tl, in.tl, m);
    toEyeSpace(out.bl, in.bl, m);
    toEyeSpace(out.tr, in.tr, m);
    toEyeSpace(out.br, in.br, m);
}

// The source factor GL blends the sprite with. Source alpha is 1 in every fragment of a texture
// whose texels all have alpha 1, drawn with full alpha at every corner: blending by it is blending
// by one, the same pixels, for which the GL builds and runs a shorter blend.
GLenum drawnSourceFactor(const ccBlendFunc& blend, CCTexture2D* texture, const ccV3F_C4B_T2F_Quad& quad) {
    const bool fullAlpha =
        quad.tl.colors.a == 255 && quad.bl.colors.a == 255 && quad.tr.colors.a == 255 && quad.br.colors.a == 255;
    const bool opaque = texture && texture->hasOpaqueStraightAlpha() && fullAlpha;
    return blend.src == GL_SRC_ALPHA && opaque ? GLenum(GL_ONE) : blend.src;
}

}  // namespace

CCSprite::CCSprite()
    : m_pobTextureAtlas(nullptr),
      m_uAtlasIndex(CCSpriteIndexNotInitialized),
      m_pobBatchNode(nullptr),
      m_bDirty(false),
      m_bRecursiveDirty(false),
      m_bHasChildren(false),
      m_bShouldBeHidden(false),
      m_transformToBatch(CCAffineTransformMakeIdentity()),
      m_sBlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA},
      m_pobTexture(nullptr),
      m_bRectRotated(false),
      m_sQuad(),
      m_bOpacityModifyRGB(false),
      m_bFlipX(false),
      m_bFlipY(false) {}

CCSprite::~CCSprite() { CC_SAFE_RELEASE(m_pobTexture); }

CCSprite* CCSprite::create() {
    CCSprite* sprite = new CCSprite();
    return finish(sprite, sprite->init());
}

CCSprite* CCSprite::create(const char* fileName) {
    CCSprite* sprite = new CCSprite();
    return finish(sprite, sprite->initWithFile(fileName));
}

CCSprite* CCSprite::createWithTexture(CCTexture2D* texture) {
    CCSprite* sprite = new CCSprite();
    return finish(sprite, sprite->initWithTexture(texture));
}

CCSprite* CCSprite::createWithSpriteFrame(CCSpriteFrame* frame) {
    if (!frame) {
        return nullptr;
    }
    CCSprite* sprite = new CCSprite();
    return finish(sprite, sprite->initWithSpriteFrame(frame));
}

CCSprite* CCSprite::createWithSpriteFrameName(const char* frameName) {
    return createWithSpriteFrame(CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName));
}

bool CCSprite::init() { return initWithTexture(nullptr, CCRectZero); }

bool CCSprite::initWithTexture(CCTexture2D* texture) {
    CCSize size = texture->getContentSize();
    return initWithTexture(texture, CCRect(0, 0, size.width, size.height));
}

bool CCSprite::initWithTexture(CCTexture2D* texture, const CCRect& rect) {
    return initWithTexture(texture, rect, false);
}

bool CCSprite::initWithTexture(CCTexture2D* texture, const CCRect& rect, bool rotated) {
    if (!CCNodeRGBA::init()) {
        return false;
    }
    m_pobBatchNode = nullptr;
    m_bRecursiveDirty = false;
    setDirty(false);
    m_bOpacityModifyRGB = true;
    m_sBlendFunc = ccBlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
    m_bFlipX = m_bFlipY = false;

    setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_obOffsetPosition = CCPointZero;
    m_bHasChildren = false;

    std::memset(&m_sQuad, 0, sizeof(m_sQuad));
    const ccColor4B white = {255, 255, 255, 255};
    m_sQuad.bl.colors = m_sQuad.br.colors = m_sQuad.tl.colors = m_sQuad.tr.colors = white;

    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor));

    setTexture(texture);
    setTextureRect(rect, rotated, rect.size);
    setBatchNode(nullptr);
    return true;
}

bool CCSprite::initWithSpriteFrame(CCSpriteFrame* frame) {
    bool initialised = initWithTexture(frame->getTexture(), frame->getRect());
    setDisplayFrame(frame);
    return initialised;
}

bool CCSprite::initWithSpriteFrameName(const char* frameName) {
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName);
    return frame && initWithSpriteFrame(frame);
}

bool CCSprite::initWithFile(const char* fileName) {
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(fileName);
    if (!texture) {
        return false;
    }
    CCSize size = texture->getContentSize();
    return initWithTexture(texture, CCRect(0, 0, size.width, size.height));
}

bool CCSprite::initWithFile(const char* fileName, const CCRect& rect) {
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(fileName);
    if (!texture) {
        return false;
    }
    return initWithTexture(texture, rect);
}

void CCSprite::setTexture(CCTexture2D* texture) {
    if (!texture) {
        texture = whiteTexture();
    }
    if (m_pobBatchNode || texture == m_pobTexture) {
        return;
    }
    CC_SAFE_RETAIN(texture);
    CC_SAFE_RELEASE(m_pobTexture);
    m_pobTexture = texture;
    updateBlendFunc();
}

CCTexture2D* CCSprite::getTexture() { return m_pobTexture; }
void CCSprite::setBlendFunc(ccBlendFunc blendFunc) { m_sBlendFunc = blendFunc; }
ccBlendFunc CCSprite::getBlendFunc() { return m_sBlendFunc; }
CCSpriteBatchNode* CCSprite::getBatchNode() { return m_pobBatchNode; }

void CCSprite::setBatchNode(CCSpriteBatchNode* batchNode) {
    m_pobBatchNode = batchNode;
    if (!batchNode) {
        m_pobTextureAtlas = nullptr;
        m_uAtlasIndex = CCSpriteIndexNotInitialized;
        m_bRecursiveDirty = false;
        setDirty(false);
        setQuadVerticesFromRect();
    } else {
        m_transformToBatch = CCAffineTransformMakeIdentity();
        m_pobTextureAtlas = batchNode->getTextureAtlas();
    }
}

void CCSprite::setTextureRect(const CCRect& rect) { setTextureRect(rect, false, rect.size); }

void CCSprite::setTextureRect(const CCRect& rect, bool rotated, const CCSize& untrimmedSize) {
    m_bRectRotated = rotated;
    setContentSize(untrimmedSize);
    setVertexRect(rect);
    setTextureCoords(rect);

    CCPoint relativeOffset = m_obUnflippedOffsetPositionFromCenter;
    if (m_bFlipX) {
        relativeOffset.x = -relativeOffset.x;
    }
    if (m_bFlipY) {
        relativeOffset.y = -relativeOffset.y;
    }
    m_obOffsetPosition.x = relativeOffset.x + (m_obContentSize.width - m_obRect.size.width) / 2;
    m_obOffsetPosition.y = relativeOffset.y + (m_obContentSize.height - m_obRect.size.height) / 2;

    if (m_pobBatchNode) {
        setDirty(true);
    } else {
        setQuadVerticesFromRect();
    }
}

void CCSprite::setQuadVerticesFromRect() {
    float x1 = m_obOffsetPosition.x;
    float y1 = m_obOffsetPosition.y;
    float x2 = x1 + m_obRect.size.width;
    float y2 = y1 + m_obRect.size.height;
    m_sQuad.bl.vertices = ccVertex3F{x1, y1, 0};
    m_sQuad.br.vertices = ccVertex3F{x2, y1, 0};
    m_sQuad.tl.vertices = ccVertex3F{x1, y2, 0};
    m_sQuad.tr.vertices = ccVertex3F{x2, y2, 0};
}

void CCSprite::setVertexRect(const CCRect& rect) { m_obRect = rect; }

void CCSprite::setTextureCoords(CCRect rect) {
    const float scale = CCDirector::sharedDirector()->getContentScaleFactor();
    rect = CCRect(rect.origin.x * scale, rect.origin.y * scale, rect.size.width * scale, rect.size.height * scale);

    CCTexture2D* texture = m_pobBatchNode ? m_pobTextureAtlas->getTexture() : m_pobTexture;
    if (!texture) {
        return;
    }
    const float wide = static_cast<float>(texture->getPixelsWide());
    const float high = static_cast<float>(texture->getPixelsHigh());

    if (m_bRectRotated) {
        float left = rect.origin.x / wide;
        float right = (rect.origin.x + rect.size.height) / wide;
        float top = rect.origin.y / high;
        float bottom = (rect.origin.y + rect.size.width) / high;
        if (m_bFlipX) {
            std::swap(top, bottom);
        }
        if (m_bFlipY) {
            std::swap(left, right);
        }
        m_sQuad.bl.texCoords = ccTex2F{left, top};
        m_sQuad.br.texCoords = ccTex2F{left, bottom};
        m_sQuad.tl.texCoords = ccTex2F{right, top};
        m_sQuad.tr.texCoords = ccTex2F{right, bottom};
    } else {
        float left = rect.origin.x / wide;
        float right = (rect.origin.x + rect.size.width) / wide;
        float top = rect.origin.y / high;
        float bottom = (rect.origin.y + rect.size.height) / high;
        if (m_bFlipX) {
            std::swap(left, right);
        }
        if (m_bFlipY) {
            std::swap(top, bottom);
        }
        m_sQuad.bl.texCoords = ccTex2F{left, bottom};
        m_sQuad.br.texCoords = ccTex2F{right, bottom};
        m_sQuad.tl.texCoords = ccTex2F{left, top};
        m_sQuad.tr.texCoords = ccTex2F{right, top};
    }
}

void CCSprite::setDisplayFrame(CCSpriteFrame* frame) {
    m_obUnflippedOffsetPositionFromCenter = frame->getOffset();
    if (frame->getTexture() != m_pobTexture) {
        setTexture(frame->getTexture());
    }
    m_bRectRotated = frame->isRotated();
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

bool CCSprite::isFrameDisplayed(CCSpriteFrame* frame) {
    CCTexture2D* texture = frame->getTexture();
    bool sameTexture = texture && m_pobTexture && texture->getName() == m_pobTexture->getName();
    return frame->getRect().equals(m_obRect) && sameTexture &&
           frame->getOffset().equals(m_obUnflippedOffsetPositionFromCenter);
}

CCSpriteFrame* CCSprite::displayFrame() {
    const float f = CCDirector::sharedDirector()->getContentScaleFactor();
    return CCSpriteFrame::createWithTexture(
        m_pobTexture,
        CCRect(m_obRect.origin.x * f, m_obRect.origin.y * f, m_obRect.size.width * f, m_obRect.size.height * f),
        m_bRectRotated,
        CCPoint(m_obUnflippedOffsetPositionFromCenter.x * f, m_obUnflippedOffsetPositionFromCenter.y * f),
        CCSize(m_obContentSize.width * f, m_obContentSize.height * f));
}

void CCSprite::setDisplayFrameWithAnimationName(const char* animationName, int frameIndex) {
    CCAnimation* animation = CCAnimationCache::sharedAnimationCache()->animationByName(animationName);
    if (!animation || frameIndex < 0 || static_cast<unsigned int>(frameIndex) >= animation->getFrames()->count()) {
        CCLogError("engine: animation %s has no frame %d", animationName ? animationName : "(null)", frameIndex);
        return;
    }
    CCAnimationFrame* frame =
        static_cast<CCAnimationFrame*>(animation->getFrames()->objectAtIndex(static_cast<unsigned int>(frameIndex)));
    setDisplayFrame(frame->getSpriteFrame());
}

bool CCSprite::isDirty() { return m_bDirty; }
void CCSprite::setDirty(bool dirty) { m_bDirty = dirty; }

void CCSprite::updateBlendFunc() {
    if (m_pobTexture && m_pobTexture->hasPremultipliedAlpha()) {
        m_sBlendFunc = ccBlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
        setOpacityModifyRGB(true);
    } else {
        m_sBlendFunc = ccBlendFunc{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
        setOpacityModifyRGB(false);
    }
}

void CCSprite::setReorderChildDirtyRecursively() {
    if (m_bReorderChildDirty) {
        return;
    }
    m_bReorderChildDirty = true;
    if (m_pParent && m_pParent != m_pobBatchNode) {
        if (CCSprite* parent = dynamic_cast<CCSprite*>(m_pParent)) {
            parent->setReorderChildDirtyRecursively();
        }
    }
}

void CCSprite::setDirtyRecursively(bool value) {
    m_bRecursiveDirty = value;
    setDirty(value);
    if (!m_bHasChildren) {
        return;
    }
    for (unsigned int i = 0; i < m_pChildren->count(); ++i) {
        if (CCSprite* child = dynamic_cast<CCSprite*>(m_pChildren->objectAtIndex(i))) {
            child->setDirtyRecursively(true);
        }
    }
}

void CCSprite::markDirtyForTransform() {
    if (!m_pobBatchNode || m_bRecursiveDirty) {
        return;
    }
    m_bRecursiveDirty = true;
    setDirty(true);
    if (m_bHasChildren) {
        setDirtyRecursively(true);
    }
}

void CCSprite::setVertexZ(float vertexZ) {
    CCNode::setVertexZ(vertexZ);
    markDirtyForTransform();
}
void CCSprite::setScaleX(float scaleX) {
    CCNode::setScaleX(scaleX);
    markDirtyForTransform();
}
void CCSprite::setScaleY(float scaleY) {
    CCNode::setScaleY(scaleY);
    markDirtyForTransform();
}
void CCSprite::setScale(float scale) {
    CCNode::setScale(scale);
    markDirtyForTransform();
}
void CCSprite::setPosition(const CCPoint& position) {
    CCNode::setPosition(position);
    markDirtyForTransform();
}
void CCSprite::setSkewX(float skewX) {
    CCNode::setSkewX(skewX);
    markDirtyForTransform();
}
void CCSprite::setSkewY(float skewY) {
    CCNode::setSkewY(skewY);
    markDirtyForTransform();
}
void CCSprite::setAnchorPoint(const CCPoint& anchor) {
    CCNode::setAnchorPoint(anchor);
    markDirtyForTransform();
}
void CCSprite::setVisible(bool visible) {
    CCNode::setVisible(visible);
    markDirtyForTransform();
}
void CCSprite::setRotation(float rotation) {
    CCNode::setRotation(rotation);
    markDirtyForTransform();
}
void CCSprite::setRotationX(float rotationX) {
    CCNode::setRotationX(rotationX);
    markDirtyForTransform();
}
void CCSprite::setRotationY(float rotationY) {
    CCNode::setRotationY(rotationY);
    markDirtyForTransform();
}
void CCSprite::ignoreAnchorPointForPosition(bool ignore) { CCNode::ignoreAnchorPointForPosition(ignore); }

void CCSprite::addChild(CCNode* child) { addChild(child, child->getZOrder(), child->getTag()); }
void CCSprite::addChild(CCNode* child, int zOrder) { addChild(child, zOrder, child->getTag()); }

void CCSprite::addChild(CCNode* child, int zOrder, int tag) {
    if (m_pobBatchNode) {
        CCSprite* sprite = CCSpriteBatchNode::batchableSprite(child);
        if (!sprite) {
            return;
        }
        m_pobBatchNode->appendChild(sprite);
        if (!m_bReorderChildDirty) {
            setReorderChildDirtyRecursively();
        }
    }
    CCNode::addChild(child, zOrder, tag);
    m_bHasChildren = true;
}

void CCSprite::reorderChild(CCNode* child, int zOrder) {
    if (zOrder == child->getZOrder()) {
        return;
    }
    if (m_pobBatchNode && !m_bReorderChildDirty) {
        setReorderChildDirtyRecursively();
        m_pobBatchNode->reorderBatch(true);
    }
    CCNode::reorderChild(child, zOrder);
}

void CCSprite::removeChild(CCNode* child, bool cleanup) {
    if (m_pobBatchNode) {
        m_pobBatchNode->removeSpriteFromAtlas(static_cast<CCSprite*>(child));
    }
    CCNode::removeChild(child, cleanup);
}

void CCSprite::removeAllChildrenWithCleanup(bool cleanup) {
    if (m_pobBatchNode && m_pChildren) {
        for (unsigned int i = 0; i < m_pChildren->count(); ++i) {
            if (CCSprite* child = dynamic_cast<CCSprite*>(m_pChildren->objectAtIndex(i))) {
                m_pobBatchNode->removeSpriteFromAtlas(child);
            }
        }
    }
    CCNode::removeAllChildrenWithCleanup(cleanup);
    m_bHasChildren = false;
}

void CCSprite::sortAllChildren() {
    if (!m_bReorderChildDirty) {
        return;
    }
    CCNode::sortAllChildren();
    if (m_pobBatchNode && m_pChildren) {
        for (unsigned int i = 0; i < m_pChildren->count(); ++i) {
            static_cast<CCNode*>(m_pChildren->objectAtIndex(i))->sortAllChildren();
        }
    }
    m_bReorderChildDirty = false;
}

void CCSprite::updateTransform() {
    if (isDirty()) {
        CCSprite* parentSprite =
            (m_pParent && m_pParent != m_pobBatchNode) ? static_cast<CCSprite*>(m_pParent) : nullptr;
        if (!m_bVisible || (parentSprite && parentSprite->m_bShouldBeHidden)) {
            m_sQuad.br.vertices = m_sQuad.tl.vertices = m_sQuad.tr.vertices = m_sQuad.bl.vertices = ccVertex3F{0, 0, 0};
            m_bShouldBeHidden = true;
        } else {
            m_bShouldBeHidden = false;
            m_transformToBatch =
                parentSprite ? CCAffineTransformConcat(nodeToParentTransform(), parentSprite->m_transformToBatch)
                             : nodeToParentTransform();
            float x1 = m_obOffsetPosition.x;
            float y1 = m_obOffsetPosition.y;
            float x2 = x1 + m_obRect.size.width;
            float y2 = y1 + m_obRect.size.height;
            CCPoint bl = mapped(m_transformToBatch, x1, y1);
            CCPoint br = mapped(m_transformToBatch, x2, y1);
            CCPoint tr = mapped(m_transformToBatch, x2, y2);
            CCPoint tl = mapped(m_transformToBatch, x1, y2);
            m_sQuad.bl.vertices = ccVertex3F{bl.x, bl.y, m_fVertexZ};
            m_sQuad.br.vertices = ccVertex3F{br.x, br.y, m_fVertexZ};
            m_sQuad.tr.vertices = ccVertex3F{tr.x, tr.y, m_fVertexZ};
            m_sQuad.tl.vertices = ccVertex3F{tl.x, tl.y, m_fVertexZ};
        }
        if (m_pobTextureAtlas) {
            m_pobTextureAtlas->updateQuad(&m_sQuad, m_uAtlasIndex);
        }
        m_bRecursiveDirty = false;
        setDirty(false);
    }
    CCNode::updateTransform();
}

void CCSprite::draw() {
    ccGLEnable(static_cast<ccGLServerState>(m_eGLServerState));
    m_pShaderProgram->use();
    kmMat4 modelView;
    kmGLGetMatrix(KM_GL_MODELVIEW, &modelView);
    const ccV3F_C4B_T2F_Quad* quad = &m_sQuad;
    if (m_pShaderProgram->placesByMVPOnly() && isAffine(modelView)) {
        // The corners go to GL in eye space, from one quad for all sprites: neither the
        // uniforms nor the attribute pointers change from one sprite to the next.
        toEyeSpace(s_eyeSpaceQuad, m_sQuad, modelView);
        quad = &s_eyeSpaceQuad;
        kmMat4Identity(&modelView);
    }
    m_pShaderProgram->setUniformsForBuiltins(modelView);
    ccGLBlendFunc(drawnSourceFactor(m_sBlendFunc, m_pobTexture, m_sQuad), m_sBlendFunc.dst);
    ccGLBindTexture2D(m_pobTexture ? m_pobTexture->getName() : 0);
    ccGLEnableVertexAttribs(kCCVertexAttribFlag_PosColorTex);

    const GLsizei stride = sizeof(ccV3F_C4B_T2F);
    const char* base = reinterpret_cast<const char*>(&quad->tl);
    ccGLVertexAttribPointer(kCCVertexAttrib_Position, 3, GL_FLOAT, GL_FALSE, stride,
                            base + offsetof(ccV3F_C4B_T2F, vertices));
    ccGLVertexAttribPointer(kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, stride,
                            base + offsetof(ccV3F_C4B_T2F, texCoords));
    ccGLVertexAttribPointer(kCCVertexAttrib_Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                            base + offsetof(ccV3F_C4B_T2F, colors));
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    CC_INCREMENT_GL_DRAWS(1);
}

void CCSprite::setOpacity(GLubyte opacity) {
    CCNodeRGBA::setOpacity(opacity);
    updateColor();
}
void CCSprite::setColor(const ccColor3B& color) {
    CCNodeRGBA::setColor(color);
    updateColor();
}

void CCSprite::updateDisplayedOpacity(GLubyte parentOpacity) {
    CCNodeRGBA::updateDisplayedOpacity(parentOpacity);
    updateColor();
}

void CCSprite::updateDisplayedColor(const ccColor3B& parentColor) {
    CCNodeRGBA::updateDisplayedColor(parentColor);
    updateColor();
}

void CCSprite::setOpacityModifyRGB(bool value) {
    if (m_bOpacityModifyRGB != value) {
        m_bOpacityModifyRGB = value;
        updateColor();
    }
}

bool CCSprite::isOpacityModifyRGB() { return m_bOpacityModifyRGB; }

void CCSprite::setFlipX(bool flipX) {
    if (m_bFlipX != flipX) {
        m_bFlipX = flipX;
        setTextureRect(m_obRect, m_bRectRotated, m_obContentSize);
    }
}

void CCSprite::setFlipY(bool flipY) {
    if (m_bFlipY != flipY) {
        m_bFlipY = flipY;
        setTextureRect(m_obRect, m_bRectRotated, m_obContentSize);
    }
}

void CCSprite::updateColor() {
    ccColor4B color = {_displayedColor.r, _displayedColor.g, _displayedColor.b, _displayedOpacity};
    if (m_bOpacityModifyRGB) {
        const float factor = _displayedOpacity / 255.0f;
        color.r = static_cast<GLubyte>(color.r * factor);
        color.g = static_cast<GLubyte>(color.g * factor);
        color.b = static_cast<GLubyte>(color.b * factor);
    }
    m_sQuad.bl.colors = m_sQuad.br.colors = m_sQuad.tl.colors = m_sQuad.tr.colors = color;

    if (m_pobBatchNode) {
        if (m_uAtlasIndex != CCSpriteIndexNotInitialized) {
            m_pobTextureAtlas->updateQuad(&m_sQuad, m_uAtlasIndex);
        } else {
            setDirty(true);
        }
    }
}

}  // namespace engine
