#include "tools/NodeClipping.h"

#include <algorithm>

#include "CCDirector.h"
#include "GLES/GLES.h"
#include "base_nodes/CCNode.h"
#include "platform/ios/CCEGLView.h"

using namespace engine;

CCRect nodeWorldRect(CCNode* node, const CCSize& size) {
    CCPoint origin = node->convertToWorldSpace(CCPointZero);
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    for (CCNode* n = node; n; n = n->getParent()) {
        scaleX *= n->getScaleX();
        scaleY *= n->getScaleY();
    }
    if (scaleX < 0.0f) {
        origin.x += scaleX * size.width;
        scaleX = -scaleX;
    }
    if (scaleY < 0.0f) {
        origin.y += scaleY * size.height;
        scaleY = -scaleY;
    }
    return CCRect(origin.x, origin.y, size.width * scaleX, size.height * scaleY);
}

void NodeClipping::begin(const CCRect& rect) {
    CCEGLView* glView = CCDirector::sharedDirector()->getOpenGLView();
    m_scissorRestored = glView->isScissorEnabled();
    if (!m_scissorRestored) {
        glEnable(GL_SCISSOR_TEST);
        glView->setScissorInPoints(rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
        return;
    }
    m_parentScissorRect = glView->getScissorRect();
    if (!rect.intersectsRect(m_parentScissorRect)) {
        return;
    }
    const float x = std::max(rect.getMinX(), m_parentScissorRect.getMinX());
    const float y = std::max(rect.getMinY(), m_parentScissorRect.getMinY());
    const float right = std::min(rect.getMaxX(), m_parentScissorRect.getMaxX());
    const float top = std::min(rect.getMaxY(), m_parentScissorRect.getMaxY());
    glView->setScissorInPoints(x, y, right - x, top - y);
}

void NodeClipping::end() {
    if (!m_scissorRestored) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    CCDirector::sharedDirector()->getOpenGLView()->setScissorInPoints(
        m_parentScissorRect.origin.x, m_parentScissorRect.origin.y, m_parentScissorRect.size.width,
        m_parentScissorRect.size.height);
}
