#include "PlunderReceivers.h"

#include "GameHandler.h"
#include "GameServices.h"
#include "IBattleStarter.h"
#include "ICommonUi.h"
#include "MessageDispatcher.h"
#include "NotificationIds.h"
#include "Payloads.h"
#include "PlunderData.h"
#include "QorvLanguage.h"
#include "brel.pb.h"
#include "cocoa/CCInteger.h"

namespace {

const unsigned kNobodyFoundText = 23011;

}  // namespace

namespace GameHandler {

// The loading page goes whatever the outcome, and the page is applied whatever the result says.
void onGetChallengeRole(const char* body, int length) {
    GameServices::ui().hideLoadingPage();
    brel::S2C_GetChallengeRole message;
    if (!parse(body, length, message)) return;
    PlunderData::getInstance()->updateChallengeList(message);
}

void recvChallenge(const char* body, int length) {
    brel::S2C_Challenge message;
    if (!parse(body, length, message) || !succeeded(int(message.ret()))) return;
    if (IBattleStarter* battles = GameServices::battles()) battles->playChallenge(message);
    Payloads::post<kChallengeFought>(engine::CCInteger::create(int(message.ret())));
}

// A found player leaves the loading page for the page that shows him.
void recvSearchChallengeRole(const char* body, int length) {
    brel::S2C_SearchChallengeRole message;
    if (!parse(body, length, message)) return;
    if (message.ret() != 0) {
        GameServices::ui().hideLoadingPage();
        GameServices::ui().showMessageTips(QorvLanguage::getInstance()->getText(kNobodyFoundText));
        return;
    }
    PlunderData::getInstance()->setSearchResult(message);
}

// The page is applied whatever the result says.
void recvGetEnemyRole(const char* body, int length) {
    brel::S2C_GetEnemyRole message;
    if (!parse(body, length, message)) return;
    PlunderData::getInstance()->updateEnemyList(message);
}

}  // namespace GameHandler

void registerPlunderReceivers(MessageDispatcher& dispatcher) {
    dispatcher.registerReceivers({
        {brel::ID_S2C_GetChallengeRole, &GameHandler::onGetChallengeRole},
        {brel::ID_S2C_Challenge, &GameHandler::recvChallenge},
        {brel::ID_S2C_SearchChallengeRole, &GameHandler::recvSearchChallengeRole},
        {brel::ID_S2C_GetEnemyRole, &GameHandler::recvGetEnemyRole},
    });
}
