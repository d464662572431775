#pragma once

class ISeptBattles;

// The battle manager the clan receivers hand their battles to, put in place by the app. Until one
// is set the battles are not shown.
class SeptServices {
public:
    static ISeptBattles* battles();
    // Not owned; null takes it away.
    static void setBattles(ISeptBattles* battles);
};
