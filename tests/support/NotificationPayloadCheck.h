#pragma once

// Checks every message the hub delivers against the notification table: an id the table names,
// no data pointer where the table gives none, and each of the two objects empty where the table
// says void, otherwise empty or of the table's type. The types are told apart by the names the
// table writes and the run-time type information of the object and its bases, so the check needs
// no header of the types it names: a feature's payload type stays with its feature, declared ahead
// with the table.
#include "Notification.h"
#include "NotificationManager.h"
#include "cocoa/CCObject.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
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
#define CHECK_NOTIFICATION(name, id, Data, First, Second)                                                         \
    case id:                                                                                                      \
        return dataFault<Data>(#name, message.data) + objectFault<First>(#name, "first", #First, message.first) + \
               objectFault<Second>(#name, "second", #Second, message.second);
            CLIENT_NOTIFICATIONS(CHECK_NOTIFICATION)
#undef CHECK_NOTIFICATION
            default:
                return std::to_string(message.id) + " is not in the notification table";
        }
    }

    // Whether the class of the object, or one of its bases, is the one of this qualified name.
    static bool isOfClass(const engine::CCObject& object, const std::string& name) {
        return isOrDerivesFrom(typeid(object), name);
    }
    // The qualified name of a class as the table writes it ("engine::CCInteger").
    static std::string className(const std::type_info& type) {
        int status = 0;
        std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                         &std::free);
        return status == 0 && name ? std::string(name.get()) : std::string(type.name());
    }

private:
    template <class Data>
    static std::string dataFault(const char* name, const void* data) {
        if (std::is_void_v<Data> && data) return std::string(name) + " carries a data pointer; ";
        return {};
    }
    template <class Type>
    static std::string objectFault(const char* name, const char* which, const char* type, engine::CCObject* object) {
        if (!object) return {};
        if (std::is_void_v<Type>) return std::string(name) + " carries a " + which + " object; ";
        if (isOfClass(*object, type)) return {};
        return std::string(name) + "'s " + which + " object is not of the table's type; ";
    }

    static bool isOrDerivesFrom(const std::type_info& type, const std::string& name) {
        if (className(type) == name) return true;
        if (auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type))
            return isOrDerivesFrom(*single->__base_type, name);
        if (auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type)) {
            for (unsigned i = 0; i < several->__base_count; ++i)
                if (isOrDerivesFrom(*several->__base_info[i].__base_type, name)) return true;
        }
        return false;
    }

    std::vector<std::string> m_faults;
};

}  // namespace testsupport
