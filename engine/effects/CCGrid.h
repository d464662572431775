#ifndef ENGINE_EFFECTS_CCGRID_H
#define ENGINE_EFFECTS_CCGRID_H

#include "CCDirector.h"
#include "cocoa/CCObject.h"

namespace engine {

class CCGrabber;
class CCNode;
class CCTexture2D;

// What a node's visit calls around its drawing when it has an active grid effect.
class CCGridBase : public CCObject {
public:
    CCGridBase();
    virtual ~CCGridBase();

    virtual void blit() = 0;

    bool isActive() const { return m_bActive; }
    void setActive(bool active) { m_bActive = active; }

    void beforeDraw();
    void afterDraw(CCNode* target);
    void set2DProjection();

protected:
    bool m_bActive;
    CCTexture2D* m_pTexture;
    CCGrabber* m_pGrabber;
    ccDirectorProjection m_directorProjection;
};

}  // namespace engine

#endif
