#pragma once

class SceneManager;

// Puts the battle manager in place for the receivers and registers the battle's scenes: the
// battle ("battlescene"), the versus animation ("battlereadyscene"), the award ("awardscene") and
// the comparison ("battlecompare").
void installBattles(SceneManager& scenes);
