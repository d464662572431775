#include "GameServices.h"

#include "ICommonUi.h"
#include "platform/CCLog.h"

namespace {

// Until the common pages are there: every tip becomes a log line.
class LoggedUi : public ICommonUi {
public:
    void showErrorTips(int ret) override { engine::CCLogError("error ret:%d", ret); }
    void showMessageTips(const std::string& text) override { engine::CCLog("tip: %s", text.c_str()); }
    void showConfirmDialog(const std::string& text) override { engine::CCLog("confirm: %s", text.c_str()); }
    void hideLoadingPage() override {}
    void setLevelUpPending(bool) override {}
    void showAwardScene(int, int, int) override {}
};

LoggedUi g_loggedUi;
ICommonUi* g_ui = nullptr;
IGuideSteps* g_guide = nullptr;
IBattleStarter* g_battles = nullptr;
IPlatformBridge* g_platform = nullptr;
ILineupBonuses* g_lineupBonuses = nullptr;

}  // namespace

ICommonUi& GameServices::ui() { return g_ui ? *g_ui : g_loggedUi; }
IGuideSteps* GameServices::guide() { return g_guide; }
IBattleStarter* GameServices::battles() { return g_battles; }
IPlatformBridge* GameServices::platform() { return g_platform; }
ILineupBonuses* GameServices::lineupBonuses() { return g_lineupBonuses; }

void GameServices::setUi(ICommonUi* ui) { g_ui = ui; }
void GameServices::setGuide(IGuideSteps* guide) { g_guide = guide; }
void GameServices::setBattles(IBattleStarter* battles) { g_battles = battles; }
void GameServices::setPlatform(IPlatformBridge* platform) { g_platform = platform; }
void GameServices::setLineupBonuses(ILineupBonuses* bonuses) { g_lineupBonuses = bonuses; }
