#pragma once

#include <cstddef>
#include <type_traits>

#include "NotificationIds.h"
#include "NotificationManager.h"

namespace engine {
class CCArray;
class CCBool;
class CCDictionary;
class CCFloat;
class CCInteger;
class CCString;
}  // namespace engine
namespace GameHandler {
class Instance;
}
class ArenaAwardInfo;
class ArenaInfo;
class BuddyInfo;
class BuddyRoleInfo;
class GuardGodnessBattleInfo;
class HappyTableManager;
class HeldItems;
class LootDataManager;
class MailInfo;
class MapData;
class RoleInfo;
class SDKProtocolParam;
class SeptTechnologyDataManager;
class TaskAwardData;
template <class Record>
class SharedRecords;
class VipStatus;
class WorldBossBattleInfo;
// Of the features that post and read them: the card draw's offer, strengthen's old card.
class DrawCardInfo;
class OldCardInfo;

// A post of one of the table's ids with the payload the table gives it: data, first and second
// object of another type do not compile. A column of void takes nothing (or null), a column of
// engine::CCObject any object, any other column an object of its type; each may be left null.
// An id outside the table has no typed post: the hub's own untyped post is for the hub itself.
//   Notification::post<kOpenCopyPage>(nullptr, CCInteger::create(chapter));
class Notification {
public:
    // The payload types of an id: its row of the table.
    template <int Id>
    struct Payload;

    // Delivered at once.
    template <int Id, class Data = std::nullptr_t, class First = std::nullptr_t, class Second = std::nullptr_t>
    static void post(Data data = nullptr, First first = nullptr, Second second = nullptr) {
        send<Id>(data, first, second, 0);
    }
    // Delivered at the hub's next update.
    template <int Id, class Data = std::nullptr_t, class First = std::nullptr_t, class Second = std::nullptr_t>
    static void postLater(Data data = nullptr, First first = nullptr, Second second = nullptr) {
        send<Id>(data, first, second, 1);
    }
    // An id chosen at run time, delivered at once without payload: every row may go empty.
    static void postEmpty(int id) { NotificationManager::getInstance()->postNotification(id); }

    // Refuses to compile a payload the table does not give the id: for a part that keeps the
    // payload to post it later.
    template <int Id, class Data, class First, class Second>
    static constexpr void check() {
        using Row = Payload<Id>;
        static_assert(fits<typename Row::Data, Data>(), "the data is not of the type the notification table gives");
        static_assert(fits<typename Row::First, First>(),
                      "the first object is not of the type the notification table gives");
        static_assert(fits<typename Row::Second, Second>(),
                      "the second object is not of the type the notification table gives");
    }

private:
    // Null fits every column; a pointer fits one that names its type or a base of it.
    template <class Column, class Given>
    static constexpr bool fits() {
        if constexpr (std::is_null_pointer_v<Given>)
            return true;
        else if constexpr (std::is_void_v<Column> || !std::is_pointer_v<Given>)
            return false;
        else
            return std::is_convertible_v<Given, Column*>;
    }

    template <int Id, class Data, class First, class Second>
    static void send(Data data, First first, Second second, int deferred) {
        check<Id, Data, First, Second>();
        NotificationManager::getInstance()->postNotification(Id, data, first, second, deferred);
    }
};

#define CLIENT_NOTIFICATION_PAYLOAD(name, id, DataType, FirstType, SecondType) \
    template <>                                                                \
    struct Notification::Payload<id> {                                         \
        using Data = DataType;                                                 \
        using First = FirstType;                                               \
        using Second = SecondType;                                             \
    };
CLIENT_NOTIFICATIONS(CLIENT_NOTIFICATION_PAYLOAD)
#undef CLIENT_NOTIFICATION_PAYLOAD
