#ifndef ENGINE_SUPPORT_COMPONENT_CCCOMPONENT_H
#define ENGINE_SUPPORT_COMPONENT_CCCOMPONENT_H

#include <string>

#include "cocoa/CCObject.h"

namespace engine {

class CCNode;

// A named behaviour attached to a node through its component container.
class CCComponent : public CCObject {
public:
    virtual ~CCComponent();

    virtual void update(float dt) override = 0;
    virtual void onEnter() = 0;
    virtual void onExit() = 0;

    const char* getName() const;
    void setName(const char* name);
    CCNode* getOwner() const;
    void setOwner(CCNode* owner);

protected:
    CCComponent();

    CCNode* m_pOwner;
    std::string m_strName;
};

}  // namespace engine

#endif
