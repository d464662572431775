// Posts of the table's ids for the typed post's compile check: with no case defined, posts it must
// take; with one, a post it must refuse (tests/cmake/NotificationPostTest.cmake builds each). A
// wrong object where the table names a feature's type, which it only declares, is refused too.
// The handlers of an observer are held to the table as the posts are.
#include "Notification.h"
#include "NotificationHandlers.h"
#include "NotificationIds.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCString.h"

void postEachKind() {
#if defined(WRONG_FIRST)
    Notification::post<kOpenCopyPage>(nullptr, engine::CCString::create("1"));
#elif defined(WRONG_SECOND)
    Notification::post<kOpenStrengthenPage>(nullptr, engine::CCInteger::create(0), engine::CCString::create("1"));
#elif defined(OBJECT_FOR_NOTHING)
    Notification::postLater<kOpenLootPage>(nullptr, engine::CCInteger::create(1));
#elif defined(WRONG_DATA)
    Notification::post<kSlotsListed>(engine::CCInteger::create(1));
#elif defined(NOT_A_POINTER)
    Notification::post<kOpenCopyPage>(nullptr, 1);
#elif defined(WRONG_FEATURE_OBJECT)
    Notification::post<kOpenStrengthenAnimation>(nullptr, engine::CCDictionary::create(),
                                                 engine::CCString::create("1"));
#elif defined(UNLISTED_ID)
    Notification::post<1>();
#else
    Notification::post<kOpenCopyPage>(nullptr, engine::CCInteger::create(1));
    Notification::post<kOpenStrengthenPage>(engine::CCDictionary::create(), engine::CCInteger::create(0),
                                            engine::CCInteger::create(1));
    Notification::postLater<kOpenLootPage>();
    Notification::post<kSlotsListed>(static_cast<GameHandler::Instance*>(nullptr));
#endif
}

struct Hearer {
    void copyOpened(engine::CCInteger*) {}
    void copyOpenedAsText(engine::CCString*) {}
    void copyOpenedTwice(engine::CCInteger*, engine::CCInteger*) {}
};

bool hearEachKind(Hearer& hearer, const NotificationMsg& message) {
#if defined(HANDLER_WRONG_TYPE)
    static const NotificationHandlers<Hearer> handlers{on<kOpenCopyPage>(&Hearer::copyOpenedAsText)};
#elif defined(HANDLER_TOO_MANY)
    static const NotificationHandlers<Hearer> handlers{on<kOpenCopyPage>(&Hearer::copyOpenedTwice)};
#else
    static const NotificationHandlers<Hearer> handlers{on<kOpenCopyPage>(&Hearer::copyOpened)};
#endif
    return handlers.deliver(hearer, message);
}
