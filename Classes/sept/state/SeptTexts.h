#pragma once

#include <string>
#include <vector>

// The images of a clan position (0 member, 1 master, 2 vice master, 3 and 4 generals, 5 and above
// captains) and of a clan-war city (1 to 4; any other the fifth city).
std::string getSeptPositionFlagImage(int position);
std::string getSeptPositionTitleImage(int position);
std::string getSeptBattleCityTitleImage(int city);
// Local date and time of an event as year, month, day, hour and minute with their unit words.
std::string formatSeptEventTime(long time);
// The title and the sentence of an event type, the sentence's markers filled from the strings in
// order; "" for a type without a row.
std::string getSeptEventTitle(int type);
std::string getSeptEventWords(int type, const std::vector<std::string>& strings);
// A donation's description: the gold block's text when goldBlock, else the gold item's.
std::string getSeptDonateText(int number, bool goldBlock);
std::string getSeptAppointConfirmText(const std::string& memberName, const std::string& positionName);
std::string getSeptLineupIndexText(int number);
std::string getSeptPointBuffText(int first, int second);
std::string getSeptPointStateText(int first, int second);
// A city's name and its points; "" for a point without a row.
std::string getSeptPointBaseText(int pointId);
// The point battle's end notice: the clan's rank, contribution and honour.
std::string getSeptPointBattleEndText(int rank, int contribute, int honour);
// The point battle's award: the money and, when the player holds the item, its name and count.
std::string getSeptPointAwardText(int money, int itemId, int itemCount);
