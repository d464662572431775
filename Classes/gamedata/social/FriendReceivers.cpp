#include "FriendReceivers.h"

#include <vector>

#include "BuddyDataManager.h"
#include "BuddyRoleInfo.h"
#include "DataManager.h"
#include "GameHandler.h"
#include "GameServices.h"
#include "ICommonUi.h"
#include "MessageDispatcher.h"
#include "NotificationIds.h"
#include "Payloads.h"
#include "QorvLanguage.h"
#include "MoneyTreeSenders.h"
#include "RoleSenders.h"
#include "SharedRecords.h"
#include "brel.pb.h"
#include "cocoa/CCInteger.h"

namespace {

const unsigned kMessageLeftText = 28006;
const unsigned kRequestSentText = 28007;
const unsigned kConfirmRefusedText = 35007;
const uint32_t kFlushSlots = 4;
const int kPage = 10;

void tip(unsigned textId) { GameServices::ui().showMessageTips(QorvLanguage::getInstance()->getText(textId)); }

engine::CCInteger* integer(uint32_t value) { return engine::CCInteger::create(int(value)); }

// The friends as they stand now.
void postFriends() {
    SharedRecords<const BuddyInfo> friends(BuddyDataManager::getInstance()->getFriendList());
    Payloads::post<kFriendsChanged>(nullptr, nullptr, false, &friends);
}

// The money trees of the player and every friend, the player's own first.
void requestMoneyTreeInfo() {
    std::vector<uint32_t> roles = {DataManager::getInstance()->getRoleInfo().id};
    for (const auto& buddy : BuddyDataManager::getInstance()->getFriendList()) roles.push_back(uint32_t(buddy->id));
    MoneyTreeSenders::sendGetMoneyTreeInfo(roles);
}

template <class Messages>
void replaceSearchResults(const Messages& friends) {
    BuddyDataManager* buddies = BuddyDataManager::getInstance();
    buddies->clearSearchResults();
    for (const auto& buddy : friends) buddies->addSearchResult(buddy);
}

// A role record handed to the page (an empty one when the reply carries none).
template <int Id, class Message>
void postRole(const char* body, int length) {
    Message message;
    if (!GameHandler::parse(body, length, message) || !GameHandler::succeeded(int(message.ret()))) return;
    Payloads::post<Id>(BuddyRoleInfo::create(message.role()));
}

}  // namespace

namespace GameHandler {

void recvGetFriendList(const char* body, int length) {
    brel::S2C_GetFriendList message;
    if (!parse(body, length, message)) return;
    BuddyDataManager* buddies = BuddyDataManager::getInstance();
    buddies->clearFriends();
    for (const auto& buddy : message.friend_()) buddies->addFriend(buddy);
    requestMoneyTreeInfo();
}

void recvRequestAddFriend(const char* body, int length) {
    GameServices::ui().hideLoadingPage();
    brel::S2C_RequestAddFriend message;
    if (!parse(body, length, message)) return;
    succeeded(int(message.ret()));  // the suggestion goes either way
    BuddyDataManager::getInstance()->removeSearchResult(int(message.id()));
    Payloads::post<kFriendRequestAnswered>();
    tip(kRequestSentText);
}

void recvRequestDeleteFriend(const char* body, int length) {
    brel::S2C_RequestDeleteFriend message;
    if (!parse(body, length, message)) return;
    succeeded(int(message.ret()));
    Payloads::post<kFriendDeleteRequested>(integer(message.ret()));
}

void recvConfirmAddFriend(const char* body, int length) {
    brel::S2C_ConfirmAddFriend message;
    if (!parse(body, length, message)) return;
    if (message.ret() != 0) tip(kConfirmRefusedText);
    Payloads::post<kFriendConfirmed>(integer(message.ret()));
}

void recvAddFriend(const char* body, int length) {
    brel::S2C_AddFriend message;
    if (!parse(body, length, message)) return;
    BuddyDataManager::getInstance()->addFriend(message.friend_());
    RoleSenders::sendFlush(kFlushSlots);
    postFriends();
}

void recvDeleteFriend(const char* body, int length) {
    brel::S2C_DeleteFriend message;
    if (!parse(body, length, message)) return;
    BuddyDataManager::getInstance()->removeFriend(int(message.id()));
    postFriends();
}

void recvSearchFriend(const char* body, int length) {
    brel::S2C_SearchFriend message;
    if (!parse(body, length, message) || !succeeded(int(message.ret()))) return;
    replaceSearchResults(message.friend_());
    Payloads::post<kFriendSearchAnswered>();
}

void recvGetSearchFriendList(const char* body, int length) {
    brel::S2C_GetSearchFriendList message;
    if (!parse(body, length, message) || !succeeded(int(message.ret()))) return;
    replaceSearchResults(message.friend_());
    // A full page moves on; a short one starts the suggestions over.
    const int end = int(message.end_index());
    if (message.friend__size() >= kPage)
        BuddyDataManager::getInstance()->setSearchRange(end, end + kPage);
    else
        BuddyDataManager::getInstance()->setSearchRange(0, kPage);
    Payloads::post<kFriendSuggestions>();
}

void recvGetFriendRole(const char* body, int length) {
    postRole<kFriendRoleArrived, brel::S2C_GetFriendRole>(body, length);
}

void recvLeaveMessage(const char* body, int length) {
    brel::S2C_LeaveMessage message;
    if (!parse(body, length, message)) return;
    if (!succeeded(int(message.ret()))) {
        Payloads::post<kMessageLeft>(integer(message.ret()));
        return;
    }
    Payloads::post<kMessageLeft>(integer(message.ret()), integer(message.id()));
    tip(kMessageLeftText);
}

void recvGetArenaRoleLineUp(const char* body, int length) {
    postRole<kArenaRoleLineUp, brel::S2C_GetArenaRoleLineUp>(body, length);
}

}  // namespace GameHandler

void registerFriendReceivers(MessageDispatcher& dispatcher) {
    using namespace GameHandler;
    dispatcher.registerReceivers({
        {brel::ID_S2C_GetFriendList, &recvGetFriendList},
        {brel::ID_S2C_RequestAddFriend, &recvRequestAddFriend},
        {brel::ID_S2C_RequestDeleteFriend, &recvRequestDeleteFriend},
        {brel::ID_S2C_ConfirmAddFriend, &recvConfirmAddFriend},
        {brel::ID_S2C_AddFriend, &recvAddFriend},
        {brel::ID_S2C_DeleteFriend, &recvDeleteFriend},
        {brel::ID_S2C_SearchFriend, &recvSearchFriend},
        {brel::ID_S2C_GetSearchFriendList, &recvGetSearchFriendList},
        {brel::ID_S2C_GetFriendRole, &recvGetFriendRole},
        {brel::ID_S2C_LeaveMessage, &recvLeaveMessage},
        {brel::ID_S2C_GetArenaRoleLineUp, &recvGetArenaRoleLineUp},
    });
}
