// Posts of the table's ids for the typed post's compile check: with no case defined, posts it must
// take; with one, a post it must refuse (tests/cmake/NotificationPostTest.cmake builds each). A
// wrong object where the table names a feature's type, which it only declares, is refused too.
#include "Notification.h"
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
