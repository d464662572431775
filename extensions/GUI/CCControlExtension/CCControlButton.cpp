#include "GUI/CCControlExtension/CCControlButton.h"

#include "GUI/CCControlExtension/CCColor3bObject.h"
#include "GUI/CCControlExtension/CCControlUtils.h"
#include "GUI/CCControlExtension/CCScale9Sprite.h"
#include "actions/CCScaleTo.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCString.h"
#include "label_nodes/CCLabelBMFont.h"
#include "label_nodes/CCLabelProtocol.h"
#include "label_nodes/CCLabelTTF.h"
#include "platform/CCLog.h"

namespace engine {
namespace extension {

namespace {

const int kZoomActionTag = 0xCCCB0001;
const ccColor3B kWhite = {255, 255, 255};

template <typename T>
void assignRetained(T*& slot, T* value) {
    if (slot == value) {
        return;
    }
    if (value) {
        value->retain();
    }
    if (slot) {
        slot->release();
    }
    slot = value;
}

template <typename T>
T* entryForState(CCDictionary* table, CCControlState state) {
    if (!table) {
        return nullptr;
    }
    if (T* entry = static_cast<T*>(table->objectForKey(static_cast<int>(state)))) {
        return entry;
    }
    return static_cast<T*>(table->objectForKey(static_cast<int>(CCControlStateNormal)));
}

CCRect boundingBoxOf(CCNode* node) { return node ? node->boundingBox() : CCRect(0, 0, 0, 0); }

}  // namespace

CCControlButton::CCControlButton()
    : m_currentTitle(nullptr),
      m_currentTitleColor(kWhite),
      m_doesAdjustBackgroundImage(false),
      m_titleLabel(nullptr),
      m_backgroundSprite(nullptr),
      m_zoomOnTouchDown(false),
      m_isPushed(false),
      m_bParentInited(false),
      m_titleDispatchTable(nullptr),
      m_titleColorDispatchTable(nullptr),
      m_titleLabelDispatchTable(nullptr),
      m_backgroundSpriteDispatchTable(nullptr),
      m_marginV(2),
      m_marginH(8) {}

CCControlButton::~CCControlButton() {
    for (CCObject* owned :
         {static_cast<CCObject*>(m_currentTitle), static_cast<CCObject*>(m_titleLabel),
          static_cast<CCObject*>(m_backgroundSpriteDispatchTable), static_cast<CCObject*>(m_titleLabelDispatchTable),
          static_cast<CCObject*>(m_titleColorDispatchTable), static_cast<CCObject*>(m_titleDispatchTable),
          static_cast<CCObject*>(m_backgroundSprite)}) {
        if (owned) {
            owned->release();
        }
    }
}

CCControlButton* CCControlButton::create() {
    CCControlButton* button = new CCControlButton();
    return ccFinishCreate(button, button->init());
}

bool CCControlButton::init() {
    return initWithLabelAndBackgroundSprite(CCLabelTTF::create("", "Helvetica", 12), CCScale9Sprite::create());
}

bool CCControlButton::initWithTitleAndFontNameAndFontSize(std::string title, const char* fontName, float fontSize) {
    CCLabelTTF* label = CCLabelTTF::create(title.c_str(), fontName, fontSize);
    return initWithLabelAndBackgroundSprite(label, CCScale9Sprite::create());
}

bool CCControlButton::initWithBackgroundSprite(CCScale9Sprite* sprite) {
    CCLabelTTF* label = CCLabelTTF::create("", "Arial", 30);
    return initWithLabelAndBackgroundSprite(label, sprite);
}

bool CCControlButton::initWithLabelAndBackgroundSprite(CCNode* label, CCScale9Sprite* backgroundSprite) {
    if (!CCControl::init()) {
        return false;
    }
    m_bParentInited = true;
    setTitleDispatchTable(new CCDictionary());
    m_titleDispatchTable->release();
    setTitleColorDispatchTable(new CCDictionary());
    m_titleColorDispatchTable->release();
    setTitleLabelDispatchTable(new CCDictionary());
    m_titleLabelDispatchTable->release();
    setBackgroundSpriteDispatchTable(new CCDictionary());
    m_backgroundSpriteDispatchTable->release();

    setTouchEnabled(true);
    m_isPushed = false;
    m_zoomOnTouchDown = true;
    assignRetained<CCString>(m_currentTitle, nullptr);
    m_doesAdjustBackgroundImage = true;
    needsLayout();
    setPreferredSize(CCSize(0, 0));
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(CCPoint(0.5f, 0.5f));

    setTitleLabel(label);
    setBackgroundSprite(backgroundSprite);
    setColor(kWhite);
    setOpacity(255);
    setOpacityModifyRGB(true);

    CCLabelProtocol* labelText = dynamic_cast<CCLabelProtocol*>(label);
    CCRGBAProtocol* labelColour = dynamic_cast<CCRGBAProtocol*>(label);
    if (labelText) {
        setTitleForState(CCString::create(labelText->getString()), CCControlStateNormal);
    }
    if (labelColour) {
        setTitleColorForState(labelColour->getColor(), CCControlStateNormal);
    }
    setTitleLabelForState(label, CCControlStateNormal);
    setBackgroundSpriteForState(backgroundSprite, CCControlStateNormal);
    setLabelAnchorPoint(CCPoint(0.5f, 0.5f));
    needsLayout();
    return true;
}

void CCControlButton::setDispatchTable(CCDictionary*& slot, CCDictionary* table) { assignRetained(slot, table); }

void CCControlButton::setTitleDispatchTable(CCDictionary* table) { setDispatchTable(m_titleDispatchTable, table); }

void CCControlButton::setTitleColorDispatchTable(CCDictionary* table) {
    setDispatchTable(m_titleColorDispatchTable, table);
}

void CCControlButton::setTitleLabelDispatchTable(CCDictionary* table) {
    setDispatchTable(m_titleLabelDispatchTable, table);
}

void CCControlButton::setBackgroundSpriteDispatchTable(CCDictionary* table) {
    setDispatchTable(m_backgroundSpriteDispatchTable, table);
}

void CCControlButton::forEachBackground(const std::function<void(CCScale9Sprite*)>& apply) {
    if (!m_backgroundSpriteDispatchTable) {
        return;
    }
    CCDictElement* element;
    CCDICT_FOREACH(m_backgroundSpriteDispatchTable, element) {
        apply(static_cast<CCScale9Sprite*>(element->getObject()));
    }
}

void CCControlButton::setTitleLabel(CCNode* label) { assignRetained(m_titleLabel, label); }

void CCControlButton::setBackgroundSprite(CCScale9Sprite* sprite) { assignRetained(m_backgroundSprite, sprite); }

void CCControlButton::layoutIfCurrent(CCControlState state) {
    if (getState() == state) {
        needsLayout();
    }
}

void CCControlButton::setMargins(int marginH, int marginV) {
    m_marginV = marginV;
    m_marginH = marginH;
    needsLayout();
}

void CCControlButton::setEnabled(bool enabled) {
    CCControl::setEnabled(enabled);
    needsLayout();
}

void CCControlButton::setSelected(bool enabled) {
    CCControl::setSelected(enabled);
    needsLayout();
}

void CCControlButton::setHighlighted(bool enabled) {
    m_eState = enabled ? CCControlStateHighlighted : CCControlStateNormal;
    CCControl::setHighlighted(enabled);
    if (CCAction* running = getActionByTag(kZoomActionTag)) {
        stopAction(running);
    }
    needsLayout();
    if (m_zoomOnTouchDown) {
        const float scaleValue = (isHighlighted() && isEnabled() && !isSelected()) ? 1.1f : 1.0f;
        CCAction* zoomAction = CCScaleTo::create(0.05f, scaleValue);
        zoomAction->setTag(kZoomActionTag);
        runAction(zoomAction);
    }
}

void CCControlButton::setPreferredSize(CCSize size) {
    if (size.width == 0 && size.height == 0) {
        m_doesAdjustBackgroundImage = true;
    } else {
        m_doesAdjustBackgroundImage = false;
        forEachBackground([&size](CCScale9Sprite* sprite) { sprite->setPreferredSize(size); });
    }
    m_preferredSize = size;
    needsLayout();
}

void CCControlButton::setLabelAnchorPoint(CCPoint labelAnchorPoint) {
    m_labelAnchorPoint = labelAnchorPoint;
    if (m_titleLabel) {
        m_titleLabel->setAnchorPoint(labelAnchorPoint);
    }
}

CCString* CCControlButton::getTitleForState(CCControlState state) {
    if (!m_titleDispatchTable) {
        return CCString::create("");
    }
    return entryForState<CCString>(m_titleDispatchTable, state);
}

void CCControlButton::setTitleForState(CCString* title, CCControlState state) {
    m_titleDispatchTable->removeObjectForKey(static_cast<int>(state));
    if (title) {
        m_titleDispatchTable->setObject(title, static_cast<int>(state));
    }
    layoutIfCurrent(state);
}

const ccColor3B CCControlButton::getTitleColorForState(CCControlState state) {
    CCColor3bObject* colour = entryForState<CCColor3bObject>(m_titleColorDispatchTable, state);
    return colour ? colour->value : kWhite;
}

void CCControlButton::setTitleColorForState(ccColor3B color, CCControlState state) {
    m_titleColorDispatchTable->removeObjectForKey(static_cast<int>(state));
    CCColor3bObject* colour = new CCColor3bObject(color);
    colour->autorelease();
    m_titleColorDispatchTable->setObject(colour, static_cast<int>(state));
    layoutIfCurrent(state);
}

CCNode* CCControlButton::getTitleLabelForState(CCControlState state) {
    return entryForState<CCNode>(m_titleLabelDispatchTable, state);
}

void CCControlButton::setTitleLabelForState(CCNode* titleLabel, CCControlState state) {
    if (CCNode* previous = static_cast<CCNode*>(m_titleLabelDispatchTable->objectForKey(static_cast<int>(state)))) {
        removeChild(previous, true);
        m_titleLabelDispatchTable->removeObjectForKey(static_cast<int>(state));
    }
    m_titleLabelDispatchTable->setObject(titleLabel, static_cast<int>(state));
    titleLabel->setVisible(false);
    titleLabel->setAnchorPoint(CCPoint(0.5f, 0.5f));
    addChild(titleLabel, 1);
    layoutIfCurrent(state);
}

void CCControlButton::setTitleTTFForState(const char* fntFile, CCControlState state) {
    CCString* title = getTitleForState(state);
    setTitleLabelForState(CCLabelTTF::create(title ? title->getCString() : "", fntFile, 12), state);
}

const char* CCControlButton::getTitleTTFForState(CCControlState state) {
    CCLabelTTF* label = dynamic_cast<CCLabelTTF*>(getTitleLabelForState(state));
    return label ? label->getFontName() : "";
}

void CCControlButton::setTitleTTFSizeForState(float size, CCControlState state) {
    if (CCLabelTTF* label = dynamic_cast<CCLabelTTF*>(getTitleLabelForState(state))) {
        label->setFontSize(size);
    }
}

float CCControlButton::getTitleTTFSizeForState(CCControlState state) {
    CCLabelTTF* label = dynamic_cast<CCLabelTTF*>(getTitleLabelForState(state));
    return label ? label->getFontSize() : 0;
}

void CCControlButton::setTitleBMFontForState(const char* fntFile, CCControlState state) {
    CCString* title = getTitleForState(state);
    CCLabelBMFont* label = CCLabelBMFont::create(title ? title->getCString() : "", fntFile);
    if (!label) {
        CCLogError("CCControlButton: bitmap font %s could not be loaded", fntFile ? fntFile : "");
        return;
    }
    setTitleLabelForState(label, state);
}

const char* CCControlButton::getTitleBMFontForState(CCControlState state) {
    CCLabelBMFont* label = dynamic_cast<CCLabelBMFont*>(getTitleLabelForState(state));
    return label ? label->getFntFile() : "";
}

CCScale9Sprite* CCControlButton::getBackgroundSpriteForState(CCControlState state) {
    return entryForState<CCScale9Sprite>(m_backgroundSpriteDispatchTable, state);
}

void CCControlButton::setBackgroundSpriteForState(CCScale9Sprite* sprite, CCControlState state) {
    CCScale9Sprite* previous =
        static_cast<CCScale9Sprite*>(m_backgroundSpriteDispatchTable->objectForKey(static_cast<int>(state)));
    if (previous) {
        removeChild(previous, true);
        m_backgroundSpriteDispatchTable->removeObjectForKey(static_cast<int>(state));
    }
    m_backgroundSpriteDispatchTable->setObject(sprite, static_cast<int>(state));
    sprite->setVisible(false);
    sprite->setAnchorPoint(CCPoint(0.5f, 0.5f));
    addChild(sprite);
    if (m_preferredSize.width != 0 || m_preferredSize.height != 0) {
        sprite->setPreferredSize(CCSize(m_preferredSize.width + 1, m_preferredSize.height + 1));
        sprite->setPreferredSize(m_preferredSize);
    }
    layoutIfCurrent(state);
}

void CCControlButton::setBackgroundSpriteFrameForState(CCSpriteFrame* spriteFrame, CCControlState state) {
    setBackgroundSpriteForState(CCScale9Sprite::createWithSpriteFrame(spriteFrame), state);
}

void CCControlButton::needsLayout() {
    if (!m_bParentInited) {
        return;
    }
    if (m_titleLabel) {
        m_titleLabel->setVisible(false);
    }
    if (m_backgroundSprite) {
        m_backgroundSprite->setVisible(false);
    }
    setLabelAnchorPoint(m_labelAnchorPoint);

    assignRetained(m_currentTitle, getTitleForState(m_eState));
    m_currentTitleColor = getTitleColorForState(m_eState);

    const CCPoint centre(getContentSize().width / 2, getContentSize().height / 2);
    setTitleLabel(getTitleLabelForState(m_eState));
    if (m_titleLabel) {
        if (CCLabelProtocol* label = dynamic_cast<CCLabelProtocol*>(m_titleLabel)) {
            if (m_currentTitle) {
                label->setString(m_currentTitle->getCString());
            }
        }
        if (CCRGBAProtocol* rgba = dynamic_cast<CCRGBAProtocol*>(m_titleLabel)) {
            rgba->setColor(m_currentTitleColor);
        }
        m_titleLabel->setPosition(centre);
    }

    setBackgroundSprite(getBackgroundSpriteForState(m_eState));
    if (m_backgroundSprite) {
        m_backgroundSprite->setPosition(centre);
    }

    const CCSize titleLabelSize = m_titleLabel ? m_titleLabel->boundingBox().size : CCSize(0, 0);
    if (m_backgroundSprite) {
        if (m_doesAdjustBackgroundImage) {
            m_backgroundSprite->setContentSize(
                CCSize(titleLabelSize.width + m_marginH * 2, titleLabelSize.height + m_marginV * 2));
        } else {
            CCSize preferredSize = m_backgroundSprite->getPreferredSize();
            if (preferredSize.width <= 0) {
                preferredSize.width = titleLabelSize.width;
            }
            if (preferredSize.height <= 0) {
                preferredSize.height = titleLabelSize.height;
            }
            m_backgroundSprite->setContentSize(preferredSize);
        }
    }

    const CCRect rectUnion = CCControlUtils::rectUnion(boundingBoxOf(m_titleLabel), boundingBoxOf(m_backgroundSprite));
    setContentSize(rectUnion.size);

    const CCPoint newCentre(getContentSize().width / 2, getContentSize().height / 2);
    if (m_titleLabel) {
        m_titleLabel->setPosition(newCentre);
        m_titleLabel->setVisible(true);
    }
    if (m_backgroundSprite) {
        m_backgroundSprite->setPosition(newCentre);
        m_backgroundSprite->setVisible(true);
    }
}

bool CCControlButton::ccTouchBegan(CCTouch* touch, CCEvent*) {
    if (!isTouchInside(touch) || !isEnabled() || !isVisible() || !hasVisibleParents()) {
        return false;
    }
    m_isPushed = true;
    setHighlighted(true);
    sendActionsForControlEvents(CCControlEventTouchDown);
    return true;
}

void CCControlButton::ccTouchMoved(CCTouch* touch, CCEvent*) {
    if (!isEnabled() || !isPushed() || isSelected()) {
        if (isHighlighted()) {
            setHighlighted(false);
        }
        return;
    }
    const bool isTouchMoveInside = isTouchInside(touch);
    if (isTouchMoveInside && !isHighlighted()) {
        setHighlighted(true);
        sendActionsForControlEvents(CCControlEventTouchDragEnter);
    } else if (isTouchMoveInside && isHighlighted()) {
        sendActionsForControlEvents(CCControlEventTouchDragInside);
    } else if (!isTouchMoveInside && isHighlighted()) {
        setHighlighted(false);
        sendActionsForControlEvents(CCControlEventTouchDragExit);
    } else {
        sendActionsForControlEvents(CCControlEventTouchDragOutside);
    }
}

void CCControlButton::ccTouchEnded(CCTouch* touch, CCEvent*) {
    m_isPushed = false;
    setHighlighted(false);
    sendActionsForControlEvents(isTouchInside(touch) ? CCControlEventTouchUpInside : CCControlEventTouchUpOutside);
}

void CCControlButton::ccTouchCancelled(CCTouch*, CCEvent*) {
    m_isPushed = false;
    setHighlighted(false);
    sendActionsForControlEvents(CCControlEventTouchCancel);
}

GLubyte CCControlButton::getOpacity() { return _realOpacity; }

void CCControlButton::setOpacity(GLubyte opacity) {
    CCLayerRGBA::setOpacity(opacity);
    forEachBackground([&opacity](CCScale9Sprite* sprite) { sprite->setOpacity(opacity); });
}

const ccColor3B& CCControlButton::getColor() { return _realColor; }

void CCControlButton::setColor(const ccColor3B& color) {
    CCLayerRGBA::setColor(color);
    forEachBackground([&color](CCScale9Sprite* sprite) { sprite->setColor(color); });
}

}  // namespace extension
}  // namespace engine
