#pragma once

class IBattleStarter;
class ICommonUi;
class IGuideSteps;
class ILineupBonuses;
class IPlatformBridge;

// The pages and managers above the game state that receivers call, put in place by the app.
// Until one is set the receivers skip what it would do; the error display falls back to a log line.
class GameServices {
public:
    static ICommonUi& ui();
    static IGuideSteps* guide();
    static IBattleStarter* battles();
    static IPlatformBridge* platform();
    static ILineupBonuses* lineupBonuses();

    // Not owned; null takes a service away.
    static void setUi(ICommonUi* ui);
    static void setGuide(IGuideSteps* guide);
    static void setBattles(IBattleStarter* battles);
    static void setPlatform(IPlatformBridge* platform);
    static void setLineupBonuses(ILineupBonuses* bonuses);
};
