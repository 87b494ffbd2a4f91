#include "GUI/DistanceUnit.h"

namespace GUI
{
namespace
{
DistanceUnitE& CurrentUnit()
{
    static DistanceUnitE s_eUnit = DU_Metre;
    return s_eUnit;
}
} // namespace

DistanceUnitE GetDistanceUnit() { return CurrentUnit(); }

void SetDistanceUnit(DistanceUnitE eUnit)
{
    if (CurrentUnit() == eUnit)
    {
        return;
    }
    CurrentUnit() = eUnit;
    GetDistanceUnitNotifier().Notify(0, eUnit);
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
