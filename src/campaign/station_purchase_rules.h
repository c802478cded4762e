// Establishing a station in the current country and improving it to a bigger
// type: what each choice costs, what may be chosen, and the payment.
#pragma once

#include "core/game_records.h"

#include <string>
#include <vector>

constexpr u8 StationTypeCount = 5;
// The five type pictures of the purchase window: 50 x 50, 20 apart, from (36, 30).
constexpr int TypePictureSize = 50;
constexpr int TypePictureGap = 20;
constexpr int TypePictureLeft = 36;
constexpr int TypePictureTop = 30;

// The station type the country has now, 0 for none.
u8 PresentStationType(u8 country);
// What a station of the type costs in the country: its price, or the
// difference to the price of the present station when there is one.
i32 StationCharge(u8 country, u8 type);
// The type the window opens on: one above the present type, a Base stays a Base.
u8 FirstChosenStationType(u8 presentType);
// Only types above the present one can be chosen.
bool IsChoosableStationType(u8 presentType, u8 type);

enum class StationPurchaseCheck : u8 { Allowed, NotEnoughMoney, NoFreeSlot };
// Whether the agency can pay for the type in the current country now and
// whether a slot is left for a new station.
StationPurchaseCheck CheckStationPurchase(u8 type);
// The refusal the player sees for a check other than Allowed.
std::string StationPurchaseRefusal(StationPurchaseCheck check);
// Charges for and places a station of the type in the current country. A
// refused purchase takes no money and returns 0; otherwise the station's slot.
u8 PayForStation(u8 type);

// The texts of the window: its title, its button, the units a type takes
// and the features it brings.
std::string StationPurchaseTitle(u8 presentType);
std::string StationPurchaseButtonCaption(u8 presentType);
std::string StationRestrictionText(u8 type);
std::vector<std::string> StationFeatureLines(u8 type);

// The left edge of the picture of type 1..5.
int TypePictureX(u8 type);
// The type whose picture square (edges included) holds the point, else 0.
u8 HitTestTypePicture(int x, int y);
