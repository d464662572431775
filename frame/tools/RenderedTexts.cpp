#include "tools/RenderedTexts.h"

#include "platform/CCImage.h"
#include "tools/HtmlElement.h"

namespace engine {

RenderedTexts::~RenderedTexts() { clear(); }

CCImage* RenderedTexts::image(const std::string& text, const html_font_info& style, float scale) {
    if (text.empty()) return nullptr;
    const int size = static_cast<int>(static_cast<int>(style.fontSize) * scale);
    const std::string key = style.fontName + '\0' + std::to_string(size) + '\0' + text;
    auto found = m_images.find(key);
    if (found != m_images.end()) return found->second;
    CCImage* image = new CCImage();
    if (!image->initWithString(text.c_str(), 0, 0, CCImage::kAlignTopLeft, style.fontName.c_str(), size)) {
        image->release();
        image = nullptr;
    }
    m_images[key] = image;
    return image;
}

void RenderedTexts::clear() {
    for (auto& entry : m_images)
        if (entry.second) entry.second->release();
    m_images.clear();
}

}  // namespace engine
