#pragma once

namespace engine {
namespace extension {

// Told which item of a carousel stands in front.
class CCScrollableNodeListener {
public:
    virtual ~CCScrollableNodeListener() {}
    virtual void onCurrentItemChanged(int index) = 0;
};

}  // namespace extension
}  // namespace engine
