#include "LandXml/LinearUnit.h"

#include <iterator>

namespace LandXml
{
namespace
{
// The units as they are defined; the mile is the US survey mile. "IntnlFoot" is not in the
// schema, but programs write it.
constexpr LinearUnitS UNITS[] = {
    {"millimeter", false, 0.001, 1},
    {"centimeter", false, 0.01, 2},
    {"meter", false, 1.0, 3},
    {"kilometer", false, 1000.0, 4},
    {"foot", true, 0.3048, 5},
    {"IntnlFoot", true, 0.3048, 5},
    {"USSurveyFoot", true, 1200.0 / 3937.0, 6},
    {"inch", true, 0.0254, 7},
    {"mile", true, 1609.347219, 8},
};
} // namespace

const LinearUnitS* FindLinearUnit(std::string_view strName)
{
    for (const LinearUnitS& oUnit : UNITS)
        if (strName == oUnit.pszName)
            return &oUnit;
    return nullptr;
}

const LinearUnitS* LinearUnitOfCode(int nCode)
{
    for (const LinearUnitS& oUnit : UNITS)
        if (oUnit.nCode == nCode)
            return &oUnit;
    return nullptr;
}

const char* UnitSystemOf(const LinearUnitS& oUnit)
{
    return oUnit.bImperial ? "Imperial" : "Metric";
}
} // namespace LandXml
