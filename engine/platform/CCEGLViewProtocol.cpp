#include "platform/CCEGLViewProtocol.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <map>

#include "CCDirector.h"
#include "GLES/GLES.h"
#include "cocoa/CCSet.h"
#include "touch_dispatcher/CCTouch.h"
#include "touch_dispatcher/EGLTouchDelegate.h"

namespace engine {

namespace {

const int kTouchSlots = 5;

// The touches in progress, shared by all views: slot i holds its touch while bit i is set.
CCTouch* s_pTouches[kTouchSlots] = {};
unsigned int s_indexBitsUsed = 0;
// Platform touch id to slot. Platform ids are pointer-sized, so they are kept whole.
std::map<intptr_t, int> s_touchIdToSlot;

int takeFreeSlot() {
    for (int i = 0; i < kTouchSlots; ++i) {
        if (!(s_indexBitsUsed & (1u << i))) {
            s_indexBitsUsed |= 1u << i;
            return i;
        }
    }
    return -1;
}

}  // namespace

CCEGLViewProtocol::CCEGLViewProtocol()
    : m_pDelegate(nullptr), m_szViewName(), m_fScaleX(1.0f), m_fScaleY(1.0f), m_eResolutionPolicy(kResolutionUnKnown) {}

CCEGLViewProtocol::~CCEGLViewProtocol() {}

void CCEGLViewProtocol::setDesignResolutionSize(float width, float height, ResolutionPolicy resolutionPolicy) {
    if (width == 0.0f || height == 0.0f) {
        return;
    }
    m_obDesignResolutionSize.setSize(width, height);
    m_fScaleX = m_obScreenSize.width / m_obDesignResolutionSize.width;
    m_fScaleY = m_obScreenSize.height / m_obDesignResolutionSize.height;

    switch (resolutionPolicy) {
        case kResolutionNoBorder:
            m_fScaleX = m_fScaleY = std::max(m_fScaleX, m_fScaleY);
            break;
        case kResolutionShowAll:
            m_fScaleX = m_fScaleY = std::min(m_fScaleX, m_fScaleY);
            break;
        case kResolutionFixedHeight:
            m_fScaleX = m_fScaleY;
            m_obDesignResolutionSize.width = std::ceil(m_obScreenSize.width / m_fScaleX);
            break;
        case kResolutionFixedWidth:
            m_fScaleY = m_fScaleX;
            m_obDesignResolutionSize.height = std::ceil(m_obScreenSize.height / m_fScaleY);
            break;
        default:
            break;
    }

    const float viewPortW = m_obDesignResolutionSize.width * m_fScaleX;
    const float viewPortH = m_obDesignResolutionSize.height * m_fScaleY;
    m_obViewPortRect.setRect((m_obScreenSize.width - viewPortW) / 2, (m_obScreenSize.height - viewPortH) / 2, viewPortW,
                             viewPortH);
    m_eResolutionPolicy = resolutionPolicy;

    CCDirector* director = CCDirector::sharedDirector();
    director->setWinSizeInPoints(getDesignResolutionSize());
    director->setGLDefaultValues();
}

const CCSize& CCEGLViewProtocol::getDesignResolutionSize() const { return m_obDesignResolutionSize; }

const CCSize& CCEGLViewProtocol::getFrameSize() const { return m_obScreenSize; }

void CCEGLViewProtocol::setFrameSize(float width, float height) {
    m_obDesignResolutionSize = m_obScreenSize = CCSize(width, height);
}

CCSize CCEGLViewProtocol::getVisibleSize() const {
    if (m_eResolutionPolicy == kResolutionNoBorder) {
        return CCSize(m_obScreenSize.width / m_fScaleX, m_obScreenSize.height / m_fScaleY);
    }
    return m_obDesignResolutionSize;
}

CCPoint CCEGLViewProtocol::getVisibleOrigin() const {
    if (m_eResolutionPolicy == kResolutionNoBorder) {
        const CCSize visible = getVisibleSize();
        return CCPoint((m_obDesignResolutionSize.width - visible.width) / 2,
                       (m_obDesignResolutionSize.height - visible.height) / 2);
    }
    return CCPoint(0, 0);
}

void CCEGLViewProtocol::setTouchDelegate(EGLTouchDelegate* pDelegate) { m_pDelegate = pDelegate; }

void CCEGLViewProtocol::setViewPortInPoints(float x, float y, float w, float h) {
    glViewport(static_cast<GLint>(x * m_fScaleX + m_obViewPortRect.origin.x),
               static_cast<GLint>(y * m_fScaleY + m_obViewPortRect.origin.y), static_cast<GLsizei>(w * m_fScaleX),
               static_cast<GLsizei>(h * m_fScaleY));
}

void CCEGLViewProtocol::setScissorInPoints(float x, float y, float w, float h) {
    glScissor(static_cast<GLint>(x * m_fScaleX + m_obViewPortRect.origin.x),
              static_cast<GLint>(y * m_fScaleY + m_obViewPortRect.origin.y), static_cast<GLsizei>(w * m_fScaleX),
              static_cast<GLsizei>(h * m_fScaleY));
}

bool CCEGLViewProtocol::isScissorEnabled() { return glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE; }

CCRect CCEGLViewProtocol::getScissorRect() {
    GLfloat params[4] = {};
    glGetFloatv(GL_SCISSOR_BOX, params);
    return CCRect((params[0] - m_obViewPortRect.origin.x) / m_fScaleX,
                  (params[1] - m_obViewPortRect.origin.y) / m_fScaleY, params[2] / m_fScaleX, params[3] / m_fScaleY);
}

void CCEGLViewProtocol::setViewName(const char* pszViewName) {
    if (pszViewName && pszViewName[0] != '\0') {
        // Cut to 49 bytes so that the name stays terminated.
        std::strncpy(m_szViewName, pszViewName, sizeof(m_szViewName) - 1);
        m_szViewName[sizeof(m_szViewName) - 1] = '\0';
    }
}

void CCEGLViewProtocol::placeTouch(CCTouch* touch, int slot, float x, float y) const {
    touch->setTouchInfo(slot, (x - m_obViewPortRect.origin.x) / m_fScaleX, (y - m_obViewPortRect.origin.y) / m_fScaleY);
}

void CCEGLViewProtocol::handleTouchesBegin(int num, intptr_t ids[], float xs[], float ys[]) {
    CCSet set;
    for (int i = 0; i < num; ++i) {
        if (s_touchIdToSlot.count(ids[i])) {
            continue;
        }
        const int slot = takeFreeSlot();
        if (slot < 0) {
            continue;
        }
        CCTouch* touch = s_pTouches[slot] = new CCTouch();
        placeTouch(touch, slot, xs[i], ys[i]);
        s_touchIdToSlot[ids[i]] = slot;
        set.addObject(touch);
    }
    if (set.count() > 0 && m_pDelegate) {
        m_pDelegate->touchesBegan(&set, nullptr);
    }
}

void CCEGLViewProtocol::handleTouchesMove(int num, intptr_t ids[], float xs[], float ys[]) {
    CCSet set;
    for (int i = 0; i < num; ++i) {
        auto found = s_touchIdToSlot.find(ids[i]);
        if (found == s_touchIdToSlot.end()) {
            continue;
        }
        CCTouch* touch = s_pTouches[found->second];
        if (!touch) {
            return;
        }
        placeTouch(touch, found->second, xs[i], ys[i]);
        set.addObject(touch);
    }
    if (set.count() > 0 && m_pDelegate) {
        m_pDelegate->touchesMoved(&set, nullptr);
    }
}

void CCEGLViewProtocol::takeEndingTouches(int num, intptr_t ids[], float xs[], float ys[], CCSet& set) {
    for (int i = 0; i < num; ++i) {
        auto found = s_touchIdToSlot.find(ids[i]);
        if (found == s_touchIdToSlot.end()) {
            continue;
        }
        const int slot = found->second;
        CCTouch* touch = s_pTouches[slot];
        if (!touch) {
            return;
        }
        placeTouch(touch, slot, xs[i], ys[i]);
        set.addObject(touch);
        touch->release();
        s_pTouches[slot] = nullptr;
        s_indexBitsUsed &= ~(1u << slot);
        s_touchIdToSlot.erase(found);
    }
}

void CCEGLViewProtocol::handleTouchesEnd(int num, intptr_t ids[], float xs[], float ys[]) {
    CCSet set;
    takeEndingTouches(num, ids, xs, ys, set);
    if (m_pDelegate) {
        m_pDelegate->touchesEnded(&set, nullptr);
    }
}

void CCEGLViewProtocol::handleTouchesCancel(int num, intptr_t ids[], float xs[], float ys[]) {
    CCSet set;
    takeEndingTouches(num, ids, xs, ys, set);
    if (m_pDelegate) {
        m_pDelegate->touchesCancelled(&set, nullptr);
    }
}

const CCRect& CCEGLViewProtocol::getViewPortRect() const { return m_obViewPortRect; }

float CCEGLViewProtocol::getScaleX() const { return m_fScaleX; }

float CCEGLViewProtocol::getScaleY() const { return m_fScaleY; }

}  // namespace engine
