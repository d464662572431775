#ifndef ENGINE_SUPPORT_CCPOINTEXTENSION_H
#define ENGINE_SUPPORT_CCPOINTEXTENSION_H

#include "cocoa/CCGeometry.h"

namespace engine {

float ccpLength(const CCPoint& v);
float ccpDistance(const CCPoint& v1, const CCPoint& v2);
// Unit vector; (1, 0) for the zero vector.
CCPoint ccpNormalize(const CCPoint& v);
float ccpToAngle(const CCPoint& v);
CCPoint ccpLerp(const CCPoint& a, const CCPoint& b, float alpha);
// The bounds may be given in either order.
float clampf(float value, float min_inclusive, float max_inclusive);
CCPoint ccpClamp(const CCPoint& p, const CCPoint& min_inclusive, const CCPoint& max_inclusive);
CCPoint ccpFromSize(const CCSize& s);
CCPoint ccpRotateByAngle(const CCPoint& v, const CCPoint& pivot, float angle);
// Lines A-B and P-Q; S and T are the parameters of the hit along each line.
bool ccpLineIntersect(const CCPoint& A, const CCPoint& B, const CCPoint& C, const CCPoint& D, float* S, float* T);

}  // namespace engine

#endif
