#pragma once

// Told when an assistant page comes over the game and when it has gone.
class TulmShowController {
public:
    virtual ~TulmShowController() = default;
    virtual void showController() {}
    virtual void dismissController() {}
};
