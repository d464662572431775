#ifndef ENGINE_TEXTURES_CCTEXTUREETC_H
#define ENGINE_TEXTURES_CCTEXTUREETC_H

#include "GLES/GLES.h"
#include "cocoa/CCObject.h"

namespace engine {

// Loader of PKM (ETC1) files; the platform's GPUs take no ETC1, so no file loads.
class CCTextureETC : public CCObject {
public:
    CCTextureETC();
    virtual ~CCTextureETC();

    bool initWithFile(const char* file);

    GLuint getName() const { return m_uName; }
    unsigned int getWidth() const { return m_uWidth; }
    unsigned int getHeight() const { return m_uHeight; }

private:
    GLuint m_uName;
    unsigned int m_uWidth;
    unsigned int m_uHeight;
};

}  // namespace engine

#endif
