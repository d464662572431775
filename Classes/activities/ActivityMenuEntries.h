#pragma once

#include <string>
#include <vector>

// One icon of the activity hub's strip: its picture, the tag and type it opens, its name plate and
// its first badge number (-1 leaves the badge as its layout made it).
struct ActivityMenuEntry {
    std::string picture;
    int tag = 0;
    int type = 0;
    std::string name;
    int badge = -1;
};

// What the role sees in each tab, and how the hub tells them apart.
namespace ActivityMenuEntries {

enum EntryType {
    kCookWine = 2,
    kTreasureBox = 3,
    kMoneyTree = 4,
    kSevenDayGift = 6,
    kGuardGoddess = 7,
    kMonthCard = 91,
    kDynamicActivity = 101,
    kRankingActivity = 201,
    kWorldBoss = 301,
    kFirstCharge = 501,
};

// The whole strip of a tab for the role, in its order: the table's activities and the fixed
// entries of the tab, the server's open dynamic and ranking activities of the tab, then the
// seven-day gifts (tab 1, while one is not finished).
std::vector<ActivityMenuEntry> list(int tab);
// The table's shown activity types of the tab whose group is not finished, then the fixed entries
// of the tab (guard goddess and world boss, first charge and month card).
std::vector<ActivityMenuEntry> listConfigured(int tab, int level, bool recharged);
// The dynamic activities and then the ranking activities that are open now and belong to the tab.
std::vector<ActivityMenuEntry> listServerActivities(int tab);
// The tab whose strip lists the entry of this tag (1, 2, then 4 are looked at); the welfare tab 4
// for no tag (-1) or one no strip lists: a hub opened without its tab shows a strip, not an empty
// row.
int tabListing(int tag);
// Asks the server for its dynamic activities (their list comes back as notification 1368).
void requestServerActivities();

}  // namespace ActivityMenuEntries
