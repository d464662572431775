#pragma once

#include <memory>
#include <string>
#include <vector>

#include "CCBReader/CCBMemberVariableAssigner.h"
#include "CCBReader/CCNodeLoaderListener.h"
#include "label_nodes/CCLabelTTF.h"
#include "tools/HtmlElement.h"
#include "touch_dispatcher/CCTouchDelegateProtocol.h"

namespace engine {

class CCHtmlEventDelegate;
class RenderedTexts;

// A label showing a small HTML-like markup: <font> and <a> runs with their own font, size and
// colour, <p> paragraphs, <b> and <i>, lines wrapped inside the box of its dimensions, and links
// that tell a delegate when touched. All runs are drawn into one texture per change.
//
// Text that comes from players or the server goes through escapeText first: the label turns
// the five entities escapeText writes back into their characters and takes nothing else in
// such text as markup.
class CCHtmlTTF : public CCLabelTTF,
                  public CCTouchDelegate,
                  public extension::CCBMemberVariableAssigner,
                  public extension::CCNodeLoaderListener {
public:
    typedef std::vector<html_element> Line;

    CCHtmlTTF();
    ~CCHtmlTTF() override;

    static CCHtmlTTF* create();
    static CCHtmlTTF* create(const char* text, const char* fontName, float fontSize, const CCSize& dimensions,
                             CCTextAlignment h, CCVerticalTextAlignment v);
    static std::string escapeText(const std::string& text);

    bool init() override;
    bool initWithString(const char* text, const char* fontName, float fontSize, const CCSize& dimensions,
                        CCTextAlignment h, CCVerticalTextAlignment v);
    void onEnter() override;
    void onExit() override;
    void setColor(const ccColor3B& color) override;
    void updateBlendFunc() override;
    void setString(const char* text) override;
    // Adds lines below the text already shown.
    virtual void appendString(const char* text);
    void setFontSize(float size);

    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    virtual void registerWithTouchDispatcher();
    void setTouchEnabled(bool enabled);
    void setTouchPriority(int priority);

    bool onAssignCCBMemberVariable(CCObject*, const char*, CCNode*) override { return false; }
    bool onAssignCCBCustomProperty(CCObject* target, const char* name, extension::CCBValue* value) override;
    void onNodeLoaded(CCNode* node, extension::CCNodeLoader* loader) override;

    void setDelegate(CCHtmlEventDelegate* delegate) { m_pDelegate = delegate; }
    void setAutoHeight(bool on) { m_bAutoHeight = on; }
    void setAutoWidth(bool on) { m_bAutoWidth = on; }
    void setAutoWrap(bool on) { m_bAutoWrap = on; }
    // Width of the widest line and height of all lines, in points.
    const CCSize& getTextSize() const { return m_textSize; }
    const std::vector<Line>& getLines() const { return m_lines; }

private:
    void clear();
    std::vector<Line> parse(const std::string& markup) const;
    void applyFontAttributes(const std::string& tag, html_font_info& style) const;
    void layout(std::vector<Line>& lines, int top);
    // Draws every run into one texture, which becomes the label's.
    bool render();
    bool drawRuns();
    void drawRun(const html_element& run, int boxHeight);
    bool touchInside(CCTouch* touch);

    std::vector<Line> m_lines;
    ccColor3B m_textColor;
    bool m_bTouchEnabled;
    int m_nTouchPriority;
    CCHtmlEventDelegate* m_pDelegate;
    bool m_bAutoHeight;
    bool m_bAutoWidth;
    bool m_bAutoWrap;
    CCSize m_textSize;
    int m_nFontEffect;
    ccColor3B m_effectColor;
    int m_nTextId;
    // The texts measured by the last layout, each drawn from the same image.
    std::unique_ptr<RenderedTexts> m_pRendered;
};

}  // namespace engine
