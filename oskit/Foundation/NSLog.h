#pragma once

// The system log: a time-stamped line with the process name on standard error.
void NSLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
