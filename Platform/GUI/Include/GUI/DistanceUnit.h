#pragma once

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
void SetDistanceUnit(DistanceUnitE eUnit);
// A length in metres expressed in the distance unit.
double ConvertDistance(double dMetres);
// The unit's abbreviation as lengths are written with it: "m", "ft" or "sft".
const wchar_t* GetDistanceUnitName();
} // namespace GUI
