#pragma once

namespace engine {
class CCNode;

namespace extension {

// Told which item of a revolving door was tapped, and which one lost its selection.
class CCRevolvingDoorNodeListener {
public:
    virtual ~CCRevolvingDoorNodeListener() {}
    virtual void onItemSelected(int index, CCNode* item) = 0;
    virtual void onPreviousItemReleased(int index, CCNode* item) = 0;
};

}  // namespace extension
}  // namespace engine
