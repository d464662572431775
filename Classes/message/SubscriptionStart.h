#pragma once

// Whether a subscription hears from when it is made, or only once its owner starts it (an owner
// that hears only while on the stage starts it on entering and stops it on leaving).
enum class SubscriptionStart { kNow, kStopped };
