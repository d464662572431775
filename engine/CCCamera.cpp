#include "CCCamera.h"

#include <cfloat>

namespace engine {

CCCamera::CCCamera()
    : m_fEyeX(0),
      m_fEyeY(0),
      m_fEyeZ(FLT_EPSILON),
      m_fCenterX(0),
      m_fCenterY(0),
      m_fCenterZ(0),
      m_fUpX(0),
      m_fUpY(1),
      m_fUpZ(0),
      m_bDirty(false) {
    kmMat4Identity(&m_lookupMatrix);
}

void CCCamera::locate() {
    if (m_bDirty) {
        kmVec3 eye, center, up;
        kmVec3Fill(&eye, m_fEyeX, m_fEyeY, m_fEyeZ);
        kmVec3Fill(&center, m_fCenterX, m_fCenterY, m_fCenterZ);
        kmVec3Fill(&up, m_fUpX, m_fUpY, m_fUpZ);
        kmMat4LookAt(&m_lookupMatrix, &eye, &center, &up);
        m_bDirty = false;
    }
    kmGLMultMatrix(&m_lookupMatrix);
}

}  // namespace engine
