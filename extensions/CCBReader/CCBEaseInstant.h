#ifndef EXTENSIONS_CCBREADER_CCBEASEINSTANT_H
#define EXTENSIONS_CCBREADER_CCBEASEINSTANT_H

#include "actions/CCActionEase.h"

namespace engine {
namespace extension {

// Jumps its inner action to the end as soon as it runs.
class CCBEaseInstant : public CCActionEase {
public:
    static CCBEaseInstant* create(CCActionInterval* pAction);
    CCObject* copyWithZone(CCZone* pZone) override;
    void update(float dt) override;
};

}  // namespace extension
}  // namespace engine

#endif
