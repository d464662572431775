#ifndef ENGINE_CCCAMERA_H
#define ENGINE_CCCAMERA_H

#include "cocoa/CCObject.h"
#include "kmath/kmath.h"

namespace engine {

// A node's look-at camera; applies its matrix to the current model-view stack.
class CCCamera : public CCObject {
public:
    CCCamera();

    void locate();
    bool isDirty() const { return m_bDirty; }

private:
    float m_fEyeX, m_fEyeY, m_fEyeZ;
    float m_fCenterX, m_fCenterY, m_fCenterZ;
    float m_fUpX, m_fUpY, m_fUpZ;
    bool m_bDirty;
    kmMat4 m_lookupMatrix;
};

}  // namespace engine

#endif
