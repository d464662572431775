#pragma once

#include <string>

struct GuideAwardInfo;

// What the receivers need of the new-player guide.
class IGuideSteps {
public:
    virtual ~IGuideSteps() = default;
    virtual void initWithGuideId(int guideId) = 0;
    // An empty group leaves the stored one.
    virtual void setWeakGuideGroups(const std::string& group) = 0;
    // -1 when no step is current.
    virtual int getCurrentGuideId() const = 0;
    // True once the new-player guide is over.
    virtual bool isFinished() const { return false; }
    // Whether the current step waits for a task to be executed.
    virtual bool isTaskGuideStep() const { return false; }
    virtual void setGuideAward(const GuideAwardInfo& result) = 0;
};
