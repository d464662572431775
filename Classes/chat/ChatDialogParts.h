#pragma once

#include <ctime>
#include <string>

class CCTableViewExt;
class CCTableViewItem;
class ChatDialogDelegate;
class ChatInfo;
class HeldItems;
namespace engine {
class CCLabelTTF;
}

// What the chat dialogs share: their rows and list, the speaker count and the checks of a line
// before it is sent.
namespace ChatDialogParts {

// The row of a line: the player's own layout for the player's lines, the others' otherwise.
CCTableViewItem* createRow(ChatInfo* info, ChatDialogDelegate* delegate);
// The list shows this many rows, scrolled to its last rows when they overflow the view.
void showRows(CCTableViewExt* table, unsigned count, int rowHeight);
// The number of speakers among those items, in the dialog's speaker count (none when the layout
// has none).
void showSpeakerCount(engine::CCLabelTTF* count, const HeldItems& held);
// The text, a blank and the local time of the moment as "[hh:mm:ss]".
std::string stamped(const std::string& text, std::time_t moment);
// The refusal text of a line: empty, 50 characters or more, or holding a black word; 0 when it
// may be sent.
unsigned refusalOfLine(const std::string& text);

}  // namespace ChatDialogParts
