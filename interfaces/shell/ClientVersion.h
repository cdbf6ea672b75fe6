#pragma once
// The version this build reports to the version service: the main program's update check and the
// updater compare the published version against it.
inline constexpr int kClientVersion = 30000;
