#pragma once

#include <functional>
#include <initializer_list>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "Notification.h"
#include "NotificationMsg.h"

// An observer's handlers, one for each id it hears, each called with the payload the notification
// table gives the id: no switch on the id, no cast in the observer. A handler is an operation of
// the observer or a lambda taking the observer first; its parameters are the row's columns that
// are not void, the first object, the second object and the data in that order, or the first of
// them it needs (none at all for a handler that only hears the id). A parameter of another type
// than its column, or one more than the row has, does not compile. An object of another type
// than its column (an untyped post) reaches the handler as null.
// An observer binds its table to the hub with a NotificationSubscription (NotificationSubscription.h):
//   NotificationHandlers<MyPage> MyPage::notifications() {
//       return {on<kRoleChanged>(&MyPage::onRoleChanged), on<kInSept>(&MyPage::refresh)};
//   }
template <class Owner>
class NotificationHandler {
public:
    using Call = std::function<void(Owner&, const NotificationMsg&)>;

    NotificationHandler(int id, Call call) : m_id(id), m_call(std::move(call)) {}
    // A handler of a base of the observer.
    template <class Base, class = std::enable_if_t<std::is_base_of_v<Base, Owner> && !std::is_same_v<Base, Owner>>>
    NotificationHandler(const NotificationHandler<Base>& handler)
        : m_id(handler.id()),
          m_call([call = handler.call()](Owner& owner, const NotificationMsg& message) { call(owner, message); }) {}

    int id() const { return m_id; }
    const Call& call() const { return m_call; }

private:
    int m_id;
    Call m_call;
};

template <class Owner>
class NotificationHandlers {
public:
    NotificationHandlers(std::initializer_list<NotificationHandler<Owner>> handlers) : m_handlers(handlers) {}
    // A table whose rows the observer picks as it is made.
    explicit NotificationHandlers(std::vector<NotificationHandler<Owner>> handlers) : m_handlers(std::move(handlers)) {}

    // Calls the handler of the message's id; false when none hears it.
    bool deliver(Owner& owner, const NotificationMsg& message) const {
        for (const NotificationHandler<Owner>& handler : m_handlers) {
            if (handler.id() != message.id) continue;
            handler.call()(owner, message);
            return true;
        }
        return false;
    }
    // The ids the handlers hear, in their order.
    std::vector<int> ids() const {
        std::vector<int> ids;
        for (const NotificationHandler<Owner>& handler : m_handlers) ids.push_back(handler.id());
        return ids;
    }

private:
    std::vector<NotificationHandler<Owner>> m_handlers;
};

namespace notification_handlers {

// The row's columns a handler may take, in the order it takes them.
template <int Id>
struct Columns {
    using Row = Notification::Payload<Id>;
    template <class Column>
    using Kept = std::conditional_t<std::is_void_v<Column>, std::tuple<>, std::tuple<Column>>;
    using Types =
        decltype(std::tuple_cat(std::declval<Kept<typename Row::First>>(), std::declval<Kept<typename Row::Second>>(),
                                std::declval<Kept<typename Row::Data>>()));
};

// An object of its column's type, or null.
template <class Column>
Column* objectOf(engine::CCObject* object) {
    if constexpr (std::is_same_v<Column, engine::CCObject>)
        return object;
    else
        return dynamic_cast<Column*>(object);
}

// The column of the row's kept columns at this place, read from the message.
template <int Id, std::size_t Place>
auto columnOf(const NotificationMsg& message) {
    using Row = Notification::Payload<Id>;
    using Column = std::tuple_element_t<Place, typename Columns<Id>::Types>;
    constexpr std::size_t firstPlace = 0;
    constexpr std::size_t secondPlace = std::is_void_v<typename Row::First> ? 0 : 1;
    constexpr bool hasSecond = !std::is_void_v<typename Row::Second>;
    if constexpr (!std::is_void_v<typename Row::First> && Place == firstPlace)
        return objectOf<Column>(message.first);
    else if constexpr (hasSecond && Place == secondPlace)
        return objectOf<Column>(message.second);
    else
        return static_cast<Column*>(message.data);
}

template <class Signature>
struct Parameters;
template <class Result, class Class, class Observer, class... Arguments>
struct Parameters<Result (Class::*)(Observer&, Arguments...) const> {
    using Owner = Observer;
    using Types = std::tuple<Arguments...>;
};
template <class Result, class Class, class... Arguments>
struct Parameters<Result (Class::*)(Arguments...)> {
    using Owner = Class;
    using Types = std::tuple<Arguments...>;
};
template <class Result, class Class, class... Arguments>
struct Parameters<Result (Class::*)(Arguments...) const> {
    using Owner = Class;
    using Types = std::tuple<Arguments...>;
};
// An operation of the observer as it is, a lambda by its call operator.
template <class Handler, bool = std::is_member_function_pointer_v<Handler>>
struct HandlerParameters : Parameters<Handler> {};
template <class Handler>
struct HandlerParameters<Handler, false> : Parameters<decltype(&Handler::operator())> {};

template <int Id, class Handler, class Taken, std::size_t... Places>
NotificationHandler<typename HandlerParameters<Handler>::Owner> make(Handler handler, std::index_sequence<Places...>) {
    using Owner = typename HandlerParameters<Handler>::Owner;
    using Kept = typename Columns<Id>::Types;
    static_assert(sizeof...(Places) <= std::tuple_size_v<Kept>,
                  "the handler takes more than the notification table gives the id");
    static_assert(
        (std::is_convertible_v<std::tuple_element_t<Places, Kept>*, std::tuple_element_t<Places, Taken>> && ...),
        "a parameter of the handler is not of the type the notification table gives");
    return NotificationHandler<Owner>(Id, [handler](Owner& owner, const NotificationMsg& message) {
        std::invoke(handler, owner, columnOf<Id, Places>(message)...);
    });
}

}  // namespace notification_handlers

// The handler of an id chosen at run time, taking the message's two objects untyped whatever the
// row types them: for an observer that only hands them on (the navigation gives them to the page
// it opens).
template <class Owner>
NotificationHandler<Owner> onObjects(
    int id, std::function<void(Owner&, engine::CCObject* first, engine::CCObject* second)> call) {
    return NotificationHandler<Owner>(id, [call = std::move(call)](Owner& owner, const NotificationMsg& message) {
        call(owner, message.first, message.second);
    });
}

// The handler of an id chosen at run time that takes nothing of the message (a table of several
// ids that each mean "this changed").
template <class Owner>
NotificationHandler<Owner> onId(int id, std::function<void(Owner&)> call) {
    return NotificationHandler<Owner>(id,
                                      [call = std::move(call)](Owner& owner, const NotificationMsg&) { call(owner); });
}

// The handler of one id, for a NotificationHandlers table.
template <int Id, class Handler>
auto on(Handler handler) {
    using Taken = typename notification_handlers::HandlerParameters<Handler>::Types;
    return notification_handlers::make<Id, Handler, Taken>(handler,
                                                           std::make_index_sequence<std::tuple_size_v<Taken>>());
}
