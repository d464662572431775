#ifndef EXTENSIONS_CCBREADER_CCBANIMATIONMANAGERDELEGATE_H
#define EXTENSIONS_CCBREADER_CCBANIMATIONMANAGERDELEGATE_H

namespace engine {
namespace extension {

// Told when a sequence has played to its end.
class CCBAnimationManagerDelegate {
public:
    virtual void completedAnimationSequenceNamed(const char* name) = 0;

protected:
    ~CCBAnimationManagerDelegate() {}
};

}  // namespace extension
}  // namespace engine

#endif
