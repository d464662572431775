#pragma once

#include <memory>

namespace engine {
class EAGLView;
}

// The window's view controller: its view is the engine's GL view; it adds only the rotation answers.
class RootViewController {
public:
    // UIKit's orientation values and the mask of every orientation but upside-down.
    enum Orientation { kPortrait = 1, kPortraitUpsideDown = 2, kLandscapeRight = 3, kLandscapeLeft = 4 };
    static constexpr unsigned kSupportedOrientations = 26;

    explicit RootViewController(std::unique_ptr<engine::EAGLView> view);
    ~RootViewController();
    RootViewController(const RootViewController&) = delete;
    RootViewController& operator=(const RootViewController&) = delete;

    engine::EAGLView* view() const { return m_view.get(); }

    // The answer of systems before 6.0: portrait either way up.
    bool shouldAutorotateToInterfaceOrientation(int orientation) const;
    bool shouldAutorotate() const { return true; }
    unsigned supportedInterfaceOrientations() const { return kSupportedOrientations; }

private:
    std::unique_ptr<engine::EAGLView> m_view;
};
