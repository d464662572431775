#pragma once

// The game's reminders: daily ones for timed activities once the server clock is known, and, on
// every entry to the background, ones to come back, for full energy and physical strength and
// for finished book-piece syntheses.
class LocalNotificationManager {
public:
    static LocalNotificationManager* getInstance();

    // 0 before the server clock has been received, else 1; schedules at most once a run, after
    // cancelling every pending reminder of the app.
    int scheduleActivityReminders();
    bool hasScheduledActivityReminders() const { return m_activityRemindersScheduled; }
    // The run is over (the client stops): the next one schedules its reminders again.
    void endRun() { m_activityRemindersScheduled = false; }
    // Nothing before the server clock has been received.
    void scheduleBackgroundReminders();

private:
    LocalNotificationManager() = default;

    bool m_activityRemindersScheduled = false;
};
