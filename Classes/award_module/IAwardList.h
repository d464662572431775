#pragma once

class AwardInfo;

// The award module's list as its rows see it: the goal a row shows and the goal whose reward a
// row's claim asks for.
class IAwardList {
public:
    virtual ~IAwardList() = default;
    // Null past the end of the current tab's list.
    virtual AwardInfo* getAwardInfoAt(unsigned index) const = 0;
    virtual void setPendingAwardId(unsigned id) = 0;
};
