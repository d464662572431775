#ifndef ENGINE_TEXTURES_CCTEXTUREPROTOCOL_H
#define ENGINE_TEXTURES_CCTEXTUREPROTOCOL_H

#include "textures/CCBlendProtocol.h"

namespace engine {

class CCTexture2D;

// A node that draws with a texture.
class CCTextureProtocol : public CCBlendProtocol {
public:
    virtual CCTexture2D* getTexture() = 0;
    virtual void setTexture(CCTexture2D* texture) = 0;

protected:
    ~CCTextureProtocol() = default;
};

}  // namespace engine

#endif
