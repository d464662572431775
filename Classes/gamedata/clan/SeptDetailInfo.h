#pragma once

#include <string>

namespace out_base {
class Sept;
}

// The record of the player's own clan; id 0 names no clan.
class SeptDetailInfo {
public:
    SeptDetailInfo() = default;
    virtual ~SeptDetailInfo() = default;

    // Every field of the record (the notice comes apart); marks the record loaded.
    void initWithMessage(const out_base::Sept& message);

    int getId() const { return id; }
    std::string getName() const { return name; }
    int getPosition() const { return position; }
    int getLevel() const { return level; }
    int getContribute() const { return contribute; }
    int getSize() const { return size; }
    std::string getMasterName() const { return master; }
    std::string getViceName() const { return vice; }
    std::string getNotify() const { return notify; }
    int getMyContribute() const { return my_contribute; }
    int getMyExploit() const { return my_exploit; }
    bool isRefreshTask() const { return refresh_task; }
    int getHonour() const { return honour; }
    int getRank() const { return rank; }

    int id = 0;
    std::string name;
    // 1 master, 2 vice master, 3 and 4 the third offices, 5 to 8 the fourth offices, 0 a member.
    int position = 0;
    int level = 0;
    int contribute = 0;
    int size = 0;
    std::string notify;
    std::string master, vice, third_left, third_right, fourth_1, fourth_2, fourth_3, fourth_4;
    int my_contribute = 0;
    int my_exploit = 0;
    int battletime = 0;
    int state = 0;
    bool refresh_task = false;
    bool loaded = false;
    int honour = 0;
    int rank = 0;
    int my_honour = 0;
};
