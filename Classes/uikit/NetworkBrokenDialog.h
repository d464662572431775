#pragma once

#include <cstdint>

#include "LayoutFactory.h"
#include "tools/CCHighTouchPriorityLayer.h"

// Shown when the connection to the game server is lost or cannot be made: above every page, menu,
// dialog and tip, its one button reconnects to the same server. At most one is on screen; a newer
// break replaces the older dialog.
class NetworkBrokenDialog : public CCHighTouchPriorityLayer {
public:
    static const char* layoutFile() { return "ui_ccb/network_break_dialog.ccbi"; }
    static constexpr int kZOrder = 10001;
    static constexpr int kTouchPriority = -138;
    static constexpr unsigned kReconnectDelaySeconds = 1;

    // Null when the layout cannot be read.
    static NetworkBrokenDialog* createWithCCBI(const char* file) {
        return LayoutFactory::create<NetworkBrokenDialog>(file);
    }
    // Shows the dialog for the connection and returns it; null when the layout cannot be loaded.
    static NetworkBrokenDialog* show(uint32_t connectionId);
    // The dialog on screen, or null.
    static NetworkBrokenDialog* current();
    ~NetworkBrokenDialog() override;

    uint32_t getConnectionId() const { return m_nConnectionId; }
    void onRetryClicked(engine::CCObject* sender);

private:
    friend class LayoutFactory;
    NetworkBrokenDialog() = default;

    uint32_t m_nConnectionId = 0;
};
