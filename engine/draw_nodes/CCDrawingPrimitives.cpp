#include "draw_nodes/CCDrawingPrimitives.h"

#include "CCDirector.h"
#include "ccTypes.h"
#include "shaders/CCGLProgram.h"
#include "shaders/CCShaderCache.h"
#include "shaders/ccGLStateCache.h"

#include <vector>

namespace engine {

namespace {

bool s_bInitialized = false;
CCGLProgram* s_pShader = nullptr;
GLint s_nColorLocation = -1;
GLint s_nPointSizeLocation = -1;
ccColor4F s_tColor = {1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

void primitivesInit() {
    if (s_bInitialized) {
        return;
    }
    s_pShader = CCShaderCache::sharedShaderCache()->programForKey(kCCShader_Position_uColor);
    s_pShader->retain();
    s_nColorLocation = glGetUniformLocation(s_pShader->getProgram(), "u_color");
    s_nPointSizeLocation = glGetUniformLocation(s_pShader->getProgram(), "u_pointSize");
    s_bInitialized = true;
}

void primitivesFree() {
    if (s_pShader) {
        s_pShader->release();
        s_pShader = nullptr;
    }
    s_bInitialized = false;
}

void primitivesSetColor4B(GLubyte r, GLubyte g, GLubyte b, GLubyte a) {
    s_tColor = ccColor4F{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

void primitivesDrawPoly(const CCPoint* points, unsigned int numberOfPoints, bool closePolygon) {
    primitivesInit();
    s_pShader->use();
    s_pShader->setUniformsForBuiltins();
    s_pShader->setUniformLocationWith4fv(s_nColorLocation, &s_tColor.r, 1);
    ccGLEnableVertexAttribs(kCCVertexAttribFlag_Position);

    std::vector<ccVertex2F> vertices(numberOfPoints);
    for (unsigned int i = 0; i < numberOfPoints; ++i) {
        vertices[i] = ccVertex2F{points[i].x, points[i].y};
    }
    ccGLVertexAttribPointer(kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, 0, vertices.data());
    glDrawArrays(closePolygon ? GL_LINE_LOOP : GL_LINE_STRIP, 0, GLsizei(numberOfPoints));
    CC_INCREMENT_GL_DRAWS(1);
}

}  // namespace engine
