#pragma once

// Checks every message the hub delivers against the notification table: an id the table names,
// no data pointer where the table gives none, and each of the two objects empty where the table
// says void, otherwise empty or of the table's type.
#include "ArenaAwardInfo.h"
#include "BuddyRoleInfo.h"
#include "DrawCardInfo.h"
#include "GameHandler.h"
#include "MapData.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "OldCardInfo.h"
#include "SDKProtocolParam.h"
#include "TaskModel.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCBool.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCFloat.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCString.h"

#include <string>
#include <type_traits>
#include <vector>

namespace testsupport {

class NotificationPayloadCheck final : public ObserverProtocol {
public:
    NotificationPayloadCheck() { NotificationManager::getInstance()->addObserver(this); }
    ~NotificationPayloadCheck() { NotificationManager::getInstance()->removeObserver(this); }
    NotificationPayloadCheck(const NotificationPayloadCheck&) = delete;
    NotificationPayloadCheck& operator=(const NotificationPayloadCheck&) = delete;

    void onNotification(NotificationMsg* message) override {
        std::string fault = faultOf(*message);
        if (!fault.empty()) m_faults.push_back(fault);
    }
    // One line for each message that did not carry what the table says, in the order delivered.
    const std::vector<std::string>& faults() const { return m_faults; }

    // What is wrong with the message by the table; empty when nothing is.
    static std::string faultOf(const NotificationMsg& message) {
        switch (message.id) {
#define CHECK_NOTIFICATION(name, id, Data, First, Second)                                                 \
    case id:                                                                                              \
        return dataFault<Data>(#name, message.data) + objectFault<First>(#name, "first", message.first) + \
               objectFault<Second>(#name, "second", message.second);
            CLIENT_NOTIFICATIONS(CHECK_NOTIFICATION)
#undef CHECK_NOTIFICATION
            default:
                return std::to_string(message.id) + " is not in the notification table";
        }
    }

private:
    template <class Data>
    static std::string dataFault(const char* name, const void* data) {
        if (std::is_void_v<Data> && data) return std::string(name) + " carries a data pointer; ";
        return {};
    }
    template <class Type>
    static std::string objectFault(const char* name, const char* which, engine::CCObject* object) {
        if (!object) return {};
        if constexpr (std::is_void_v<Type>) {
            return std::string(name) + " carries a " + which + " object; ";
        } else {
            if (dynamic_cast<Type*>(object)) return {};
            return std::string(name) + "'s " + which + " object is not of the table's type; ";
        }
    }

    std::vector<std::string> m_faults;
};

}  // namespace testsupport
