#pragma once

#include "kmath/src/mat4.h"

typedef unsigned int kmGLEnum;

const kmGLEnum KM_GL_MODELVIEW = 0x1700;
const kmGLEnum KM_GL_PROJECTION = 0x1701;
const kmGLEnum KM_GL_TEXTURE = 0x1702;

void kmGLMatrixMode(kmGLEnum mode);
void kmGLPushMatrix();
void kmGLPopMatrix();
void kmGLLoadIdentity();
void kmGLMultMatrix(const kmMat4* pIn);
void kmGLTranslate(float x, float y, float z);
void kmGLGetMatrix(kmGLEnum mode, kmMat4* pOut);
void kmGLReleaseStacks();
