#pragma once

#include <memory>
#include <vector>

#include "BeautyInfo.h"
#include "BeautyRankRoleInfo.h"

namespace out_base {
class Beauty;
class BeautySortInfo;
}  // namespace out_base
struct BeautyCfg;

// The player's beauties, the beauty page's daily counters, the beauty ranking and the bonus sums.
class BeautyDataManager {
public:
    static BeautyDataManager* getInstance();
    virtual ~BeautyDataManager() = default;

    void clearBeauties();
    void addBeauty(const out_base::Beauty& message);
    void updateBeauty(const out_base::Beauty& message);
    BeautyInfo* findBeautyById(uint32_t id);
    BeautyInfo* findBeautyByNameId(int nameId);
    int getBeautyCount() const { return static_cast<int>(beauties_.size()); }
    // A placeholder beauty the new-player guide acts on.
    void addGuideBeauty();

    int getPlayNum() const { return play_num_; }
    void setPlayNum(int n) { play_num_ = n; }
    int getNiceNum() const { return nice_num_; }
    void setNiceNum(int n) { nice_num_ = n; }

    int getAttackSum() const;
    int getDefenseSum() const;
    int getBuffSum(int buffType) const;
    int getBuffSum1() const { return getBuffSum(1); }
    int getBuffSum2() const { return getBuffSum(2); }
    int getBuffSum3() const { return getBuffSum(3); }
    int getBuffSum4() const { return getBuffSum(4); }
    static int getBuffValue(const BeautyCfg* row, int level, int star);

    void clearRankRoleInfos();
    void addRankRoleInfo(const out_base::BeautySortInfo& message);
    BeautyRankRoleInfo* getRankRoleInfoAt(unsigned index) const;
    const std::vector<std::unique_ptr<BeautyRankRoleInfo>>& getRankRoleInfoList() const { return ranking_; }

private:
    BeautyDataManager() = default;
    // The sum of the value over the beauties that have a row.
    int sumOverRows(int (*value)(const BeautyInfo&, const BeautyCfg&, int), int argument) const;

    std::vector<BeautyInfo> beauties_;
    std::vector<std::unique_ptr<BeautyRankRoleInfo>> ranking_;
    int play_num_ = 0;
    int nice_num_ = 0;
};
