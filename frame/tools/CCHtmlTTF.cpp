#include "tools/CCHtmlTTF.h"

#include <htmlcxx/html/ParserDom.h>
#include <htmlcxx/html/utils.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "CCBReader/CCBValue.h"
#include "CCDirector.h"
#include "cocoa/CCString.h"
#include "misc_nodes/CCRenderTexture.h"
#include "platform/CCImage.h"
#include "platform/CCLog.h"
#include "textures/CCTexture2D.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CharacterBoundaries.h"
#include "tools/CCHtmlEventDelegate.h"
#include "tools/CCLabelTTFEx.h"
#include "utilities/CCLanguageTextProvider.h"
#include "tools/RenderedTexts.h"
#include "touch_dispatcher/CCTouch.h"
#include "touch_dispatcher/CCTouchDispatcher.h"

namespace engine {

namespace {

typedef CCHtmlTTF::Line Line;

bool is(const char* name, const char* other) { return std::strcmp(name, other) == 0; }

// The characters escapeText writes as entities, and back.
const struct {
    char character;
    const char* entity;
} kEntities[] = {{'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}, {'\'', "&#39;"}};

std::string unescaped(const std::string& text) {
    std::string out;
    for (std::string::size_type i = 0; i < text.size();) {
        bool replaced = false;
        if (text[i] == '&') {
            for (const auto& e : kEntities) {
                std::string::size_type length = std::strlen(e.entity);
                if (text.compare(i, length, e.entity) == 0) {
                    out += e.character;
                    i += length;
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) {
            out += text[i++];
        }
    }
    return out;
}

// The size the platform renderer gives the text; nothing for text it draws nothing of.
CCSize renderedSize(RenderedTexts& rendered, const std::string& text, const html_font_info& style) {
    CCImage* image = rendered.image(text, style);
    return image ? CCSize(image->getWidth(), image->getHeight()) : CCSizeZero;
}

// The size of the text as it takes room on a line, plus two points of width when padded. The
// renderer leaves trailing spaces out of its width (and draws nothing for spaces alone), so a run
// that ends in spaces is measured with a mark after them, less the mark.
const float kPadding = 2;

CCSize measure(RenderedTexts& rendered, const std::string& text, const html_font_info& style, bool padded = true) {
    const float padding = padded ? kPadding : 0;
    const bool trailingSpace = !text.empty() && std::isspace(static_cast<unsigned char>(text.back()));
    if (!trailingSpace) {
        const CCSize size = renderedSize(rendered, text, style);
        return CCSize(size.width + padding, size.height);
    }
    const char* mark = "|";
    const CCSize marked = renderedSize(rendered, text + mark, style);
    const CCSize alone = renderedSize(rendered, mark, style);
    return CCSize(marked.width - alone.width + padding, marked.height);
}

// Whether the character at this byte is an ideograph, kana or full-width form, between any two of
// which a line may end.
bool breaksAnywhere(const std::string& text, size_t at) {
    if (at >= text.size()) return false;
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    if (lead < 0xE0 || lead >= 0xF0 || at + 2 >= text.size()) return false;
    const unsigned cp = ((lead & 0x0Fu) << 12) | ((static_cast<unsigned char>(text[at + 1]) & 0x3Fu) << 6) |
                        (static_cast<unsigned char>(text[at + 2]) & 0x3Fu);
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF);
}

// Whether a run ends right before the next one on its line without the two points of room a
// measured run keeps after it: before punctuation (a link followed by its sentence's full stop)
// and where either side is CJK text, which runs on without gaps.
bool joinsTight(const Line& line, size_t i) {
    if (i + 1 >= line.size() || line[i].text.empty() || line[i + 1].text.empty()) return false;
    const std::string& text = line[i].text;
    const std::string& next = line[i + 1].text;
    const std::vector<size_t> b = characterBoundaries(text);
    const size_t lastStart = b.size() >= 2 ? b[b.size() - 2] : 0;
    return std::ispunct(static_cast<unsigned char>(next[0])) || breaksAnywhere(next, 0) ||
           breaksAnywhere(text, lastStart);
}

// Places runs line by line inside a box of width W, wrapping between words (between any two
// characters of CJK text). The texts it measures stay rendered for the drawing.
class Layout {
public:
    Layout(RenderedTexts& rendered, float width, bool wrap, float labelFontSize, int top)
        : m_rendered(rendered), m_width(width), m_wrap(wrap && width > labelFontSize), m_y(top) {}

    void layoutLine(Line& line) {
        m_x = 0;
        m_lineHeight = 0;
        m_firstRun = 0;
        for (size_t i = 0; i < line.size(); ++i) {
            i = layoutRun(line, i);
        }
        m_y += m_lineHeight;
    }
    int maxWidth() const { return m_maxWidth; }
    int height() const { return m_y; }
    void startWidth(int width) { m_maxWidth = width; }

private:
    // Lays out run i (and the pieces it is cut into); answers the index of its last piece.
    size_t layoutRun(Line& line, size_t i) {
        for (;;) {
            html_element& run = line[i];
            CCSize size = measure(m_rendered, run.text, run);
            int tenth = static_cast<int>(std::max<float>(m_lineHeight, size.height) / 10);
            if (!m_wrap || size.width <= m_width - m_x) {
                place(line, i, size, tenth, joinsTight(line, i) ? size.width - kPadding : size.width);
                return i;
            }
            size_t cut = 0;
            CCSize piece;
            if (!cutPoint(run, cut, piece) || cut == 0) {
                breakLine(i);
                continue;
            }
            if (cut >= run.text.size()) {
                place(line, i, piece, tenth, joinsTight(line, i) ? piece.width - kPadding : piece.width);
                return i;
            }
            place(line, i, piece, tenth, piece.width);
            html_element head = run;
            head.text = run.text.substr(0, cut);
            line[i].text = line[i].text.substr(cut);
            line.insert(line.begin() + static_cast<long>(i), head);
            ++i;
            breakLine(i);
        }
    }

    // Finds how many bytes of the run fit on the rest of the line and their size; false when
    // the run must start a new line first.
    bool cutPoint(const html_element& run, size_t& cut, CCSize& piece) {
        const float s = run.fontSize;
        const int cw = std::max(1, static_cast<int>(s * 0.75f));
        const std::vector<size_t> b = characterBoundaries(run.text);
        const int n = static_cast<int>(b.size()) - 1;
        const int m = m_x == 0 ? 1 : 0;
        int k = static_cast<int>((m_width - m_x) / cw);
        if (k > n) {
            k = n - 1;
        }
        for (int tries = 0; tries <= n + 8; ++tries) {
            if (k <= m) {
                if (m_x > 0) {
                    return false;
                }
                k = 1;
                piece = measure(m_rendered, run.text.substr(0, b[1]), run);
                break;
            }
            piece = measure(m_rendered, run.text.substr(0, b[k]), run);
            int spare = static_cast<int>(m_width - m_x - piece.width);
            int adj = spare / cw;
            if (adj >= 1 && k + adj >= n) {
                adj = n - 1 - k;
            } else if (k + adj < 1 && adj < 0) {
                adj = 1 - k;
            }
            if ((spare > s || spare < 0) && adj != 0) {
                k += adj;
                continue;
            }
            if (spare < 0) {
                --k;
                piece = measure(m_rendered, run.text.substr(0, b[k]), run, false);
            }
            break;
        }
        if (k < 1) {
            return false;
        }
        const int fitting = k;
        if (!wordBreakAtOrBefore(run.text, b, k)) {
            // A word that does not fit goes to the next line whole; only a word longer than a
            // whole line is cut between its characters.
            if (m_x > 0) {
                return false;
            }
        } else if (k != fitting) {
            piece = measure(m_rendered, run.text.substr(0, b[k]), run);
        }
        cut = b[k];
        return true;
    }

    // Moves k back to the nearest place at or before it where a line may end: after a space,
    // or beside an ideograph or kana (which break anywhere). False, leaving k, when there is none.
    static bool wordBreakAtOrBefore(const std::string& text, const std::vector<size_t>& b, int& k) {
        const int n = static_cast<int>(b.size()) - 1;
        for (int j = k; j >= 1; --j) {
            // A space ends the piece: the renderer leaves a trailing space out of the width.
            if (j < n && text[b[j]] == ' ') {
                k = j + 1;
                return true;
            }
            if (j == n || text[b[j] - 1] == ' ' || breaksAnywhere(text, b[j - 1]) || breaksAnywhere(text, b[j])) {
                k = j;
                return true;
            }
        }
        return false;
    }

    // Places run i at the free end of the line with this size, and moves the free end on by the
    // advance.
    void place(Line& line, size_t i, const CCSize& size, int tenth, float advance) {
        html_element& run = line[i];
        float offset = m_lineHeight > size.height ? m_lineHeight - size.height - tenth : 0;
        run.rect = CCRect(m_x + size.width / 2, m_y + size.height / 2 + offset, size.width, size.height);
        if (size.height > m_lineHeight) {
            m_lineHeight = static_cast<int>(size.height);
            realign(line, i);
        }
        m_x = static_cast<int>(m_x + advance);
        m_maxWidth = std::max(m_maxWidth, m_x);
    }

    // The runs placed earlier on this line, brought down to the new line height: each ends a
    // tenth of the line's height above its bottom.
    void realign(Line& line, size_t upTo) {
        int tenth = m_lineHeight / 10;
        for (size_t j = m_firstRun; j < upTo; ++j) {
            CCRect& r = line[j].rect;
            float offset = m_lineHeight > r.size.height ? m_lineHeight - r.size.height - tenth : 0;
            r.origin.y = m_y + r.size.height / 2 + offset;
        }
    }

    void breakLine(size_t first) {
        m_y += m_lineHeight;
        m_x = 0;
        m_lineHeight = 0;
        m_firstRun = first;
    }

    RenderedTexts& m_rendered;
    float m_width;
    bool m_wrap;
    int m_y;
    int m_x = 0;
    int m_lineHeight = 0;
    int m_maxWidth = 0;
    size_t m_firstRun = 0;
};

}  // namespace

CCHtmlTTF::CCHtmlTTF()
    : m_textColor{255, 255, 255},
      m_bTouchEnabled(false),
      m_nTouchPriority(0),
      m_pDelegate(nullptr),
      m_bAutoHeight(false),
      m_bAutoWidth(false),
      m_bAutoWrap(true),
      m_nFontEffect(0),
      m_effectColor{0, 0, 0},
      m_nTextId(-1),
      m_pRendered(new RenderedTexts()) {
    m_fFontSize = 24;
}

CCHtmlTTF::~CCHtmlTTF() = default;

CCHtmlTTF* CCHtmlTTF::create() {
    CCHtmlTTF* label = new CCHtmlTTF();
    if (!label->init()) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

CCHtmlTTF* CCHtmlTTF::create(const char* text, const char* fontName, float fontSize, const CCSize& dimensions,
                             CCTextAlignment h, CCVerticalTextAlignment v) {
    CCHtmlTTF* label = new CCHtmlTTF();
    if (!label->initWithString(text, fontName, fontSize, dimensions, h, v)) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

std::string CCHtmlTTF::escapeText(const std::string& text) {
    std::string out;
    for (char c : text) {
        const char* entity = nullptr;
        for (const auto& e : kEntities) {
            if (e.character == c) {
                entity = e.entity;
            }
        }
        if (entity) {
            out += entity;
        } else {
            out += c;
        }
    }
    return out;
}

bool CCHtmlTTF::init() {
    return initWithString("", "Helvetica", 12, CCSizeZero, kCCTextAlignmentLeft, kCCVerticalTextAlignmentTop);
}

bool CCHtmlTTF::initWithString(const char* text, const char* fontName, float fontSize, const CCSize& dimensions,
                               CCTextAlignment h, CCVerticalTextAlignment v) {
    if (!CCSprite::init()) {
        return false;
    }
    m_tDimensions = dimensions;
    m_hAlignment = h;
    m_vAlignment = v;
    delete m_pFontName;
    m_pFontName = new std::string(fontName ? fontName : "Helvetica");
    m_fFontSize = fontSize;
    m_string.clear();
    setString(text);
    return true;
}

void CCHtmlTTF::clear() {
    m_lines.clear();
    m_textSize = CCSizeZero;
}

void CCHtmlTTF::setString(const char* text) {
    const char* markup = text ? text : "";
    if (m_string == markup) {
        return;
    }
    m_string = markup;
    clear();
    m_lines = parse(m_string);
    layout(m_lines, 0);
    render();
}

void CCHtmlTTF::appendString(const char* text) {
    if (!text) {
        return;
    }
    std::vector<Line> added = parse(text);
    m_string += text;
    layout(added, static_cast<int>(m_textSize.height));
    m_lines.insert(m_lines.end(), added.begin(), added.end());
    render();
}

void CCHtmlTTF::setFontSize(float size) {
    if (size == m_fFontSize) {
        return;
    }
    m_fFontSize = size;
    if (!m_string.empty()) {
        layout(m_lines, 0);
        render();
    }
}

void CCHtmlTTF::setColor(const ccColor3B& color) {
    if (color.r == m_textColor.r && color.g == m_textColor.g && color.b == m_textColor.b) {
        return;
    }
    m_textColor = color;
    if (!m_string.empty()) {
        render();
    }
}

void CCHtmlTTF::updateBlendFunc() {
    setBlendFunc(ccBlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA});
    setOpacityModifyRGB(getTexture() && getTexture()->hasPremultipliedAlpha());
}

void CCHtmlTTF::applyFontAttributes(const std::string& tag, html_font_info& style) const {
    using htmlcxx::HTML::get_attribute;
    std::string family = get_attribute(tag, "font-family");
    if (family.empty()) {
        family = get_attribute(tag, "family");
    }
    if (!family.empty()) {
        style.fontName = family;
    }
    std::string color = get_attribute(tag, "color");
    if (!color.empty()) {
        // The first character stands for the "#"; the rest is hexadecimal RGB.
        std::string digits = color.substr(1);
        bool hex = !digits.empty() && digits.size() <= 8 &&
                   std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isxdigit(c); });
        if (hex) {
            unsigned long n = std::strtoul(digits.c_str(), nullptr, 16);
            style.color = ccColor3B{static_cast<GLubyte>((n >> 16) & 255), static_cast<GLubyte>((n >> 8) & 255),
                                    static_cast<GLubyte>(n & 255)};
        } else {
            CCLogWarning("CCHtmlTTF: colour \"%s\" is not a hexadecimal RGB value", color.c_str());
        }
    }
    std::string size = get_attribute(tag, "size");
    if (!size.empty()) {
        char* end = nullptr;
        long n = std::strtol(size.c_str(), &end, 0);
        if (end == size.c_str()) {
            CCLogWarning("CCHtmlTTF: size \"%s\" is not a number", size.c_str());
        } else {
            style.fontSize = n < 1 ? 12 : static_cast<float>(std::min(n, 1000L));
        }
    }
}

std::vector<Line> CCHtmlTTF::parse(const std::string& markup) const {
    htmlcxx::HTML::ParserDom parser;
    tree<htmlcxx::HTML::Node> dom = parser.parseTree(markup);
    const html_font_info defaults(m_fFontSize, m_textColor, getFontName());
    html_font_info current = defaults;
    html_font_info paragraph = defaults;
    std::string link;
    std::vector<html_font_info> styles{current};
    std::vector<std::string> links{link};
    std::vector<Line> lines;
    bool haveLine = false;

    for (auto it = dom.begin(); it != dom.end(); ++it) {
        size_t depth = static_cast<size_t>(dom.depth(it));
        if (depth == 0) {
            continue;
        }
        if (it->isTag()) {
            const std::string& name = it->tagName();
            const std::string& tag = it->text();
            if (name == "font") {
                applyFontAttributes(tag, current);
            } else if (name == "a") {
                link = htmlcxx::HTML::get_attribute(tag, "href");
                applyFontAttributes(tag, current);
            } else if (name == "b") {
                current.flags |= 1 << 8;
            } else if (name == "i") {
                current.flags |= 1 << 16;
            } else if (name == "p") {
                lines.emplace_back();
                haveLine = true;
                styles.clear();
                links.clear();
                paragraph = defaults;
                applyFontAttributes(tag, paragraph);
                current = paragraph;
                link.clear();
            }
            while (styles.size() > depth) {
                styles.pop_back();
                links.pop_back();
            }
            styles.push_back(current);
            links.push_back(link);
            continue;
        }
        if (!haveLine) {
            lines.emplace_back();
            haveLine = true;
        }
        if (styles.size() > depth) {
            styles.resize(depth);
            links.resize(depth);
            current = styles.empty() ? paragraph : styles.back();
            link = links.empty() ? std::string() : links.back();
        }
        html_element run;
        static_cast<html_font_info&>(run) = current;
        run.text = unescaped(it->text());
        run.link = link;
        lines.back().push_back(run);
        link.clear();
        current = paragraph;
    }
    return lines;
}

void CCHtmlTTF::layout(std::vector<Line>& lines, int top) {
    CCSize box = m_tDimensions;
    if (box.width == 0 && box.height == 0) {
        box = getContentSize();
    }
    Layout placer(*m_pRendered, box.width, m_bAutoWrap, m_fFontSize, top);
    if (top > 0) {
        placer.startWidth(static_cast<int>(m_textSize.width));
    }
    for (Line& line : lines) {
        placer.layoutLine(line);
    }
    m_textSize = CCSize(static_cast<float>(placer.maxWidth()), static_cast<float>(placer.height()));
    if (m_bAutoHeight && box.height < m_textSize.height) {
        m_tDimensions.height = m_textSize.height;
        setContentSize(CCSize(getContentSize().width, m_textSize.height));
    }
    if (m_bAutoWidth && box.width < m_textSize.width) {
        m_tDimensions.width = m_textSize.width;
        setContentSize(CCSize(m_textSize.width, getContentSize().height));
    }
    if (m_tDimensions.width == 0 && m_tDimensions.height == 0) {
        m_tDimensions = m_textSize;
    }
}

bool CCHtmlTTF::render() {
    const bool drawn = drawRuns();
    m_pRendered->clear();
    return drawn;
}

// Each run is drawn from the image its measuring made (made now when there is none), its top-left
// corner at the top-left corner of its rectangle.
void CCHtmlTTF::drawRun(const html_element& run, int boxHeight) {
    CCImage* image = m_pRendered->image(run.text, run, CCDirector::sharedDirector()->getContentScaleFactor());
    if (!image) {
        return;
    }
    CCTexture2D* texture = new CCTexture2D();
    if (texture->initWithImage(image)) {
        CCSprite* sprite = CCSprite::createWithTexture(texture);
        sprite->setAnchorPoint(CCPoint(0, 1));
        sprite->setPosition(CCPoint(run.rect.origin.x - run.rect.size.width / 2,
                                    boxHeight - (run.rect.origin.y - run.rect.size.height / 2)));
        sprite->setColor(run.color);
        sprite->visit();
    }
    texture->release();
}

bool CCHtmlTTF::drawRuns() {
    const int w = static_cast<int>(m_tDimensions.width);
    const int h = static_cast<int>(m_tDimensions.height);
    if (w <= 0 || h <= 0) {
        return false;
    }
    CCRenderTexture* canvas = CCRenderTexture::create(w, h, kCCTexture2DPixelFormat_RGBA8888);
    if (!canvas) {
        return false;
    }
    canvas->beginWithClear(0, 0, 0, 0);
    for (const Line& line : m_lines) {
        for (const html_element& run : line) {
            drawRun(run, h);
        }
    }
    canvas->end();
    CCImage* image = canvas->newCCImage(true);
    CCTexture2D* texture = new CCTexture2D();
    bool made = image && texture->initWithImage(image);
    CC_SAFE_RELEASE(image);
    if (made) {
        setTexture(texture);
        const CCSize size = texture->getContentSize();
        setTextureRect(CCRect(0, 0, size.width, size.height));
    }
    texture->release();
    return made;
}

bool CCHtmlTTF::touchInside(CCTouch* touch) {
    if (!getParent() || m_eScriptType != 0) {
        return false;
    }
    return boundingBox().containsPoint(getParent()->convertTouchToNodeSpace(touch));
}

bool CCHtmlTTF::ccTouchBegan(CCTouch* touch, CCEvent*) { return touchInside(touch); }

void CCHtmlTTF::ccTouchEnded(CCTouch* touch, CCEvent*) {
    if (!touchInside(touch)) {
        return;
    }
    CCPoint p = convertTouchToNodeSpace(touch);
    float boxHeight = m_tDimensions.height;
    for (const Line& line : m_lines) {
        for (const html_element& run : line) {
            const CCRect& r = run.rect;
            float yb = boxHeight - r.origin.y;
            bool hit = p.x >= r.origin.x - r.size.width / 2 && p.x <= r.origin.x + r.size.width / 2 &&
                       p.y >= yb - r.size.height / 2 && p.y <= yb + r.size.height / 2;
            if (!hit) {
                continue;
            }
            if (!run.link.empty() && m_pDelegate) {
                m_pDelegate->onHtmlEvent(0, CCString::create(run.link));
            }
            break;
        }
    }
}

void CCHtmlTTF::registerWithTouchDispatcher() {
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, m_nTouchPriority, true);
}

