#include "kmath/src/vec3.h"

#include <cmath>
#include <cstring>

#include "kmath/src/vec4.h"

kmVec3* kmVec3Fill(kmVec3* pOut, kmScalar x, kmScalar y, kmScalar z) {
    pOut->x = x;
    pOut->y = y;
    pOut->z = z;
    return pOut;
}

kmVec3* kmVec3Assign(kmVec3* pOut, const kmVec3* pIn) {
    if (pOut == pIn) {
        return pOut;
    }
    // Word by word, so that NaN payloads and negative zeros come through untouched.
    std::memcpy(&pOut->x, &pIn->x, sizeof(kmScalar));
    std::memcpy(&pOut->y, &pIn->y, sizeof(kmScalar));
    std::memcpy(&pOut->z, &pIn->z, sizeof(kmScalar));
    return pOut;
}

kmVec3* kmVec3Subtract(kmVec3* pOut, const kmVec3* pV1, const kmVec3* pV2) {
    return kmVec3Fill(pOut, pV1->x - pV2->x, pV1->y - pV2->y, pV1->z - pV2->z);
}

kmVec3* kmVec3Cross(kmVec3* pOut, const kmVec3* pV1, const kmVec3* pV2) {
    const kmVec3 a = *pV1;
    const kmVec3 b = *pV2;
    return kmVec3Fill(pOut, a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

kmScalar kmVec3Length(const kmVec3* pIn) {
    const kmScalar xy = kmSquare(pIn->x) + kmSquare(pIn->y);
    return std::sqrt(xy + kmSquare(pIn->z));
}

kmVec3* kmVec3Normalize(kmVec3* pOut, const kmVec3* pIn) {
    const kmScalar l = 1.0f / kmVec3Length(pIn);
    return kmVec3Fill(pOut, pIn->x * l, pIn->y * l, pIn->z * l);
}

kmVec3* kmVec3Transform(kmVec3* pOut, const kmVec3* pV, const kmMat4* pM) {
    kmVec4 in;
    kmVec4 w4;
    kmVec4Fill(&in, pV->x, pV->y, pV->z, 1.0f);
    kmVec4Transform(&w4, &in, pM);
    return kmVec3Fill(pOut, w4.x / w4.w, w4.y / w4.w, w4.z / w4.w);
}
