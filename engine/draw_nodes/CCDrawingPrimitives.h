#ifndef ENGINE_DRAW_NODES_CCDRAWINGPRIMITIVES_H
#define ENGINE_DRAW_NODES_CCDRAWINGPRIMITIVES_H

#include "GLES/GLES.h"
#include "cocoa/CCGeometry.h"

namespace engine {

// Immediate line drawing in one uniform colour.
void primitivesInit();
void primitivesFree();
void primitivesSetColor4B(GLubyte r, GLubyte g, GLubyte b, GLubyte a);
void primitivesDrawPoly(const CCPoint* points, unsigned int numberOfPoints, bool closePolygon);

}  // namespace engine

#endif