void CCHtmlTTF::setTouchEnabled(bool enabled) {
    if (enabled == m_bTouchEnabled) {
        return;
    }
    m_bTouchEnabled = enabled;
    if (!isRunning()) {
        return;
    }
    if (enabled) {
        registerWithTouchDispatcher();
    } else {
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    }
}

void CCHtmlTTF::setTouchPriority(int priority) {
    if (priority == m_nTouchPriority) {
        return;
    }
    m_nTouchPriority = priority;
    if (m_bTouchEnabled) {
        setTouchEnabled(false);
        setTouchEnabled(true);
    }
}

void CCHtmlTTF::onEnter() {
    if (m_bTouchEnabled) {
        registerWithTouchDispatcher();
    }
    CCLabelTTF::onEnter();
}

void CCHtmlTTF::onExit() {
    if (m_bTouchEnabled) {
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    }
    CCLabelTTF::onExit();
}

bool CCHtmlTTF::onAssignCCBCustomProperty(CCObject* target, const char* name, extension::CCBValue* value) {
    if (target != this) {
        return false;
    }
    if (is(name, "AutoHeight")) {
        m_bAutoHeight = value->getBoolValue();
    } else if (is(name, "AutoWidth")) {
        m_bAutoWidth = value->getBoolValue();
    } else if (is(name, "AutoWrap")) {
        m_bAutoWrap = value->getBoolValue();
    } else if (is(name, "FontEffect")) {
        CCLabelTTFEx::fontEffectForName(value->getStringValue(), m_nFontEffect);
    } else if (is(name, "EffectColor")) {
        CCLanguageTextProvider::parseColor(value->getStringValue(), m_effectColor);
    } else if (is(name, "TextId")) {
        m_nTextId = value->getIntValue();
    } else {
        return false;
    }
    return true;
}

void CCHtmlTTF::onNodeLoaded(CCNode* node, extension::CCNodeLoader*) {
    if (node != this) {
        return;
    }
    std::string text;
    if (m_nTextId >= 1 && CCLanguageTextProvider::sharedProvider()->getText(m_nTextId, text)) {
        setString(text.c_str());
    }
    // The loader's setters for dimensions and fonts drew the markup as plain text: lay it out again.
    if (!m_string.empty()) {
        layout(m_lines, 0);
        render();
    }
}

}  // namespace engine
