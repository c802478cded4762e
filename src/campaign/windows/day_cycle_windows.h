// The windows the day cycle shows: the daily report, the battles, the hub's
// action buttons and the end of the mission.
#pragma once

// Makes the day cycle show its windows; done once at start, after the windows exist.
void InstallDayCycleWindows();
