#include "tools/TextArea.h"

#include "tools/CursorTextField.h"
#include "touch_dispatcher/CCTouch.h"

using namespace engine;

TextArea* TextArea::create() {
    TextArea* area = new TextArea();
    return ccFinishCreate(area, area->init());
}

bool TextArea::init() {
    if (!CCLayer::init()) {
        return false;
    }
    m_textField = CursorTextField::create();
    if (!m_textField || !m_textField->initWithPlaceHolder("", CCSizeZero, kCCTextAlignmentLeft, "Helvetica", 10)) {
        return false;
    }
    m_textField->setFontSize(20);
    m_textField->setAnchorPoint(CCPointZero);
    addChild(m_textField);
    setTouchMode(kCCTouchesOneByOne);
    setTouchEnabled(true);
    m_textField->setDelegate(this);
    return true;
}

void TextArea::setTextStyle(const std::string& fontName, int fontSize, const ccColor3B& colour,
                            const CCSize& dimensions) {
    m_textField->setDimensions(dimensions);
    setContentSize(dimensions);
    m_textField->setFontName(fontName.c_str());
    m_textField->setColor(colour);
    m_textField->setFontSize(static_cast<float>(fontSize));
    m_textField->setColorSpaceHolder(colour);
}

void TextArea::setPlaceHolder(const std::string& text) { m_textField->setPlaceHolder(text.c_str()); }

void TextArea::setString(const std::string& text) { m_textField->setString(text.c_str()); }

std::string TextArea::getString() { return m_textField->getString(); }

bool TextArea::ccTouchBegan(CCTouch* touch, CCEvent*) {
    CCNode* parent = getParent();
    CCPoint point = parent ? parent->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    return boundingBox().containsPoint(point);
}

void TextArea::ccTouchEnded(CCTouch* touch, CCEvent* event) {
    if (!m_editing) {
        m_textField->attachWithIME();
        m_editing = true;
        if (m_clearOnEdit) {
            m_textField->setString("");
        }
    }
    CCLayer::ccTouchEnded(touch, event);
}

bool TextArea::onTextFieldDetachWithIME(CCTextFieldTTF*) {
    m_editing = false;
    return false;
}
