#pragma once

namespace engine {
class CCObject;
}

// One numbered notification: an unowned data pointer and two retained objects.
struct NotificationMsg {
    NotificationMsg(int id, void* data, engine::CCObject* first, engine::CCObject* second);
    NotificationMsg(const NotificationMsg&) = delete;
    NotificationMsg& operator=(const NotificationMsg&) = delete;

    // Releases the two objects.
    void unInit();

    int id;
    void* data;
    engine::CCObject* first;
    engine::CCObject* second;
};
