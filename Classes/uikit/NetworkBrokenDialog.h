#pragma once

#include <cstdint>

#include "LayoutOwner.h"
#include "tools/CCHighTouchPriorityLayer.h"

namespace engine {
class CCLabelTTF;
class CCMenuItem;
}  // namespace engine

// Shown when the connection to the game server is lost or cannot be made: above every page, menu,
// dialog and tip, its one button reconnects to the same server. At most one is on screen; a newer
// break replaces the older dialog.
class NetworkBrokenDialog : public LayoutOwner<NetworkBrokenDialog, CCHighTouchPriorityLayer> {
public:
    static const char* layoutFile() { return "ui_ccb/network_break_dialog.ccbi"; }
    static constexpr int kZOrder = 10001;
    static constexpr int kTouchPriority = -138;
    static constexpr unsigned kReconnectDelaySeconds = 1;

    NetworkBrokenDialog();
    // Shows the dialog for the connection and returns it; null when the layout cannot be loaded.
    static NetworkBrokenDialog* show(uint32_t connectionId);
    // The dialog on screen, or null.
    static NetworkBrokenDialog* current();
    ~NetworkBrokenDialog() override;

    uint32_t getConnectionId() const { return m_nConnectionId; }
    void onRetryClicked(engine::CCObject* sender);

private:
    engine::CCLabelTTF* m_pMessage1 = nullptr;
    engine::CCLabelTTF* m_pMessage = nullptr;
    engine::CCMenuItem* m_pLeftBtn = nullptr;
    uint32_t m_nConnectionId = 0;
};
