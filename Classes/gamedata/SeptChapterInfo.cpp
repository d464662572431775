#include "SeptChapterInfo.h"

#include "SeptChapterConfig.h"

SeptChapterInfo::SeptChapterInfo(SeptChapterCfg* row) : chapter_id(row->id), cfg(row) {}
