#include "tools/CCLabelTTFEx.h"

#include <cstring>

#include "CCBReader/CCBValue.h"
#include "misc_nodes/CCRenderTexture.h"
#include "platform/CCImage.h"
#include "shaders/ccGLStateCache.h"
#include "textures/CCTexture2D.h"
#include "utilities/CCLanguageTextProvider.h"

namespace engine {

namespace {

const ccColor3B kDefaultEffectColor = {0, 0, 0};

bool is(const char* name, const char* other) { return std::strcmp(name, other) == 0; }

}  // namespace

CCLabelTTFEx::CCLabelTTFEx() : m_effectColor(kDefaultEffectColor), m_nFontEffect(kFontEffectNone), m_nTextId(-1) {}

CCLabelTTFEx* CCLabelTTFEx::create() {
    CCLabelTTFEx* label = new CCLabelTTFEx();
    if (!label->init()) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

CCLabelTTFEx* CCLabelTTFEx::create(const char* text, const char* fontName, float fontSize) {
    CCLabelTTFEx* label = new CCLabelTTFEx();
    if (!label->initWithString(text, fontName, fontSize, CCSizeZero, kCCTextAlignmentCenter,
                               kCCVerticalTextAlignmentTop)) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

bool CCLabelTTFEx::init() {
    m_nTextId = -1;
    return initWithString("", "Helvetica", 12);
}

void CCLabelTTFEx::draw() { CCSprite::draw(); }

void CCLabelTTFEx::updateBlendFunc() {
    bool premultiplied = getTexture() && getTexture()->hasPremultipliedAlpha();
    if (premultiplied || m_nFontEffect == kFontEffectStroke) {
        setBlendFunc(ccBlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA});
    } else {
        setBlendFunc(ccBlendFunc{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA});
    }
    setOpacityModifyRGB(true);
}

void CCLabelTTFEx::setString(const char* text) {
    const char* value = text ? text : "";
    if (m_string == value) {
        return;
    }
    m_string = value;
    updateTexture();
}

void CCLabelTTFEx::setFontEffect(int effect, const ccColor3B& color) {
    m_nFontEffect = effect;
    m_effectColor = color;
    if (!m_string.empty()) {
        updateTexture();
    }
}

bool CCLabelTTFEx::updateTexture() {
    if (m_nFontEffect != kFontEffectStroke) {
        return CCLabelTTF::updateTexture();
    }
    CCTexture2D* texture = new CCTexture2D();
    if (!renderStroke(texture)) {
        texture->release();
        return false;
    }
    setTexture(texture);
    texture->release();
    const CCSize size = texture->getContentSize();
    setTextureRect(CCRect(0, 0, size.width, size.height));
    return true;
}

bool CCLabelTTFEx::renderStroke(CCTexture2D* texture) {
    if (!texture) {
        return false;
    }
    CCLabelTTF* copy =
        CCLabelTTF::create(m_string.c_str(), getFontName(), m_fFontSize, m_tDimensions, m_hAlignment, m_vAlignment);
    if (!copy) {
        return false;
    }
    CCSize size = copy->getContentSize();
    int w = static_cast<int>(size.width + 2);
    int h = static_cast<int>(size.height + 2);
    CCRenderTexture* canvas = CCRenderTexture::create(w, h, kCCTexture2DPixelFormat_RGBA8888);
    if (!canvas) {
        return false;
    }
    float cx = static_cast<int>(w * 0.5f);
    float cy = static_cast<int>(h * 0.5f);
    const ccColor3B& own = getColor();
    ccColor3B stroke = m_effectColor;
    if (stroke.r == own.r && stroke.g == own.g && stroke.b == own.b) {
        stroke = ccColor3B{static_cast<GLubyte>(255 - own.r), static_cast<GLubyte>(255 - own.g),
                           static_cast<GLubyte>(255 - own.b)};
    }
    struct Offset {
        int bit;
        float dx, dy;
    };
    canvas->begin();
    copy->setColor(stroke);
    for (const Offset& o : {Offset{1, -1, 1}, Offset{8, -1, -1}, Offset{4, 1, -1}, Offset{2, 1, 1}}) {
        if (m_nFontEffect & o.bit) {
            copy->setPosition(CCPoint(cx + o.dx, cy + o.dy));
            copy->visit();
        }
    }
    copy->setColor(own);
    copy->setPosition(CCPoint(cx, cy));
    copy->visit();
    canvas->end();
    CCImage* image = canvas->newCCImage(true);
    bool made = image && texture->initWithImage(image);
    CC_SAFE_RELEASE(image);
    return made;
}

bool CCLabelTTFEx::fontEffectForName(const char* name, int& effect) {
    static const struct {
        const char* name;
        int code;
    } names[] = {{"LeftTop", kFontEffectLeftTop},
                 {"RightTop", kFontEffectRightTop},
                 {"RightBottom", kFontEffectRightBottom},
                 {"LeftBottom", kFontEffectLeftBottom},
                 {"Stroke", kFontEffectStroke}};
    for (const auto& entry : names) {
        if (name && is(name, entry.name)) {
            effect = entry.code;
            return true;
        }
    }
    return false;
}

bool CCLabelTTFEx::onAssignCCBCustomProperty(CCObject* target, const char* name, extension::CCBValue* value) {
    if (target != this) {
        return false;
    }
    if (is(name, "FontEffect")) {
        fontEffectForName(value->getStringValue(), m_nFontEffect);
    } else if (is(name, "EffectColor")) {
        CCLanguageTextProvider::parseColor(value->getStringValue(), m_effectColor);
    } else if (is(name, "TextId")) {
        m_nTextId = value->getIntValue();
    } else {
        return false;
    }
    return true;
}

void CCLabelTTFEx::onNodeLoaded(CCNode* node, extension::CCNodeLoader*) {
    if (node != this) {
        return;
    }
    if (m_nTextId >= 1) {
        std::string text;
        if (CCLanguageTextProvider::sharedProvider()->getText(m_nTextId, text)) {
            setString(text.c_str());
        }
        return;
    }
    if (m_nFontEffect == kFontEffectStroke) {
        updateTexture();
    } else if (m_nFontEffect != kFontEffectNone) {
        applyShadow();
    }
}

void CCLabelTTFEx::applyShadow() {
    float d = m_fFontSize > 24 ? 2.0f : 1.0f;
    CCSize offset(d, -d);
    switch (m_nFontEffect) {
        case kFontEffectLeftTop:
            offset = CCSize(-d, d);
            break;
        case kFontEffectRightTop:
            offset = CCSize(d, d);
            break;
        case kFontEffectLeftBottom:
            offset = CCSize(-d, -d);
            break;
        default:
            break;
    }
    enableShadow(offset, 255.0f, 2.0f, true);
}

}  // namespace engine
