#ifndef ENGINE_COCOA_CCAFFINETRANSFORM_H
#define ENGINE_COCOA_CCAFFINETRANSFORM_H

#include "cocoa/CCGeometry.h"

namespace engine {

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct CCAffineTransform {
    float a, b, c, d;
    float tx, ty;
};

extern const CCAffineTransform CCAffineTransformIdentity;

CCAffineTransform CCAffineTransformMake(float a, float b, float c, float d, float tx, float ty);
CCAffineTransform CCAffineTransformMakeIdentity();

CCPoint __CCPointApplyAffineTransform(const CCPoint& point, const CCAffineTransform& t);
#define CCPointApplyAffineTransform __CCPointApplyAffineTransform
CCRect CCRectApplyAffineTransform(const CCRect& rect, const CCAffineTransform& anAffineTransform);

CCAffineTransform CCAffineTransformTranslate(const CCAffineTransform& t, float tx, float ty);
CCAffineTransform CCAffineTransformRotate(const CCAffineTransform& aTransform, float anAngle);
// t1 followed by t2.
CCAffineTransform CCAffineTransformConcat(const CCAffineTransform& t1, const CCAffineTransform& t2);
CCAffineTransform CCAffineTransformInvert(const CCAffineTransform& t);

// Column-major 4x4 matrix of the transform.
void CCAffineToGLMatrix(const CCAffineTransform& t, float* m);

}  // namespace engine

#endif
