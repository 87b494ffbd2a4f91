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
OBS::SubjectC& GetDistanceUnitNotifier();
// A length in metres expressed in the distance unit.
double ConvertDistance(double dMetres);
// The unit's abbreviation as lengths are written with it: "m", "ft" or "sft".
const wchar_t* GetDistanceUnitName();
} // namespace GUI
