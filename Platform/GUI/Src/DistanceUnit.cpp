/*
 * Keeps the distance unit of the process as one code, from which the unit, its name and the
 * conversion follow. Distances come in as metres and are converted only for showing.
 */
#include "GUI/DistanceUnit.h"

namespace GUI
{
namespace
{
short& CurrentCode()
{
    static short s_nCode = 0;
    return s_nCode;
}

DistanceUnitE UnitOfCode(short nCode)
{
    // Several codes share a unit, so the unit alone does not tell which code is set.
    switch (nCode)
    {
    case 1:
    case 2: return DU_InternationalFoot;
    case 3:
    case 4:
    case 6: return DU_UsSurveyFoot;
    default: return DU_Metre;
    }
}

DistanceUnitE CurrentUnit() { return UnitOfCode(CurrentCode()); }
} // namespace

DistanceUnitE GetDistanceUnit() { return CurrentUnit(); }

void SetDistanceUnit(DistanceUnitE eUnit)
{
    // Sets the first code of the unit: with code 2 set, choosing the international foot again
    // makes it 1.
    SetDistanceUnitCode(eUnit == DU_InternationalFoot ? 1 : eUnit == DU_UsSurveyFoot ? 3 : 0);
}

short GetDistanceUnitCode() { return CurrentCode(); }

bool IsSecondFormOfUnit(short nCode) { return nCode == 2 || (nCode >= 4 && nCode <= MAX_DISTANCE_UNIT_CODE); }

bool SetDistanceUnitCode(short nCode)
{
    if (nCode < 0 || nCode > MAX_DISTANCE_UNIT_CODE)
    {
        return false;
    }
    // Codes are compared, not units: going from 1 to 2 notifies though both are international
    // feet.
    if (CurrentCode() != nCode)
    {
        CurrentCode() = nCode;
        GetDistanceUnitNotifier().Notify(0, CurrentUnit());
    }
    return true;
}

OBS::SubjectC& GetDistanceUnitNotifier()
{
    static OBS::SubjectC s_oNotifier;
    return s_oNotifier;
}

double ConvertDistance(double dMetres)
{
    switch (CurrentUnit())
    {
    case DU_InternationalFoot:
        return dMetres / 0.3048;
    case DU_UsSurveyFoot:
        // The US survey foot is 1200/3937 m, so 1200 m gives 3937.
        return dMetres * 3937.0 / 1200.0;
    case DU_Metre:
        break;
    }
    return dMetres;
}
const wchar_t* GetDistanceUnitName()
{
    switch (CurrentUnit())
    {
    case DU_InternationalFoot: return L"ft";
    case DU_UsSurveyFoot: return L"sft";
    case DU_Metre: break;
    }
    return L"m";
}
} // namespace GUI
