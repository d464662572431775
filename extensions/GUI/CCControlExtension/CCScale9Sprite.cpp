#include "GUI/CCControlExtension/CCScale9Sprite.h"

#include <functional>

#include "cocoa/CCArray.h"
#include "platform/CCLog.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteBatchNode.h"
#include "sprite_nodes/CCSpriteFrame.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "textures/CCTexture2D.h"

namespace engine {
namespace extension {

namespace {

// Tags of the pieces in the batch node.
enum { pCentre = 0, pTop, pLeft, pRight, pBottom, pTopRight, pTopLeft, pBottomRight, pBottomLeft };

const unsigned int kPieceCapacity = 9;

}  // namespace

CCScale9Sprite::CCScale9Sprite()
    : m_insetLeft(0),
      m_insetTop(0),
      m_insetRight(0),
      m_insetBottom(0),
      m_bSpritesGenerated(false),
      m_bSpriteFrameRotated(false),
      m_positionsAreDirty(false),
      _scale9Image(nullptr),
      _topLeft(nullptr),
      _top(nullptr),
      _topRight(nullptr),
      _left(nullptr),
      _centre(nullptr),
      _right(nullptr),
      _bottomLeft(nullptr),
      _bottom(nullptr),
      _bottomRight(nullptr),
      _opacityModifyRGB(false),
      _opacity(255),
      _color(ccColor3B{255, 255, 255}) {}

CCScale9Sprite::~CCScale9Sprite() {
    releasePieces();
    if (_scale9Image) {
        _scale9Image->release();
    }
}

void CCScale9Sprite::releasePieces() {
    for (CCSprite** piece :
         {&_topLeft, &_top, &_topRight, &_left, &_centre, &_right, &_bottomLeft, &_bottom, &_bottomRight}) {
        if (*piece) {
            (*piece)->release();
            *piece = nullptr;
        }
    }
}

CCScale9Sprite* CCScale9Sprite::create() {
    CCScale9Sprite* sprite = new CCScale9Sprite();
    return ccFinishCreate(sprite, sprite->init());
}

CCScale9Sprite* CCScale9Sprite::createWithSpriteFrame(CCSpriteFrame* spriteFrame) {
    CCScale9Sprite* sprite = new CCScale9Sprite();
    return ccFinishCreate(sprite, sprite->initWithSpriteFrame(spriteFrame));
}

CCScale9Sprite* CCScale9Sprite::createWithSpriteFrameName(const char* spriteFrameName) {
    CCScale9Sprite* created = new CCScale9Sprite();
    CCScale9Sprite* sprite = ccFinishCreate(created, created->initWithSpriteFrameName(spriteFrameName));
    if (!sprite) {
        CCLogError("Could not allocate CCScale9Sprite()");
    }
    return sprite;
}

bool CCScale9Sprite::init() { return initWithBatchNode(nullptr, CCRect(0, 0, 0, 0), CCRect(0, 0, 0, 0)); }

bool CCScale9Sprite::initWithBatchNode(CCSpriteBatchNode* batchnode, CCRect rect, bool rotated, CCRect capInsets) {
    if (batchnode) {
        updateWithBatchNode(batchnode, rect, rotated, capInsets);
        setAnchorPoint(CCPoint(0.5f, 0.5f));
    }
    m_positionsAreDirty = true;
    return true;
}

bool CCScale9Sprite::initWithBatchNode(CCSpriteBatchNode* batchnode, CCRect rect, CCRect capInsets) {
    return initWithBatchNode(batchnode, rect, false, capInsets);
}

bool CCScale9Sprite::initWithFile(const char* file, CCRect rect, CCRect capInsets) {
    CCSpriteBatchNode* batchnode = CCSpriteBatchNode::create(file, kPieceCapacity);
    return initWithBatchNode(batchnode, rect, capInsets);
}

bool CCScale9Sprite::initWithFile(const char* file, CCRect rect) {
    return initWithFile(file, rect, CCRect(0, 0, 0, 0));
}

bool CCScale9Sprite::initWithFile(CCRect capInsets, const char* file) {
    return initWithFile(file, CCRect(0, 0, 0, 0), capInsets);
}

bool CCScale9Sprite::initWithFile(const char* file) { return initWithFile(file, CCRect(0, 0, 0, 0)); }

bool CCScale9Sprite::initWithSpriteFrame(CCSpriteFrame* spriteFrame, CCRect capInsets) {
    if (!spriteFrame) {
        return false;
    }
    CCSpriteBatchNode* batchnode = CCSpriteBatchNode::createWithTexture(spriteFrame->getTexture(), kPieceCapacity);
    return initWithBatchNode(batchnode, spriteFrame->getRect(), spriteFrame->isRotated(), capInsets);
}

bool CCScale9Sprite::initWithSpriteFrame(CCSpriteFrame* spriteFrame) {
    return initWithSpriteFrame(spriteFrame, CCRect(0, 0, 0, 0));
}

bool CCScale9Sprite::initWithSpriteFrameName(const char* spriteFrameName, CCRect capInsets) {
    CCSpriteFrame* frame =
        spriteFrameName ? CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(spriteFrameName) : nullptr;
    return frame && initWithSpriteFrame(frame, capInsets);
}

bool CCScale9Sprite::initWithSpriteFrameName(const char* spriteFrameName) {
    return initWithSpriteFrameName(spriteFrameName, CCRect(0, 0, 0, 0));
}

void CCScale9Sprite::setSpriteFrame(CCSpriteFrame* spriteFrame) {
    CCSpriteBatchNode* batchnode = CCSpriteBatchNode::createWithTexture(spriteFrame->getTexture(), kPieceCapacity);
    updateWithBatchNode(batchnode, spriteFrame->getRect(), spriteFrame->isRotated(), CCRect(0, 0, 0, 0));
    m_insetLeft = 0;
    m_insetTop = 0;
    m_insetRight = 0;
    m_insetBottom = 0;
}

CCSprite* CCScale9Sprite::makePiece(const CCRect& pieceRect, const CCRect& rect, bool rotated) {
    CCRect atlasRect = pieceRect;
    if (rotated) {
        atlasRect.origin = CCPoint(rect.origin.x + rect.size.height - (pieceRect.origin.y + pieceRect.size.height),
                                   rect.origin.y + pieceRect.origin.x);
    } else {
        atlasRect.origin = pieceRect.origin + rect.origin;
    }
    CCSprite* piece = new CCSprite();
    piece->initWithTexture(_scale9Image->getTexture(), atlasRect, rotated);
    return piece;
}

bool CCScale9Sprite::updateWithBatchNode(CCSpriteBatchNode* batchnode, CCRect rect, bool rotated, CCRect capInsets) {
    const GLubyte opacity = getOpacity();
    const ccColor3B color = getColor();

    removeAllChildrenWithCleanup(true);
    releasePieces();
    if (_scale9Image != batchnode) {
        if (batchnode) {
            batchnode->retain();
        }
        if (_scale9Image) {
            _scale9Image->release();
        }
        _scale9Image = batchnode;
    }
    _scale9Image->removeAllChildrenWithCleanup(true);

    m_capInsets = capInsets;
    if (rect.equals(CCRect(0, 0, 0, 0))) {
        const CCSize textureSize = _scale9Image->getTexture()->getContentSize();
        rect = CCRect(0, 0, textureSize.width, textureSize.height);
    }
    m_spriteRect = rect;
    m_bSpriteFrameRotated = rotated;
    m_originalSize = rect.size;
    m_preferredSize = m_originalSize;
    m_capInsetsInternal = capInsets;
    const float w = rect.size.width;
    const float h = rect.size.height;
    if (m_capInsetsInternal.equals(CCRect(0, 0, 0, 0))) {
        m_capInsetsInternal = CCRect(w / 3, h / 3, w / 3, h / 3);
    }

    const float left_w = m_capInsetsInternal.origin.x;
    const float center_w = m_capInsetsInternal.size.width;
    const float right_w = w - (left_w + center_w);
    const float top_h = m_capInsetsInternal.origin.y;
    const float center_h = m_capInsetsInternal.size.height;
    const float bottom_h = h - (top_h + center_h);
    const float x1 = left_w;
    const float x2 = left_w + center_w;
    const float y1 = top_h;
    const float y2 = top_h + center_h;

    struct Piece {
        CCSprite** sprite;
        CCRect rect;
        int z;
        int tag;
    };
    const Piece pieces[] = {
        {&_centre, CCRect(x1, y1, center_w, center_h), 0, pCentre},
        {&_top, CCRect(x1, 0, center_w, top_h), 1, pTop},
        {&_bottom, CCRect(x1, y2, center_w, bottom_h), 1, pBottom},
        {&_left, CCRect(0, y1, left_w, center_h), 1, pLeft},
        {&_right, CCRect(x2, y1, right_w, center_h), 1, pRight},
        {&_topLeft, CCRect(0, 0, left_w, top_h), 2, pTopLeft},
        {&_topRight, CCRect(x2, 0, right_w, top_h), 2, pTopRight},
        {&_bottomLeft, CCRect(0, y2, left_w, bottom_h), 2, pBottomLeft},
        {&_bottomRight, CCRect(x2, y2, right_w, bottom_h), 2, pBottomRight},
    };
    for (const Piece& piece : pieces) {
        *piece.sprite = makePiece(piece.rect, rect, rotated);
        _scale9Image->addChild(*piece.sprite, piece.z, piece.tag);
    }

    setContentSize(rect.size);
    addChild(_scale9Image);

    if (m_bSpritesGenerated) {
        setOpacity(opacity);
        setColor(color);
    }
    m_bSpritesGenerated = true;
    return true;
}

void CCScale9Sprite::updatePositions() {
    if (!(_topLeft && _topRight && _bottomRight && _bottomLeft && _centre)) {
        return;
    }
    const CCSize size = m_obContentSize;
    const float sizableWidth = size.width - _topLeft->getContentSize().width - _topRight->getContentSize().width;
    const float sizableHeight = size.height - _topLeft->getContentSize().height - _bottomRight->getContentSize().height;
    const float horizontalScale = sizableWidth / _centre->getContentSize().width;
    const float verticalScale = sizableHeight / _centre->getContentSize().height;
    _centre->setScaleX(horizontalScale);
    _centre->setScaleY(verticalScale);

    const float rescaledWidth = _centre->getContentSize().width * horizontalScale;
    const float rescaledHeight = _centre->getContentSize().height * verticalScale;
    const float leftWidth = _bottomLeft->getContentSize().width;
    const float bottomHeight = _bottomLeft->getContentSize().height;

    for (CCSprite* piece : {_bottomLeft, _bottomRight, _topLeft, _topRight, _left, _right, _top, _bottom, _centre}) {
        piece->setAnchorPoint(CCPoint(0, 0));
    }
    _bottomLeft->setPosition(CCPoint(0, 0));
    _bottomRight->setPosition(CCPoint(leftWidth + rescaledWidth, 0));
    _topLeft->setPosition(CCPoint(0, bottomHeight + rescaledHeight));
    _topRight->setPosition(CCPoint(leftWidth + rescaledWidth, bottomHeight + rescaledHeight));
    _left->setPosition(CCPoint(0, bottomHeight));
    _left->setScaleY(verticalScale);
    _right->setPosition(CCPoint(leftWidth + rescaledWidth, bottomHeight));
    _right->setScaleY(verticalScale);
    _bottom->setPosition(CCPoint(leftWidth, 0));
    _bottom->setScaleX(horizontalScale);
    _top->setPosition(CCPoint(leftWidth, bottomHeight + rescaledHeight));
    _top->setScaleX(horizontalScale);
    _centre->setPosition(CCPoint(leftWidth, bottomHeight));
}

void CCScale9Sprite::setContentSize(const CCSize& size) {
    CCNode::setContentSize(size);
    m_positionsAreDirty = true;
}

void CCScale9Sprite::setPreferredSize(CCSize size) {
    setContentSize(size);
    m_preferredSize = size;
}

void CCScale9Sprite::setCapInsets(CCRect capInsets) {
    if (!_scale9Image) {
        // Nothing to cut yet.
        return;
    }
    const CCSize contentSize = m_obContentSize;
    updateWithBatchNode(_scale9Image, m_spriteRect, m_bSpriteFrameRotated, capInsets);
    setContentSize(contentSize);
}

void CCScale9Sprite::updateCapInsetsFromInsets() {
    CCRect insets;
    if (m_insetLeft == 0 && m_insetTop == 0 && m_insetRight == 0 && m_insetBottom == 0) {
        insets = CCRect(0, 0, 0, 0);
    } else {
        const float w = m_spriteRect.size.width;
        const float h = m_spriteRect.size.height;
        if (m_bSpriteFrameRotated) {
            insets = CCRect(m_insetBottom, m_insetLeft, w - m_insetRight - m_insetLeft, h - m_insetTop - m_insetBottom);
        } else {
            insets = CCRect(m_insetLeft, m_insetTop, w - m_insetLeft - m_insetRight, h - m_insetTop - m_insetBottom);
        }
    }
    setCapInsets(insets);
}

void CCScale9Sprite::setInsetLeft(float value) {
    m_insetLeft = value;
    updateCapInsetsFromInsets();
}

void CCScale9Sprite::setInsetTop(float value) {
    m_insetTop = value;
    updateCapInsetsFromInsets();
}

void CCScale9Sprite::setInsetRight(float value) {
    m_insetRight = value;
    updateCapInsetsFromInsets();
}

void CCScale9Sprite::setInsetBottom(float value) {
    m_insetBottom = value;
    updateCapInsetsFromInsets();
}

void CCScale9Sprite::forEachColouredPiece(const std::function<void(CCRGBAProtocol*)>& apply) {
    if (!_scale9Image) {
        return;
    }
    CCObject* child;
    CCARRAY_FOREACH(_scale9Image->getChildren(), child) {
        if (CCRGBAProtocol* rgba = dynamic_cast<CCRGBAProtocol*>(child)) {
            apply(rgba);
        }
    }
}

void CCScale9Sprite::setOpacity(GLubyte opacity) {
    _opacity = opacity;
    forEachColouredPiece([opacity](CCRGBAProtocol* piece) { piece->setOpacity(opacity); });
}

void CCScale9Sprite::setColor(const ccColor3B& color) {
    _color = color;
    forEachColouredPiece([&color](CCRGBAProtocol* piece) { piece->setColor(color); });
}

void CCScale9Sprite::setOpacityModifyRGB(bool value) {
    _opacityModifyRGB = value;
    forEachColouredPiece([value](CCRGBAProtocol* piece) { piece->setOpacityModifyRGB(value); });
}

void CCScale9Sprite::visit() {
    if (m_positionsAreDirty) {
        updatePositions();
        m_positionsAreDirty = false;
    }
    CCNode::visit();
}

}  // namespace extension
}  // namespace engine
