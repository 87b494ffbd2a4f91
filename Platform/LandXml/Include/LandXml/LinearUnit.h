#pragma once
#include <string_view>

namespace LandXml
{
// A linear unit as the "linearUnit" attribute of Metric or Imperial names it.
struct LinearUnitS
{
    const char* pszName;
    // Given under Imperial; the metric units under Metric.
    bool bImperial;
    // Metres per unit, by the unit's definition.
    double dMetres;
    // 1 millimetre, 2 centimetre, 3 metre, 4 kilometre, 5 foot, 6 US survey foot, 7 inch,
    // 8 mile: the order in which design jobs number their units. The road design importer
    // and the alignment editor take the metres of a unit by this code (UTL::GetUnitFactor),
    // with the feet as the quotients of the feet in a metre that the designs they write
    // carry.
    int nCode;
};

// The unit of that exact name (letter case counts); null for any other name.
const LinearUnitS* FindLinearUnit(std::string_view strName);
// The unit a writer names for the code: "foot" for the international foot; null for a code
// outside 1 to 8.
const LinearUnitS* LinearUnitOfCode(int nCode);
// The element of Units that names the unit: "Imperial" or "Metric".
const char* UnitSystemOf(const LinearUnitS& oUnit);
} // namespace LandXml
