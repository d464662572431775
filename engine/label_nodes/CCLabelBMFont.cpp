#include "label_nodes/CCLabelBMFont.h"

#include <algorithm>
#include <cstring>

#include "CCDirector.h"
#include "cocoa/CCArray.h"
#include "label_nodes/CCBMFontConfiguration.h"
#include "sprite_nodes/CCSprite.h"
#include "support/ccUTF8.h"
#include "textures/CCTexture2D.h"
#include "textures/CCTextureCache.h"

namespace engine {

namespace {

const unsigned short kLineFeed = '\n';

unsigned short* copyUTF16(const unsigned short* text) {
    if (!text) {
        return nullptr;
    }
    const int length = ccUTF16Length(text);
    unsigned short* copy = new unsigned short[length + 1];
    std::copy(text, text + length + 1, copy);
    return copy;
}

void replaceUTF16(unsigned short*& target, const unsigned short* text) {
    unsigned short* copy = copyUTF16(text);
    delete[] target;
    target = copy;
}

// Every child sprite of a node, in the children array's order.
template <class F>
void forEachChild(CCNode* node, F f) {
    CCArray* children = node->getChildren();
    const unsigned int count = children ? children->count() : 0;
    for (unsigned int i = 0; i < count; ++i) {
        f(static_cast<CCNode*>(children->objectAtIndex(i)));
    }
}

}  // namespace

CCLabelBMFont::CCLabelBMFont()
    : m_sString(nullptr),
      m_sInitialString(nullptr),
      m_pAlignment(kCCTextAlignmentCenter),
      m_fWidth(kCCLabelAutomaticWidth),
      m_pConfiguration(nullptr),
      m_bLineBreakWithoutSpaces(false),
      m_tImageOffset(CCPointZero),
      m_cDisplayedOpacity(255),
      m_cRealOpacity(255),
      m_tDisplayedColor{255, 255, 255},
      m_tRealColor{255, 255, 255},
      m_bCascadeColorEnabled(true),
      m_bCascadeOpacityEnabled(true),
      m_bIsOpacityModifyRGB(false) {}

CCLabelBMFont::~CCLabelBMFont() {
    delete[] m_sString;
    delete[] m_sInitialString;
    CC_SAFE_RELEASE(m_pConfiguration);
}

CCLabelBMFont* CCLabelBMFont::create() {
    CCLabelBMFont* label = new CCLabelBMFont();
    if (label->init()) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

CCLabelBMFont* CCLabelBMFont::create(const char* str, const char* fntFile) {
    return create(str, fntFile, kCCLabelAutomaticWidth, kCCTextAlignmentLeft, CCPointZero);
}

CCLabelBMFont* CCLabelBMFont::create(const char* str, const char* fntFile, float width, CCTextAlignment alignment,
                                     CCPoint imageOffset) {
    CCLabelBMFont* label = new CCLabelBMFont();
    if (label->initWithString(str, fntFile, width, alignment, imageOffset)) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

void CCLabelBMFont::purgeCachedData() { FNTConfigRemoveCache(); }

bool CCLabelBMFont::init() {
    return initWithString(nullptr, nullptr, kCCLabelAutomaticWidth, kCCTextAlignmentLeft, CCPointZero);
}

bool CCLabelBMFont::initWithString(const char* str, const char* fntFile, float width, CCTextAlignment alignment,
                                   CCPoint imageOffset) {
    CCTexture2D* texture = nullptr;
    if (fntFile) {
        CCBMFontConfiguration* configuration = FNTConfigLoadFile(fntFile);
        if (!configuration) {
            return false;
        }
        configuration->retain();
        CC_SAFE_RELEASE(m_pConfiguration);
        m_pConfiguration = configuration;
        m_sFntFile = fntFile;
        texture = CCTextureCache::sharedTextureCache()->addImage(m_pConfiguration->getAtlasName().c_str());
        if (!texture) {
            return false;
        }
    } else {
        texture = new CCTexture2D();
        texture->autorelease();
    }
    if (!str) {
        str = "";
    }
    if (!CCSpriteBatchNode::initWithTexture(texture, static_cast<unsigned int>(std::strlen(str)))) {
        return false;
    }
    m_fWidth = width;
    m_pAlignment = alignment;
    m_cDisplayedOpacity = m_cRealOpacity = 255;
    m_tDisplayedColor = m_tRealColor = ccColor3B{255, 255, 255};
    m_bCascadeOpacityEnabled = m_bCascadeColorEnabled = true;
    setContentSize(CCSizeZero);
    m_bIsOpacityModifyRGB = texture->hasPremultipliedAlpha();
    CCSpriteBatchNode::setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_tImageOffset = imageOffset;
    setString(str, true);
    return true;
}

void CCLabelBMFont::setScale(float scale) {
    CCSpriteBatchNode::setScale(scale);
    updateLabel();
}

void CCLabelBMFont::setScaleX(float scaleX) {
    CCSpriteBatchNode::setScaleX(scaleX);
    updateLabel();
}

void CCLabelBMFont::setScaleY(float scaleY) {
    CCSpriteBatchNode::setScaleY(scaleY);
    updateLabel();
}

void CCLabelBMFont::setAnchorPoint(const CCPoint& point) {
    if (!point.equals(m_obAnchorPoint)) {
        CCSpriteBatchNode::setAnchorPoint(point);
        updateLabel();
    }
}

void CCLabelBMFont::setString(const char* newString) { setString(newString, true); }

void CCLabelBMFont::setString(const char* newString, bool needUpdateLabel) {
    if (!newString) {
        newString = "";
    }
    if (needUpdateLabel) {
        m_sInitialStringUTF8 = newString;
    }
    unsigned short* utf16 = ccUTF8ToUTF16(newString, -1, nullptr);
    setString(utf16, needUpdateLabel);
    delete[] utf16;
}

void CCLabelBMFont::setString(unsigned short* newString, bool needUpdateLabel) {
    if (!needUpdateLabel) {
        replaceUTF16(m_sString, newString);
        forEachChild(this, [](CCNode* child) { child->setVisible(false); });
        createFontChars();
        return;
    }
    replaceUTF16(m_sInitialString, newString);
    updateLabel();
}

const char* CCLabelBMFont::getString() { return m_sInitialStringUTF8.c_str(); }

void CCLabelBMFont::setCString(const char* label) { setString(label); }

void CCLabelBMFont::setAlignment(CCTextAlignment alignment) {
    m_pAlignment = alignment;
    updateLabel();
}

void CCLabelBMFont::setWidth(float width) {
    m_fWidth = width;
    updateLabel();
}

void CCLabelBMFont::setLineBreakWithoutSpace(bool breakWithoutSpace) {
    m_bLineBreakWithoutSpaces = breakWithoutSpace;
    updateLabel();
}

int CCLabelBMFont::kerningAmountForFirst(unsigned short first, unsigned short second) {
    return m_pConfiguration ? m_pConfiguration->kerningAmountForPair(first, second) : 0;
}

void CCLabelBMFont::createFontChars() {
    const int n = m_sString ? ccUTF16Length(m_sString) : 0;
    if (n == 0 || !m_pConfiguration) {
        return;
    }
    const float scale = CCDirector::sharedDirector()->getContentScaleFactor();
    const int h = m_pConfiguration->getCommonHeight();
    int lines = 1;
    for (int i = 0; i < n - 1; ++i) {
        lines += m_sString[i] == kLineFeed;
    }
    const int totalHeight = h * lines;
    int x = 0;
    int y = h * (lines - 1);
    unsigned short prev = 0xffff;
    int longest = 0;
    const ccBMFontDef* last = nullptr;
    const std::set<unsigned int>* characters = m_pConfiguration->getCharacterSet();

    for (int i = 0; i < n; ++i) {
        const unsigned short c = m_sString[i];
        if (c == kLineFeed) {
            x = 0;
            y -= h;
            continue;
        }
        if (characters->find(c) == characters->end()) {
            continue;
        }
        const int kerning = kerningAmountForFirst(prev, c);
        const ccBMFontDef* glyph = m_pConfiguration->fontDefForChar(c);
        if (!glyph) {
            continue;
        }
        CCRect rect(glyph->rect.origin.x / scale, glyph->rect.origin.y / scale, glyph->rect.size.width / scale,
                    glyph->rect.size.height / scale);
        rect.origin.x += m_tImageOffset.x;
        rect.origin.y += m_tImageOffset.y;

        CCSprite* sprite = static_cast<CCSprite*>(getChildByTag(i));
        if (sprite) {
            sprite->setVisible(true);
        } else {
            sprite = new CCSprite();
            sprite->initWithTexture(getTexture(), rect);
            addChild(sprite, i, i);
            sprite->release();
            sprite->setOpacityModifyRGB(m_bIsOpacityModifyRGB);
            sprite->updateDisplayedColor(m_tDisplayedColor);
            sprite->updateDisplayedOpacity(m_cDisplayedOpacity);
        }
        sprite->setTextureRect(rect, false, rect.size);

        const float penX = static_cast<float>(kerning) + (x + glyph->xOffset + glyph->rect.size.width * 0.5f);
        const float penY = static_cast<float>(y + (h - glyph->yOffset)) - rect.size.height * 0.5f * scale;
        sprite->setPosition(CCPoint(penX / scale, penY / scale));

        x += glyph->xAdvance + kerning;
        prev = c;
        longest = std::max(longest, x);
        last = glyph;
    }
    float width = static_cast<float>(longest);
    if (last && last->xAdvance < last->rect.size.width) {
        width = longest + last->rect.size.width - last->xAdvance;
    }
    setContentSize(CCSize(width / scale, totalHeight / scale));
}

void CCLabelBMFont::updateLabel() {
    setString(m_sInitialString, false);
    if (m_fWidth > 0) {
        std::vector<unsigned short> broken = breakLines();
        broken.push_back(0);
        setString(broken.data(), false);
    }
    if (m_pAlignment != kCCTextAlignmentLeft) {
        alignLines();
    }
}

float CCLabelBMFont::letterLeft(CCSprite* sprite) {
    return sprite->getPosition().x * m_fScaleX -
           sprite->getContentSize().width * m_fScaleX * sprite->getAnchorPoint().x;
}

float CCLabelBMFont::letterRight(CCSprite* sprite) {
    return sprite->getPosition().x * m_fScaleX +
           sprite->getContentSize().width * m_fScaleX * sprite->getAnchorPoint().x;
}

std::vector<unsigned short> CCLabelBMFont::breakLines() {
    const std::vector<unsigned short> whole = ccUTF16VectorFromString(m_sString);
    const size_t length = whole.size();
    std::vector<unsigned short> result;
    std::vector<unsigned short> word;
    size_t i = 0;
    unsigned int skip = 0;
    bool startWord = false;
    bool startLine = false;
    float wordStart = -1;
    float lineStart = -1;

    const auto endLine = [&]() {
        ccUTF16TrimTrailingSpace(word);
        word.push_back(kLineFeed);
        result.insert(result.end(), word.begin(), word.end());
        word.clear();
        startWord = startLine = false;
        wordStart = lineStart = -1;
    };

    for (unsigned int j = 0; j < getChildrenCount();) {
        unsigned int k = 0;
        CCSprite* sprite = nullptr;
        while (!(sprite = static_cast<CCSprite*>(getChildByTag(int(j + skip + k))))) {
            ++k;
        }
        skip += k;
        if (!sprite->isVisible()) {
            ++j;
            continue;
        }
        if (i >= length) {
            break;
        }
        unsigned short ch = whole[i];
        if (!startWord) {
            wordStart = letterLeft(sprite);
            startWord = true;
        }
        if (!startLine) {
            lineStart = wordStart;
            startLine = true;
        }
        if (ch == kLineFeed) {
            endLine();
            i += k;
            if (i >= length) {
                break;
            }
            ch = whole[i];
        }
        if (ccIsUnicodeSpace(ch)) {
            word.push_back(ch);
            result.insert(result.end(), word.begin(), word.end());
            word.clear();
            startWord = false;
            wordStart = -1;
            ++i;
            ++j;
            continue;
        }
        // A glyph that alone is wider than the width stays on its line instead of being moved
        // to a new line again and again.
        const bool firstOnLine = lineStart == letterLeft(sprite);
        if (letterRight(sprite) - lineStart > m_fWidth && !(m_bLineBreakWithoutSpaces && firstOnLine)) {
            if (!m_bLineBreakWithoutSpaces) {
                word.push_back(ch);
                if (ccUTF16FindLastNotChar(result, ' ') != -1) {
                    ccUTF16TrimTrailingSpace(result);
                } else {
                    result.clear();
                }
                if (!result.empty()) {
                    result.push_back(kLineFeed);
                }
                startLine = false;
                lineStart = -1;
                ++i;
                ++j;
            } else {
                endLine();
                if (i >= length) {
                    break;
                }
            }
            continue;
        }
        word.push_back(ch);
        ++i;
        ++j;
    }
    result.insert(result.end(), word.begin(), word.end());
    return result;
}

void CCLabelBMFont::alignLines() {
    const int length = ccUTF16Length(m_sString);
    const float labelWidth = getContentSize().width;
    int i = 0;
    int lineNumber = 0;
    int lineLength = 0;
    for (int ctr = 0; ctr <= length; ++ctr) {
        const unsigned short c = m_sString[ctr];
        if (c != kLineFeed && c != 0) {
            ++lineLength;
            continue;
        }
        if (lineLength > 0) {
            CCSprite* lastGlyph = static_cast<CCSprite*>(getChildByTag(i + lineLength - 1 + lineNumber));
            if (lastGlyph) {
                const float lineWidth = lastGlyph->getPosition().x + lastGlyph->getContentSize().width / 2.0f;
                float shift = 0;
                if (m_pAlignment == kCCTextAlignmentCenter) {
                    shift = labelWidth / 2.0f - lineWidth / 2.0f;
                } else if (m_pAlignment == kCCTextAlignmentRight) {
                    shift = labelWidth - lineWidth;
                }
                for (int tag = i + lineNumber; shift != 0 && tag <= i + lineLength - 1 + lineNumber; ++tag) {
                    if (CCNode* glyph = getChildByTag(tag)) {
                        glyph->setPosition(CCPoint(glyph->getPosition().x + shift, glyph->getPosition().y));
                    }
                }
            }
        }
        i += lineLength;
        ++lineNumber;
        lineLength = 0;
    }
}

bool CCLabelBMFont::isOpacityModifyRGB() { return m_bIsOpacityModifyRGB; }

void CCLabelBMFont::setOpacityModifyRGB(bool value) {
    m_bIsOpacityModifyRGB = value;
    forEachChild(this, [value](CCNode* child) {
        if (CCRGBAProtocol* rgba = dynamic_cast<CCRGBAProtocol*>(child)) {
            rgba->setOpacityModifyRGB(value);
        }
    });
}

GLubyte CCLabelBMFont::getOpacity() { return m_cRealOpacity; }

GLubyte CCLabelBMFont::getDisplayedOpacity() { return m_cDisplayedOpacity; }

void CCLabelBMFont::setOpacity(GLubyte opacity) {
    m_cDisplayedOpacity = m_cRealOpacity = opacity;
    if (m_bCascadeOpacityEnabled) {
        GLubyte parentOpacity = 255;
        CCRGBAProtocol* parent = dynamic_cast<CCRGBAProtocol*>(m_pParent);
        if (parent && parent->isCascadeOpacityEnabled()) {
            parentOpacity = parent->getDisplayedOpacity();
        }
        updateDisplayedOpacity(parentOpacity);
    }
}

void CCLabelBMFont::updateDisplayedOpacity(GLubyte parentOpacity) {
    m_cDisplayedOpacity = static_cast<GLubyte>(m_cRealOpacity * parentOpacity / 255.0);
    const GLubyte displayed = m_cDisplayedOpacity;
    forEachChild(this, [displayed](CCNode* child) {
        if (CCRGBAProtocol* rgba = dynamic_cast<CCRGBAProtocol*>(child)) {
            rgba->updateDisplayedOpacity(displayed);
        }
    });
}

bool CCLabelBMFont::isCascadeOpacityEnabled() { return false; }

void CCLabelBMFont::setCascadeOpacityEnabled(bool cascadeOpacityEnabled) {
    m_bCascadeOpacityEnabled = cascadeOpacityEnabled;
}

const ccColor3B& CCLabelBMFont::getColor() { return m_tRealColor; }

const ccColor3B& CCLabelBMFont::getDisplayedColor() { return m_tDisplayedColor; }

void CCLabelBMFont::setColor(const ccColor3B& color) {
    m_tDisplayedColor = m_tRealColor = color;
    if (m_bCascadeColorEnabled) {
        ccColor3B parentColor = {255, 255, 255};
        CCRGBAProtocol* parent = dynamic_cast<CCRGBAProtocol*>(m_pParent);
        if (parent && parent->isCascadeColorEnabled()) {
            parentColor = parent->getDisplayedColor();
        }
        updateDisplayedColor(parentColor);
    }
}

void CCLabelBMFont::updateDisplayedColor(const ccColor3B& parentColor) {
    m_tDisplayedColor.r = static_cast<GLubyte>(m_tRealColor.r * parentColor.r / 255.0);
    m_tDisplayedColor.g = static_cast<GLubyte>(m_tRealColor.g * parentColor.g / 255.0);
    m_tDisplayedColor.b = static_cast<GLubyte>(m_tRealColor.b * parentColor.b / 255.0);
    const ccColor3B displayed = m_tDisplayedColor;
    forEachChild(this, [&displayed](CCNode* child) {
        if (CCRGBAProtocol* rgba = dynamic_cast<CCRGBAProtocol*>(child)) {
            rgba->updateDisplayedColor(displayed);
        }
    });
}

bool CCLabelBMFont::isCascadeColorEnabled() { return false; }

void CCLabelBMFont::setCascadeColorEnabled(bool cascadeColorEnabled) { m_bCascadeColorEnabled = cascadeColorEnabled; }

void CCLabelBMFont::setFntFile(const char* fntFile) {
    if (!fntFile || m_sFntFile == fntFile) {
        return;
    }
    CCBMFontConfiguration* configuration = FNTConfigLoadFile(fntFile);
    if (!configuration) {
        return;
    }
    m_sFntFile = fntFile;
    configuration->retain();
    CC_SAFE_RELEASE(m_pConfiguration);
    m_pConfiguration = configuration;
    setTexture(CCTextureCache::sharedTextureCache()->addImage(m_pConfiguration->getAtlasName().c_str()));
    createFontChars();
}

const char* CCLabelBMFont::getFntFile() { return m_sFntFile.c_str(); }

}  // namespace engine
