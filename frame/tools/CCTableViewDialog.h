#pragma once

#include "tools/CCDialog.h"

// The common base of the dialogs that show a list.
class CCTableViewDialog : public CCDialog {};
