#pragma once

class MessageDispatcher;

// The beauty collection, its plays, level-ups, love, openings and ranking.
namespace GameHandler {

void recvGetBeautyList(const char* body, int length);
void recvPlayBeauty(const char* body, int length);
void recvLevelupBeauty(const char* body, int length);
void recvLoveBeauty(const char* body, int length);
void recvOpenBeauty(const char* body, int length);
void recvBeautyRankSort(const char* body, int length);
void recvUseBeautyNice(const char* body, int length);

}  // namespace GameHandler

void registerBeautyReceivers(MessageDispatcher& dispatcher);
