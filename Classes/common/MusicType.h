#pragma once

// Every sound of the game, by the type the pages play it with; AudioManager maps it to its file.
enum enmMusicType {
    kMusicNone = 0,
    kMusicButton = 1,
    kMusicMainBackground = 2,
    kMusicSlaveBackground = 3,
    kMusicPvpBackground = 4,
    kMusicFightBackground = 5,
    kMusicLevelUp = 11,
    kMusicSelectHero = 19,
    kMusicCompound = 14,
    kMusicOpenAnimation = 20,
    kMusicLast = 34,
};
