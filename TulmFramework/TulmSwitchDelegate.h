#pragma once

// A page of the assistant says it is about to appear.
class TulmSwitchDelegate {
public:
    virtual ~TulmSwitchDelegate() = default;
    virtual void showPage(unsigned pageIndex) = 0;
};
