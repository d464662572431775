#include "LoginPage.h"

#include "CallbackTable.h"
#include "AccountPage.h"
#include "CCDirector.h"
#include "CreateAccountPage.h"
#include "GameConfig.h"
#include "GameServices.h"
#include "ICommonUi.h"
#include "LoadingPage.h"
#include "LocalSetting.h"
#include "LoginHandler.h"
#include "LoginLanguage.h"
#include "PlatformHandlerVantro.h"
#include "ServerCfgData.h"
#include "ServerListPage.h"
#include "QorvLanguage.h"
#include "actions/CCActionInterval.h"
#include "actions/CCCallFunc.h"
#include "actions/CCDelayTime.h"
#include "actions/CCSequence.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCString.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenu.h"
#include "menu_nodes/CCMenuItem.h"
#include "menu_nodes/CCMenuItemImage.h"
#include "tools/CCSceneBase.h"

using namespace engine;

namespace {

// The class named in the log line of a mistyped member.
const char kOwner[] = "LoginPage";

const char* const kLayout = "ui_ccb/preloginpage.ccbi";
const ccColor3B kRowTextColor = {74, 25, 6};
const unsigned kNoAccountText = 910202;
const unsigned kAccountLostText = 910204;
const unsigned kLoginRefusedText = 910203;
const int kCheckingNetworkText = 99918;
const int kLoadingSeconds = 15;
const float kMenuPause = 3.0f;
// The room the account's name keeps from its row's right edge.
const float kRowMargin = 16.0f;
const int kLoginRefused = 1;

const LoginServices& services() { return LoginHandler::getInstance()->getServices(); }

template <typename Result>
Result ask(const std::function<Result()>& f) {
    return f ? f() : Result();
}

void showTip(const std::string& text) { GameServices::ui().showMessageTips(text); }

void hideLoadingPage() {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
}

void showLoadingPage() {
    if (LoadingPage* loading = LoadingPage::getInstance())
        loading->showWithMode(LoadingPage::kModeUntilOutcome, kLoadingSeconds);
}

void showWaitingHud() {
    if (services().showWaitingHud) services().showWaitingHud(kCheckingNetworkText);
}

void hideWaitingHud() {
    if (services().hideWaitingHud) services().hideWaitingHud();
}

// The platform's login view with the chosen server; 0 when it opened.
int showPlatformLogin(const char* key) {
    if (!services().showPlatformLogin) return -1;
    return services().showPlatformLogin(key, std::to_string(GameConfig::getInstance()->getDefaultServerIdValue()));
}

// Pops the account creation scene when it is the one shown, never the login page's own scene.
void leaveAccountCreation() {
    CCSceneBase* scene = dynamic_cast<CCSceneBase*>(CCDirector::sharedDirector()->getRunningScene());
    if (scene && scene->getSceneName() && std::string(scene->getSceneName()) == CreateAccountPage::kSceneName)
        CCDirector::sharedDirector()->popScene();
}

}  // namespace

LoginPage::LoginPage()
    : BasePage(kOwner, kLayout,
               {{"m_pLabelAccount", &m_pLabelAccount},
                {"m_pLabelServer", &m_pLabelServer},
                {"m_pVersion", &m_pVersion},
                {"m_pEnterGameBtn", &m_pEnterGameBtn},
                {"m_pSpriteBG1", &m_pSpriteBG1},
                {"m_pSpriteBG2", &m_pSpriteBG2},
                {"m_pLabelDesc1", &m_pLabelDesc1},
                {"m_pLabelDesc2", &m_pLabelDesc2}},
               CallbackTable<LoginPage>({{"onClickAccountBtn", &LoginPage::onClickAccountBtn},
                                         {"onClickServerBtn", &LoginPage::onClickServerBtn},
                                         {"onClickLoginBtn", &LoginPage::onClickLoginBtn}})) {
    LoginHandler::getInstance()->setLoginDelegate(this);
    PlatformHandlerVantro::getInstance()->addCallback(this);
}

LoginPage::~LoginPage() {
    LoginHandler::getInstance()->setLoginDelegate(nullptr);
    PlatformHandlerVantro::getInstance()->removeCallback(this);
}

bool LoginPage::sdkEnabled() const { return ask(services().isSdkEnabled); }

