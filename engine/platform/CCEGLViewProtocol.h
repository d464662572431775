#ifndef ENGINE_PLATFORM_CCEGLVIEWPROTOCOL_H
#define ENGINE_PLATFORM_CCEGLVIEWPROTOCOL_H

#include <cstdint>

#include "cocoa/CCGeometry.h"

namespace engine {

class CCSet;
class CCTouch;
class EGLTouchDelegate;

enum ResolutionPolicy {
    // The design area is stretched to the screen, each axis by its own ratio.
    kResolutionExactFit,
    // The design area covers the screen; what overflows is cut off.
    kResolutionNoBorder,
    // The whole design area shows; bars where it does not fill the screen.
    kResolutionShowAll,
    // The height fits; the design width follows the screen.
    kResolutionFixedHeight,
    // The width fits; the design height follows the screen.
    kResolutionFixedWidth,
    kResolutionUnKnown,
};

// The platform-independent GL view: screen size, design resolution and its policy, the
// resulting scales and viewport, and the GL viewport and scissor box in design points.
class CCEGLViewProtocol {
public:
    CCEGLViewProtocol();
    virtual ~CCEGLViewProtocol();

    virtual void end() = 0;
    virtual bool isOpenGLReady() = 0;
    virtual void swapBuffers() = 0;
    virtual void setIMEKeyboardState(bool bOpen) = 0;

    virtual const CCSize& getFrameSize() const;
    virtual void setFrameSize(float width, float height);
    virtual CCSize getVisibleSize() const;
    virtual CCPoint getVisibleOrigin() const;
    virtual void setDesignResolutionSize(float width, float height, ResolutionPolicy resolutionPolicy);
    virtual const CCSize& getDesignResolutionSize() const;
    virtual void setTouchDelegate(EGLTouchDelegate* pDelegate);
    virtual void setViewPortInPoints(float x, float y, float w, float h);
    virtual void setScissorInPoints(float x, float y, float w, float h);
    virtual bool isScissorEnabled();
    virtual CCRect getScissorRect();
    virtual void setViewName(const char* pszViewName);

    // Platform touches: ids are the platform's own, positions in pixels. At most five touches
    // are followed at once; the rest are not reported.
    virtual void handleTouchesBegin(int num, intptr_t ids[], float xs[], float ys[]);
    virtual void handleTouchesMove(int num, intptr_t ids[], float xs[], float ys[]);
    virtual void handleTouchesEnd(int num, intptr_t ids[], float xs[], float ys[]);
    virtual void handleTouchesCancel(int num, intptr_t ids[], float xs[], float ys[]);

    const CCRect& getViewPortRect() const;
    float getScaleX() const;
    float getScaleY() const;

protected:
    // Collects the touches of an end or cancel event and frees their slots.
    // Sets a touch's slot and position, from pixels to design points.
    void placeTouch(CCTouch* touch, int slot, float x, float y) const;
    void takeEndingTouches(int num, intptr_t ids[], float xs[], float ys[], CCSet& set);

    EGLTouchDelegate* m_pDelegate;
    CCSize m_obScreenSize;
    CCSize m_obDesignResolutionSize;
    CCRect m_obViewPortRect;
    char m_szViewName[50];
    float m_fScaleX;
    float m_fScaleY;
    ResolutionPolicy m_eResolutionPolicy;
};

}  // namespace engine

#endif
