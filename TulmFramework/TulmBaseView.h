#pragma once

#include <functional>
#include <memory>

#include "UIKit/UIView.h"

// The base of the SDK's modal panels: a dimmed backdrop over the whole screen, a rounded panel
// centred on it and the panel's content area, inset by 5 points, where a subclass puts its
// controls. Shown over a parent view, the base view covers it and takes every touch outside the
// panel; it comes in and goes out with an animation.
class TulmBaseView : public UIView {
public:
    static constexpr CGFloat kContentInset = 5;

    // init: 280 x 307.2, portrait.
    TulmBaseView();
    // initWithSize.
    TulmBaseView(CGSize size, bool landScape);
    ~TulmBaseView() override;

    UIView* parent() const;
    UIView* backgroundOverlay() const { return m_backgroundOverlay; }
    UIView* alertContainer() const { return m_alertContainer; }
    UIView* alertContentContainer() const { return m_alertContentContainer; }
    bool landscape() const { return m_landscape; }
    CGSize size() const { return m_size; }

    // Lays the backdrop and the panel out for the screen in the current orientation.
    void direction();
    virtual void show(UIView* parent);
    // The flag is not used.
    virtual void dismissWithAnimation(bool animated);

    // The screen's bounds, width and height exchanged in landscape.
    static CGRect screenBounds(bool landscape);

protected:
    // Panels that pop in (scaling) rather than slide in from the left.
    virtual bool usesScalingPresentation() const { return false; }
    // Runs the block when the view still exists.
    std::function<void(bool)> whileAlive(std::function<void()> block) const;
    // Fills the panel with the login panels' background picture, stretched past its 5-point caps;
    // false when the bundle has no such picture.
    bool showLoginBackground();
    // Expires when the view goes away.
    std::weak_ptr<bool> lifeToken() const { return m_life; }

private:
    void slideIn();
    void popIn();

    UIView* m_parent = nullptr;
    UIView* m_backgroundOverlay = nullptr;
    UIView* m_alertContainer = nullptr;
    UIView* m_alertContentContainer = nullptr;
    bool m_landscape = false;
    CGSize m_size;
    std::shared_ptr<bool> m_life = std::make_shared<bool>(true);
};
