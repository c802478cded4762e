// The strip under the battle field from which the player drags his units:
// its slots, what each shows, its scrolling and what lies under the pointer.
#pragma once

#include "combat/deploy_list.h"

#include <string>

constexpr int DeployStripLeft = 17;
constexpr int DeployStripTop = 474;
constexpr int DeployStripWidth = 416;
constexpr int DeployStripHeight = 100;
constexpr int DeployVisibleSlots = 4;
constexpr int DeploySlotPitch = FieldSize + 30;

// The x of strip slot k (1..60) within the strip.
int DeploySlotX(int k);
// The screen places of the 60 slots, their units cleared.
void LayoutDeploySlots();

// The figure a listed unit's card shows: its current Convert strength when
// it has one, else its current strength in the battle's category.
u8 DeployStripStrength(u16 roster);

// The AgencyUnits slot of the unit shown in the visible slot under the
// point (edges included), 0 when none; scroll entries are scrolled past.
u16 HitTestDeployStrip(int px, int py, int scroll);

// "<<" moves back while entries are scrolled past; ">>" moves on while a
// listed entry lies beyond the four visible ones.
bool CanScrollDeployStripLeft(int scroll);
bool CanScrollDeployStripRight(int scroll);

// Whose units the strip lists: the escort, or the units of the station of the battle.
std::string DeployOwnerCaption();
