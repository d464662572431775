#ifndef ENGINE_TEXTURES_CCBLENDPROTOCOL_H
#define ENGINE_TEXTURES_CCBLENDPROTOCOL_H

#include "ccTypes.h"

namespace engine {

// A node that draws with a blend function of its own.
class CCBlendProtocol {
public:
    virtual void setBlendFunc(ccBlendFunc blendFunc) = 0;
    virtual ccBlendFunc getBlendFunc() = 0;

protected:
    ~CCBlendProtocol() = default;
};

}  // namespace engine

#endif
