#pragma once

#include "label_nodes/CCLabelAtlas.h"

// Digits drawn from a character-map image, showing an integer that can count to a new value.
class CCLabelAtlasExt : public engine::CCLabelAtlas {
public:
    // Cells as wide as the image divided by the glyph count and as high as the image; null when
    // the image cannot be loaded.
    static CCLabelAtlasExt* create(const char* text, const char* charMapFile, unsigned startChar, unsigned glyphCount);
    static CCLabelAtlasExt* create(const char* text, const char* charMapFile, unsigned itemWidth, unsigned itemHeight,
                                   unsigned startChar);

    // Counts to the value in 0.05 s steps over the duration when animated; otherwise shows it at once.
    void setNumber(int value, bool animated, float duration);
    int getNumber() const { return m_shown; }
    bool isCounting() const { return m_counting; }

    void update(float dt) override;

private:
    void show(int value);
    void finish();

    int m_shown = 0;
    int m_start = 0;
    int m_target = 0;
    int m_step = 0;
    bool m_counting = false;
};
