#pragma once
#include "OBS/SubjectC.h"

namespace GUI
{
// The surveyor's distance unit, in which the screen and the files written for other
// programs give lengths; metres unless the setting is changed.
enum DistanceUnitE
{
    DU_Metre = 0,
    DU_InternationalFoot = 1,
    DU_UsSurveyFoot = 2
};

DistanceUnitE GetDistanceUnit();
// A change of the unit is announced on its notifier (the argument is the new unit), for the
// screens that show lengths in it.
void SetDistanceUnit(DistanceUnitE eUnit);
// The framework's code of the setting, 0 to 6: 0 and 5 are forms of the metre, 1 and 2 of the
// international foot, 3, 4 and 6 of the US survey foot; lengths are converted into the unit
// of its form. A code outside them is refused.
constexpr short MAX_DISTANCE_UNIT_CODE = 6;
short GetDistanceUnitCode();
bool SetDistanceUnitCode(short nCode);
// Codes 2, 4, 5 and 6 are the second forms of their units, which show three decimals.
bool IsSecondFormOfUnit(short nCode);
OBS::SubjectC& GetDistanceUnitNotifier();
// A length in metres expressed in the distance unit.
double ConvertDistance(double dMetres);
// The unit's abbreviation as lengths are written with it: "m", "ft" or "sft".
const wchar_t* GetDistanceUnitName();
} // namespace GUI
