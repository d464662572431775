#ifndef ENGINE_ACTIONS_CCTINTTO_H
#define ENGINE_ACTIONS_CCTINTTO_H

#include "actions/CCActionInterval.h"
#include "ccTypes.h"

namespace engine {

// Tints the node to a colour. Nodes without colour and opacity are left alone.
class CCTintTo : public CCActionInterval {
public:
    static CCTintTo* create(float duration, unsigned char red, unsigned char green, unsigned char blue);
    bool initWithDuration(float duration, unsigned char red, unsigned char green, unsigned char blue);

    CCObject* copyWithZone(CCZone* zone) override;
    void startWithTarget(CCNode* target) override;
    void update(float t) override;

protected:
    ccColor3B m_to;
    ccColor3B m_from;
};

}  // namespace engine

#endif
