#ifndef ENGINE_COCOA_CCSIZE_H
#define ENGINE_COCOA_CCSIZE_H

namespace engine {

class CCSize {
public:
    float width;
    float height;

    constexpr CCSize() : width(0), height(0) {}
    constexpr CCSize(float w, float h) : width(w), height(h) {}

    void setSize(float w, float h);
    bool equals(const CCSize& target) const;
};

extern const CCSize CCSizeZero;

}  // namespace engine

#endif
