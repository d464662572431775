#include "text_input_node/CCTextFieldTTF.h"

#include "CCDirector.h"
#include "platform/ios/CCEGLView.h"

namespace engine {

namespace {

const char kBullet[] = "\xe2\x80\xa2";

// Bytes from 0x80 to 0xBF continue a character; every other byte starts one.
bool continuesCharacter(char byte) { return static_cast<signed char>(byte) < -64; }

int utf8Characters(const char* text, size_t length) {
    int count = 0;
    for (size_t i = 0; i < length; ++i) {
        if (!continuesCharacter(text[i])) {
            ++count;
        }
    }
    return count;
}

void setKeyboardShown(bool shown) {
    if (CCEGLView* view = CCDirector::sharedDirector()->getOpenGLView()) {
        view->setIMEKeyboardState(shown);
    }
}

}  // namespace

CCTextFieldTTF::CCTextFieldTTF()
    : m_pDelegate(nullptr), m_nCharCount(0), m_ColorSpaceHolder{127, 127, 127}, m_bSecureTextEntry(false) {}

CCTextFieldTTF::~CCTextFieldTTF() = default;

bool CCTextFieldTTF::initWithPlaceHolder(const char* placeholder, const CCSize& dimensions, CCTextAlignment alignment,
                                         const char* fontName, float fontSize) {
    if (placeholder) {
        m_pPlaceHolder = placeholder;
    }
    if (!CCLabelTTF::initWithString(m_pPlaceHolder.c_str(), fontName, fontSize, dimensions, alignment,
                                    kCCVerticalTextAlignmentTop)) {
        return false;
    }
    // The label's initialisation shows its text through the overridden setter: the placeholder
    // it shows is not typed text.
    m_pInputText.clear();
    m_nCharCount = 0;
    return true;
}

bool CCTextFieldTTF::attachWithIME() {
    const bool attached = CCIMEDelegate::attachWithIME();
    if (attached) {
        setKeyboardShown(true);
    }
    return attached;
}

bool CCTextFieldTTF::detachWithIME() {
    const bool detached = CCIMEDelegate::detachWithIME();
    if (detached) {
        setKeyboardShown(false);
    }
    return detached;
}

bool CCTextFieldTTF::canAttachWithIME() { return m_pDelegate ? !m_pDelegate->onTextFieldAttachWithIME(this) : true; }

bool CCTextFieldTTF::canDetachWithIME() { return m_pDelegate ? !m_pDelegate->onTextFieldDetachWithIME(this) : true; }

void CCTextFieldTTF::insertText(const char* text, int len) {
    std::string piece(text, size_t(len));
    const size_t newline = piece.find('\n');
    if (newline != std::string::npos) {
        piece.resize(newline);
        len = int(newline);
    }
    if (len > 0) {
        if (m_pDelegate && m_pDelegate->onTextFieldInsertText(this, piece.c_str(), len)) {
            return;
        }
        m_nCharCount += utf8Characters(piece.data(), piece.size());
        setString((m_pInputText + piece).c_str());
    }
    if (newline == std::string::npos) {
        return;
    }
    if (m_pDelegate && m_pDelegate->onTextFieldInsertText(this, "\n", 1)) {
        return;
    }
    detachWithIME();
}

void CCTextFieldTTF::deleteBackward() {
    const size_t length = m_pInputText.size();
    if (length == 0) {
        return;
    }
    size_t deleteLength = 1;
    while (deleteLength < length && continuesCharacter(m_pInputText[length - deleteLength])) {
        ++deleteLength;
    }
    if (m_pDelegate &&
        m_pDelegate->onTextFieldDeleteBackward(this, m_pInputText.data() + length - deleteLength, int(deleteLength))) {
        return;
    }
    if (length > deleteLength) {
        setString(m_pInputText.substr(0, length - deleteLength).c_str());
        return;
    }
    m_pInputText.clear();
    m_nCharCount = 0;
    CCLabelTTF::setString(m_pPlaceHolder.c_str());
}

const char* CCTextFieldTTF::getContentText() { return m_pInputText.c_str(); }

void CCTextFieldTTF::setString(const char* text) {
    m_pInputText = text ? text : "";
    std::string display = m_pInputText;
    if (m_bSecureTextEntry) {
        display.clear();
        for (size_t i = 0; i < m_pInputText.size(); ++i) {
            display += kBullet;
        }
    }
    CCLabelTTF::setString(m_pInputText.empty() ? m_pPlaceHolder.c_str() : display.c_str());
    m_nCharCount = utf8Characters(m_pInputText.data(), m_pInputText.size());
}

const char* CCTextFieldTTF::getString() { return m_pInputText.c_str(); }

void CCTextFieldTTF::setPlaceHolder(const char* text) {
    m_pPlaceHolder = text ? text : "";
    if (m_pInputText.empty()) {
        CCLabelTTF::setString(m_pPlaceHolder.c_str());
    }
}

void CCTextFieldTTF::setSecureTextEntry(bool value) {
    if (m_bSecureTextEntry != value) {
        m_bSecureTextEntry = value;
        setString(m_pInputText.c_str());
    }
}

void CCTextFieldTTF::draw() {
    if (m_pDelegate && m_pDelegate->onDraw(this)) {
        return;
    }
    if (!m_pInputText.empty()) {
        CCSprite::draw();
        return;
    }
    const ccColor3B saved = getColor();
    setColor(m_ColorSpaceHolder);
    CCSprite::draw();
    setColor(saved);
}

}  // namespace engine
