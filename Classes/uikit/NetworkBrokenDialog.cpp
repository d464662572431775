#include "NetworkBrokenDialog.h"

#include "CCDirector.h"
#include "GameServices.h"
#include "ICommonUi.h"
#include "LoadingPage.h"
#include "MessageDispatcher.h"
#include "NetworkAlert.h"
#include "QorvLanguage.h"
#include "platform/CCLog.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"

using namespace engine;

namespace {

const unsigned kMessage1Text = 49007;
const unsigned kMessageText = 49010;

// Not retained: the dialog's destructor clears it, so a dialog that goes with its scene is never
// removed twice.
NetworkBrokenDialog* g_current = nullptr;

// The shared loading page covers the reconnect until the refresh after the new login or its time-out.
const int kReconnectWaitSeconds = 15;

void showReconnectWaitPage() {
    if (LoadingPage* page = LoadingPage::getInstance())
        page->showWithMode(LoadingPage::kModeRefresh, kReconnectWaitSeconds);
}

}  // namespace

NetworkBrokenDialog::NetworkBrokenDialog()
    : LayoutOwner("NetworkBrokenDialog",
                  {{"m_pMessage1", &m_pMessage1}, {"m_pMessage", &m_pMessage}, {"m_pLeftBtn", &m_pLeftBtn}}) {}

NetworkBrokenDialog* NetworkBrokenDialog::current() { return g_current; }

NetworkBrokenDialog::~NetworkBrokenDialog() {
    if (g_current == this) g_current = nullptr;
}

NetworkBrokenDialog* NetworkBrokenDialog::show(uint32_t connectionId) {
    if (g_current && g_current->getParent()) {
        g_current->close();
        g_current = nullptr;
    }
    NetworkBrokenDialog* dialog = createWithCCBI(layoutFile());
    if (!dialog) {
        CCLogError("NetworkBrokenDialog: the layout %s cannot be loaded", layoutFile());
        return nullptr;
    }
    if (!dialog->CCDialog::show()) return nullptr;
    dialog->getParent()->reorderChild(dialog, kZOrder);
    g_current = dialog;

    dialog->m_pLeftBtn->setTarget(dialog, menu_selector(NetworkBrokenDialog::onRetryClicked));
    dialog->m_nConnectionId = connectionId;
    dialog->setTouchPriority(kTouchPriority);
    QorvLanguage* language = QorvLanguage::getInstance();
    dialog->m_pMessage1->setString(language->getText(kMessage1Text).c_str());
    dialog->m_pMessage->setString(language->getText(kMessageText).c_str());

    if (CCFiniteTimeAction* opening = dialog->genOpenDialogAction()) dialog->getRootNode()->runAction(opening);
    GameServices::ui().hideLoadingPage();
    return dialog;
}

void NetworkBrokenDialog::onRetryClicked(CCObject*) {
    if (!isNetworkAvailable()) {
        showNetworkUnavailableAlert();
        return;
    }
    MessageDispatcher::getInstance()->reconnectToServer(m_nConnectionId, kReconnectDelaySeconds);
    showReconnectWaitPage();
    close();
}
