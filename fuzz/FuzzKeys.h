#pragma once

// The keys the fuzz targets and their seed writer agree on; any key of the right length serves.
namespace fuzzsupport {

const char kFrameKey[] = "fuzzing-frame-k!";
const char kTableKey[] = "fuzzing-table-k!";

}  // namespace fuzzsupport
