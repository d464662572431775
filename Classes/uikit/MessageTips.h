#pragma once

// Shows a line of text that rises over the middle of the running scene, fades in, stays and fades
// out again (2.5 s in all). A tip still on screen is taken over by the next one. An empty text
// leaves the label's text as it was.
void showMessageTips(const char* text);

// Shows the error text of a result code of the game server as a floating tip, or "error ret:<code>"
// when the language tables have none. A full card bag (10001) below the capacity limit opens the
// bag-full notice instead.
void showErrorTips(int ret);