bool LoginPage::onLoaded() {
    if (!dynamic_cast<CCMenu*>(getRootNode()->getChildByTag(kMenuTag))) {
        CCLogError("LoginPage: %s lacks its menu", kLayout);
        return false;
    }
    if (sdkEnabled()) {
        setAccountName(ask(services().isPlatformLoggedIn) ? ask(services().platformLoginState) : std::string());
    } else {
        const std::string saved = PlatformHandlerVantro::getSavedEmail();
        if (!saved.empty()) setAccountName(saved);
    }
    GameConfig* config = GameConfig::getInstance();
    const int last = LocalSetting::getInteger(LocalSetting::kLastServerId);
    if (last > 0 && !config->setDefaultServerId(last)) config->setDefaultServerId(0);
    showServer(config->getDefaultServerIdValue());
    m_pVersion->setString(("v " + ask(services().bundleVersion)).c_str());
    for (CCLabelTTF* label : {m_pLabelDesc1, m_pLabelDesc2, m_pLabelServer, m_pLabelAccount})
        label->setColor(kRowTextColor);
    return true;
}

// A long address is drawn smaller so that it ends inside its row.
void LoginPage::setAccountName(const std::string& name) {
    m_strAccountName = name;
    m_pLabelAccount->setString(name.c_str());
    const float room = m_pSpriteBG1->boundingBox().getMaxX() - kRowMargin - m_pLabelAccount->getPositionX();
    const float width = m_pLabelAccount->getContentSize().width;
    m_pLabelAccount->setScale(width > room && room > 0 ? room / width : 1.0f);
}

void LoginPage::showServer(int serverId) {
    GameConfig* config = GameConfig::getInstance();
    if (!config->setDefaultServerId(serverId)) return;
    const ServerCfgData* server = config->getServerCfgData(config->getDefaultServerIdValue());
    if (!server) return;
    m_pLabelServer->setString(server->name.c_str());
    LoginHandler::getInstance()->setLoginUrl(server->login_url);
    if (sdkEnabled() && services().setPlatformServerInfo) services().setPlatformServerInfo(server->id, server->name);
}

void LoginPage::setMenuEnabled(bool enabled) {
    if (CCLayer* menu = dynamic_cast<CCLayer*>(getRootNode()->getChildByTag(kMenuTag))) menu->setTouchEnabled(enabled);
}

bool LoginPage::isMenuEnabled() const {
    CCLayer* menu = dynamic_cast<CCLayer*>(getRootNode()->getChildByTag(kMenuTag));
    return menu && menu->isTouchEnabled();
}

void LoginPage::enableMenu() { setMenuEnabled(true); }

void LoginPage::disableMenuForAWhile() {
    setMenuEnabled(false);
    runAction(CCSequence::createWithTwoActions(CCDelayTime::create(kMenuPause),
                                               CCCallFunc::create(this, callfunc_selector(LoginPage::enableMenu))));
}

void LoginPage::refreshAccount() {
    if (sdkEnabled()) {
        setAccountName(ask(services().platformLoginState));
        PlatformHandlerVantro::saveAccount(ask(services().platformUuid), ask(services().platformLoginState),
                                           ask(services().platformPassword));
    } else {
        setAccountName(PlatformHandlerVantro::getSavedEmail());
    }
}

void LoginPage::refreshServerListPage() {
    if (ServerListPage* page = dynamic_cast<ServerListPage*>(getChildByTag(kServerListTag))) page->refresh();
}

void LoginPage::onClickAccountBtn(CCObject*) {
    if (sdkEnabled()) {
        if (ask(services().isPlatformLoggedIn) && services().platformLogout) services().platformLogout();
        if (showPlatformLogin("server_id") == 0) {
            m_bAwaitingAccountLogin = false;
            disableMenuForAWhile();
        }
        return;
    }
    m_bAwaitingAccountLogin = false;
    AccountPage* page = AccountPage::create();
    if (!page) return;
    setMenuEnabled(false);
    addChild(page, kChildZOrder, kAccountPageTag);
}

void LoginPage::onClickServerBtn(CCObject*) {
    GameConfig::getInstance()->requestServerList();
    ServerListPage* page = ServerListPage::create();
    if (!page) return;
    setMenuEnabled(false);
    addChild(page, kChildZOrder, kServerListTag);
}

void LoginPage::onClickLoginBtn(CCObject*) {
    showWaitingHud();
    LoginHandler* handler = LoginHandler::getInstance();
    const bool online = handler->isNetworkAvailable();
    hideWaitingHud();
    if (!online) return handler->showNetworkUnavailableAlert();
    prepareEnter();
}

