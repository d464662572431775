#include "tools/CCLabelAtlasExt.h"

#include <cstdio>

#include "textures/CCTexture2D.h"
#include "textures/CCTextureCache.h"

using namespace engine;

namespace {

const float kCountSeconds = 0.05f;

}  // namespace

CCLabelAtlasExt* CCLabelAtlasExt::create(const char* text, const char* charMapFile, unsigned startChar,
                                         unsigned glyphCount) {
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(charMapFile);
    if (!texture || glyphCount == 0) {
        return nullptr;
    }
    const CCSize& size = texture->getContentSize();
    return create(text, charMapFile, static_cast<unsigned>(size.width / static_cast<float>(glyphCount)),
                  static_cast<unsigned>(size.height), startChar);
}

CCLabelAtlasExt* CCLabelAtlasExt::create(const char* text, const char* charMapFile, unsigned itemWidth,
                                         unsigned itemHeight, unsigned startChar) {
    CCLabelAtlasExt* label = new CCLabelAtlasExt();
    return ccFinishCreate(label, label->initWithString(text, charMapFile, itemWidth, itemHeight, startChar));
}

void CCLabelAtlasExt::show(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    setString(text);
}

void CCLabelAtlasExt::setNumber(int value, bool animated, float duration) {
    m_shown = m_target;
    show(m_shown);
    m_target = value;
    if (m_counting) {
        m_counting = false;
        unschedule(schedule_selector(CCLabelAtlasExt::update));
    }
    if (!animated || duration <= 0.0f) {
        // A direct set shows the value at once.
        m_start = m_shown = m_target;
        show(m_shown);
        return;
    }
    m_counting = true;
    m_step = static_cast<int>(static_cast<float>(m_target - m_shown) / duration * kCountSeconds);
    if (m_step == 0 && m_target != m_shown) {
        // A small change over a long time still gets there, one at a time.
        m_step = m_target > m_shown ? 1 : -1;
    }
    m_start = m_shown;
    schedule(schedule_selector(CCLabelAtlasExt::update), kCountSeconds);
}

void CCLabelAtlasExt::update(float) {
    const int s = m_shown;
    const int t = m_target;
    if (m_step >= 0 ? s >= t : s <= t) {
        finish();
        return;
    }
    const bool overshoots = m_step >= 0 ? s + m_step > t : s + m_step < t;
    m_shown = overshoots ? t : s + m_step;
    show(m_shown);
}

void CCLabelAtlasExt::finish() {
    m_counting = false;
    m_shown = m_start = m_target;
    show(m_target);
    unschedule(schedule_selector(CCLabelAtlasExt::update));
}
