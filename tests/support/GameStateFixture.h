#pragma once

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "CCDirector.h"
#include "CCScheduler.h"
#include "DataManager.h"
#include "GameServices.h"
#include "ICommonUi.h"
#include "MessageDispatcher.h"
#include "NotificationManager.h"
#include "NotificationMsg.h"
#include "ObserverProtocol.h"
#include "SenderWrapper.h"
#include "SlotInfoList.h"
#include "base/net/IGameConnection.h"
#include "base/net/xtea.h"
#include "devserver/GameServer.h"
#include "cocoa/CCObject.h"

#include <google/protobuf/message.h>

namespace gamestate_test {

const char kFrameKey[] = "{5C1E7A20-3B9D-4E68-8F02-A4D6C9B1E357}";
const uint32_t kServerId = 1;

// One request the client sent: its command id and its plain body.
struct Request {
    uint32_t command;
    std::string body;
};

// Takes the dispatcher's frames and deciphers them, in the order sent.
struct RecordingConnection : IGameConnection, IGameServerDirectory {
    std::vector<Request> requests;
    int init(IMessageProtocolDelegate*, bool) override { return 1; }
    int startSocketThread() override { return 1; }
    int connect(uint32_t, const char*, uint16_t) override { return 1; }
    int reconnect(uint32_t, uint32_t) override { return 1; }
    bool isConnected(uint32_t) override { return true; }
    int send(uint32_t, const char* frame, uint32_t length) override {
        uint32_t words[2];
        std::memcpy(words, frame, 8);
        Request request{ntohl(words[1]), std::string()};
        if (length > 16) {
            std::vector<char> plain(xteaDecryptCapacity(length - 16));
            int n = xteaDecrypt(frame + 16, length - 16, plain.data(), uint32_t(plain.size()), kFrameKey);
            if (n > 0) request.body.assign(plain.data(), size_t(n));
        }
        requests.push_back(request);
        return 1;
    }
    uint32_t getDefaultServerId() override { return kServerId; }
    int getServerHostPort(uint32_t, std::string& host, uint16_t& port) override {
        host = "127.0.0.1";
        port = 1;
        return 1;
    }
    std::vector<uint32_t> commands() const {
        std::vector<uint32_t> ids;
        for (const Request& request : requests) ids.push_back(request.command);
        return ids;
    }
};

// One delivered notification, its objects kept alive for the test.
struct Posted {
    int id;
    void* data;
    engine::CCObject* first;
    engine::CCObject* second;
};

struct RecordingObserver : ObserverProtocol {
    std::vector<Posted> posted;
    // Looks at each message while it is delivered, for a payload that lives only as long.
    std::function<void(const NotificationMsg&)> inspect;
    void onNotification(NotificationMsg* message) override {
        if (inspect) inspect(*message);
        if (message->first) message->first->retain();
        if (message->second) message->second->retain();
        posted.push_back({message->id, message->data, message->first, message->second});
    }
    std::vector<int> ids() const {
        std::vector<int> out;
        for (const Posted& p : posted) out.push_back(p.id);
        return out;
    }
    void clear() {
        for (const Posted& p : posted) {
            if (p.first) p.first->release();
            if (p.second) p.second->release();
        }
        posted.clear();
    }
    ~RecordingObserver() { clear(); }
};

struct RecordingUi : ICommonUi {
    std::vector<int> errors;
    std::vector<std::string> tips;
    std::vector<std::string> confirmations;
    int loadingPageHidden = 0;
    int levelUpPending = 0;
    std::vector<int> awardScene;
    std::vector<int> purchases;
    void showErrorTips(int ret) override { errors.push_back(ret); }
    void showMessageTips(const std::string& text) override { tips.push_back(text); }
    void showConfirmDialog(const std::string& text) override { confirmations.push_back(text); }
    void hideLoadingPage() override { ++loadingPageHidden; }
    void setLevelUpPending(bool pending) override { levelUpPending += pending ? 1 : 0; }
    void showAwardScene(int cardType, int cardId, int itemId) override { awardScene = {cardType, cardId, itemId}; }
    void showPurchaseDialog(int shortageType) override { purchases.push_back(shortageType); }
};

// The dispatcher with a feature's receivers, a recording connection, observer and error display.
class GameStateTest : public ::testing::Test {
protected:
    // Puts the receivers under test into the dispatcher's table.
    virtual void registerReceivers(MessageDispatcher& dispatcher) = 0;

    void SetUp() override {
        // The stores live through the whole program: a timer an earlier test's store left on the
        // scheduler does not tick into this one. The director's own update stays.
        engine::CCScheduler* scheduler = engine::CCDirector::sharedDirector()->getScheduler();
        scheduler->unscheduleAllWithMinPriority(engine::kCCPrioritySystem + 1);
        MessageDispatcher* dispatcher = MessageDispatcher::getInstance();
        dispatcher->setConnection(&connection);
        dispatcher->setServerDirectory(&connection);
        dispatcher->setFrameKey(kFrameKey);
        ASSERT_TRUE(dispatcher->connectToDefaultServer());
        registerReceivers(*dispatcher);
        GameServices::setUi(&ui);
        // What an earlier test or client left to be delivered goes first: the observer counts from
        // the next delivery.
        NotificationManager::getInstance()->update(0);
        NotificationManager::getInstance()->addObserver(&observer);
        NotificationManager::getInstance()->update(0);
        SenderWrapper::getInstance()->header[2] = 0;
    }

    void TearDown() override {
        NotificationManager::getInstance()->update(0);
        NotificationManager::getInstance()->removeObserver(&observer);
        NotificationManager::getInstance()->update(0);
        GameServices::setUi(nullptr);
        DataManager::destroyInstance();
        SlotInfoList::clear();
        MessageDispatcher::getInstance()->setConnection(nullptr);
    }

    // A connection of its own for each case of a table: what a receiver asked on the last one is
    // not awaited any more, so it may be asked again.
    void newConnection() { ASSERT_TRUE(MessageDispatcher::getInstance()->connectToDefaultServer()); }

    // A server frame with this body, enciphered and handed to the dispatcher.
    void deliverBody(uint32_t command, const std::string& body) {
        const std::string frame = devserver::GameServer::encode({command, 0, 1, body, 0}, kFrameKey);
        MessageDispatcher::getInstance()->onMessage(kServerId, frame.data(), int(frame.size()));
    }
    void deliver(uint32_t command, const google::protobuf::Message& message) {
        deliverBody(command, message.SerializePartialAsString());
    }
    // Delivers the deferred notifications.
    void nextFrame() { NotificationManager::getInstance()->update(0); }

    RecordingConnection connection;
    RecordingObserver observer;
    RecordingUi ui;
};

}  // namespace gamestate_test
