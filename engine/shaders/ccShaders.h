#ifndef ENGINE_SHADERS_CCSHADERS_H
#define ENGINE_SHADERS_CCSHADERS_H

#include "GLES/GLES.h"

namespace engine {

extern const GLchar* ccPosition_uColor_frag;
extern const GLchar* ccPosition_uColor_vert;
extern const GLchar* ccPositionColor_frag;
extern const GLchar* ccPositionColor_vert;
extern const GLchar* ccPositionTexture_frag;
extern const GLchar* ccPositionTexture_vert;
extern const GLchar* ccPositionTextureA8Color_frag;
extern const GLchar* ccPositionTextureColor_frag;
extern const GLchar* ccPositionTextureColor_vert;
extern const GLchar* ccPositionTextureColorAlphaTest_frag;
extern const GLchar* ccPositionTexture_uColor_frag;
extern const GLchar* ccPositionColorLengthTexture_frag;
extern const GLchar* ccPositionColorLengthTexture_vert;

}  // namespace engine

#endif
