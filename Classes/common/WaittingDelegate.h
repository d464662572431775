#pragma once

// Told by the wait page when its preload has ended.
class WaittingDelegate {
public:
    virtual void onWaittingFinished() = 0;

protected:
    ~WaittingDelegate() {}
};
