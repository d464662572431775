#pragma once

struct SeptWarPointCfg;

// One city of the point battle: how many clans hold it, and its table row (null without one).
class SeptBattlePointInfo {
public:
    int getSeptNum() const { return sept_num; }
    SeptWarPointCfg* getSeptWarPointCfg() const { return cfg; }

    int index = 0;
    int sept_num = 0;
    SeptWarPointCfg* cfg = nullptr;
};
