#pragma once

// What a base that knows when its owner hears (a page on the stage) starts and stops, whatever
// table the owner subscribed with.
class INotificationSubscription {
public:
    // Hears the table's ids from now on.
    virtual void start() = 0;
    // Hears nothing until started again.
    virtual void stop() = 0;

protected:
    ~INotificationSubscription() = default;
};
