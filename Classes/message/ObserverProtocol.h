#pragma once

struct NotificationMsg;

// Receives the hub's numbered notifications; the message is valid only during the call.
class ObserverProtocol {
public:
    virtual void onNotification(NotificationMsg* message) = 0;
};
