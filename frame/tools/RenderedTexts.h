#pragma once

#include <map>
#include <string>

namespace engine {

class CCImage;
struct html_font_info;

// The images the platform text renderer made of the texts a label measured, kept until the label
// draws them: each text goes through the renderer once, whether it is measured, drawn or both.
class RenderedTexts {
public:
    RenderedTexts() = default;
    RenderedTexts(const RenderedTexts&) = delete;
    RenderedTexts& operator=(const RenderedTexts&) = delete;
    ~RenderedTexts();

    // The text in the style's font, at its size truncated to whole points and multiplied by the
    // scale, top-left aligned without a width or height limit; rendered on the first request.
    // Null for text the renderer draws nothing of (an empty text included).
    CCImage* image(const std::string& text, const html_font_info& style, float scale = 1);
    // Lets every image go.
    void clear();

private:
    std::map<std::string, CCImage*> m_images;
};

}  // namespace engine
