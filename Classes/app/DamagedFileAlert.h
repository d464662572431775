#pragma once

#include <string>
#include <vector>

#include "cocoa/CCObject.h"

// Tells the player which game files cannot be read. The loaders report them while they read
// (the words table among them), so the alerts wait for the next frame, when the texts can be read.
class DamagedFileAlert : public engine::CCObject {
public:
    static DamagedFileAlert* getInstance();
    // Installed as the damaged files' listener.
    void tell(const std::string& name);
    void showPending(float dt);

private:
    DamagedFileAlert() = default;
    std::vector<std::string> m_pending;
};