void LoginPage::prepareEnter() {
    GameConfig* config = GameConfig::getInstance();
    const int serverId = config->getDefaultServerIdValue();
    if (!config->needsAddressLookup(serverId)) return enter();
    showWaitingHud();
    config->resolveServerAddress(serverId, this, callfuncO_selector(LoginPage::onServerResolved));
}

void LoginPage::onServerResolved(CCObject* result) {
    hideWaitingHud();
    CCDictionary* answer = dynamic_cast<CCDictionary*>(result);
    CCInteger* code = answer ? dynamic_cast<CCInteger*>(answer->objectForKey("code")) : nullptr;
    if (code && code->getValue() == 0) return enter();
    CCString* message = answer ? dynamic_cast<CCString*>(answer->objectForKey("err_msg")) : nullptr;
    if (services().showAlert)
        services().showAlert(QorvLanguage::getInstance()->getText(920604).c_str(), message ? message->getCString() : "",
                             QorvLanguage::getInstance()->getText(10018).c_str(), this,
                             callfunc_selector(LoginPage::prepareEnter));
}

void LoginPage::enter() {
    LoginHandler* handler = LoginHandler::getInstance();
    if (sdkEnabled()) {
        if (!ask(services().isPlatformLoggedIn)) {
            m_bAwaitingAccountLogin = true;
            if (showPlatformLogin("serverId") == 0) disableMenuForAWhile();
            return;
        }
        if (handler->isTokenReceived())
            handler->connectGameServer();
        else
            handler->requestLoginToken(ask(services().platformUuid), ask(services().platformPassword),
                                       ask(services().platformId), true);
    } else {
        m_bAwaitingAccountLogin = true;
        const std::string uuid = PlatformHandlerVantro::getSavedUuid();
        const std::string email = PlatformHandlerVantro::getSavedEmail();
        const std::string password = PlatformHandlerVantro::getSavedPassword();
        if (uuid.empty() || email.empty() || password.empty())
            return showTip(login::LoginLanguage::getInstance()->getText(
                PlatformHandlerVantro::isAccountLost() ? kAccountLostText : kNoAccountText));
        PlatformHandlerVantro::getInstance()->login(uuid, email, password);
    }
    showLoadingPage();
}

void LoginPage::onRegisterSuccess(const std::string&, const std::string& email, const std::string&) {
    hideLoadingPage();
    leaveAccountCreation();
    removeChildByTag(kAccountPageTag, true);
    setMenuEnabled(true);
    setAccountName(email);
}

void LoginPage::onLoginSuccess() {
    setMenuEnabled(true);
    LoginHandler* handler = LoginHandler::getInstance();
    if (sdkEnabled()) {
        setAccountName(ask(services().platformLoginState));
        PlatformHandlerVantro::saveAccount(ask(services().platformUuid), ask(services().platformLoginState),
                                           ask(services().platformPassword));
        handler->requestLoginToken(ask(services().platformUuid), ask(services().platformPassword),
                                   handler->getPlatformId(), false);
        return;
    }
    removeChildByTag(kAccountPageTag, true);
    setMenuEnabled(true);
    setAccountName(PlatformHandlerVantro::getSavedEmail());
    if (!m_bAwaitingAccountLogin) return;
    PlatformHandlerVantro* accounts = PlatformHandlerVantro::getInstance();
    handler->requestLoginToken(accounts->getUuid(), accounts->getToken(), handler->getPlatformId(), true);
}

void LoginPage::onRegisterFailed(int, const std::string& desc) {
    hideLoadingPage();
    showTip(desc);
}

void LoginPage::onLoginFailed(int, const std::string& desc) {
    hideLoadingPage();
    showTip(desc);
}

void LoginPage::onServerConnected() { LoginHandler::getInstance()->sendLogin(); }

void LoginPage::onLoginFailed(int ret) {
    if (ret == kLoginRefused)
        showTip(login::LoginLanguage::getInstance()->getText(kLoginRefusedText));
    else
        GameServices::ui().showErrorTips(ret);
}

// The page is made before it is shown: it logs in again once it stands on the running scene.
void LoginPage::onSessionEnded() { m_bEnterOnShow = true; }

void LoginPage::onEnter() {
    BasePage::onEnter();
    if (!m_bEnterOnShow) return;
    m_bEnterOnShow = false;
    enter();
}

void LoginPage::onLoginSucceeded() {
    if (services().scheduleActivityReminders) services().scheduleActivityReminders();
}

void LoginPage::onRoleList(const std::vector<int>& roleIds) {
    if (!roleIds.empty()) LoginHandler::getInstance()->selectRole(roleIds.front());
}
