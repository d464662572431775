#pragma once

// The rights bitmask of a clan position, from the clan configuration's rights by office:
// master, vice master, the third offices and the fourth offices; 0 (no rights) for a member.
int getSeptPositionRights(int position);
