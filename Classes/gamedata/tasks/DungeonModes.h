#pragma once

#include "DungeonChapterConfigTable.h"
#include "DungeonMapConfigTable.h"
#include "DungeonTaskConfigTable.h"
#include "NotificationIds.h"

namespace brel {
class S2C_GetDungeon;
class S2C_AddDungeon;
class S2C_SetDungeon;
class S2C_GetDungeonEx;
class S2C_AddDungeonEx;
class S2C_SetDungeonEx;
}  // namespace brel

namespace qorv {

// What tells the normal copies from the elite ones: tables, messages, requests and notifications.
struct NormalDungeonMode {
    using Chapters = DungeonChapterConfigTable;
    using Maps = DungeonMapConfigTable;
    using Tasks = DungeonTaskConfigTable;
    using ListReply = brel::S2C_GetDungeon;
    using AddReply = brel::S2C_AddDungeon;
    using SetReply = brel::S2C_SetDungeon;
    static int sendList();
    static int sendResetPrice();
    static const int kListLoaded = kNormalListLoaded;
    static const int kResetDone = kNormalReset;
    // 0: moving on to the next chapter is not announced.
    static const int kChapterMoved = ::kChapterMoved;
    static const int kMapNotify = kOpenCopyPage;
    static const int kMapTitle = 22024;
    static const bool kMapsHaveOpenLevel = false;
};

struct EliteDungeonMode {
    using Chapters = EliteDungeonChapterConfigTable;
    using Maps = EliteDungeonMapConfigTable;
    using Tasks = EliteDungeonTaskConfigTable;
    using ListReply = brel::S2C_GetDungeonEx;
    using AddReply = brel::S2C_AddDungeonEx;
    using SetReply = brel::S2C_SetDungeonEx;
    static int sendList();
    static int sendResetPrice();
    static const int kListLoaded = kEliteListLoaded;
    static const int kResetDone = kEliteReset;
    static const int kChapterMoved = 0;
    static const int kMapNotify = kOpenEliteCopyPage;
    static const int kMapTitle = 22023;
    static const bool kMapsHaveOpenLevel = true;
};

}  // namespace qorv
