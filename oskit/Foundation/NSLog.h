#pragma once

// The system log: a line of the process's log (Foundation/Log.h) at the info level.
void NSLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
