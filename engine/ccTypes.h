#ifndef ENGINE_CCTYPES_H
#define ENGINE_CCTYPES_H

#include "GLES/GLES.h"

namespace engine {

// Colours with 0-255 channels.
typedef struct _ccColor3B {
    GLubyte r;
    GLubyte g;
    GLubyte b;
} ccColor3B;

struct ccColor4B {
    GLubyte r;
    GLubyte g;
    GLubyte b;
    GLubyte a;
};

// Colour with 0-1 channels.
struct ccColor4F {
    GLfloat r;
    GLfloat g;
    GLfloat b;
    GLfloat a;
};

struct ccBlendFunc {
    GLenum src;
    GLenum dst;
};

struct ccTex2F {
    GLfloat u;
    GLfloat v;
};

struct ccVertex2F {
    GLfloat x;
    GLfloat y;
};

struct ccVertex3F {
    GLfloat x;
    GLfloat y;
    GLfloat z;
};

// One interleaved vertex as the GPU reads it: 24 bytes.
struct ccV3F_C4B_T2F {
    ccVertex3F vertices;
    ccColor4B colors;
    ccTex2F texCoords;
};

// A quad's four corners, in triangle-strip order.
struct ccV3F_C4B_T2F_Quad {
    ccV3F_C4B_T2F tl;
    ccV3F_C4B_T2F bl;
    ccV3F_C4B_T2F tr;
    ccV3F_C4B_T2F br;
};

static_assert(sizeof(ccV3F_C4B_T2F) == 24, "vertex layout is shared with the GPU");
static_assert(sizeof(ccV3F_C4B_T2F_Quad) == 96, "quad layout is shared with the GPU");

}  // namespace engine

#endif
