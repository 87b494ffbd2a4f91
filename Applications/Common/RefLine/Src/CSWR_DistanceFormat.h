#pragma once
#include "StringHelper.h"
#include <cstdint>
#include <string>

namespace CSWR
{
// Linear units of the cut sheet: 1 metre, 2 international foot, 3 US survey foot,
// 4 US survey mile. Gives the factor that turns a length in the first into the second.
double GetUnitConversionFactor(int nFromUnit, int nToUnit);

// Turns lengths held in metres into the texts of a cut sheet: distances and stations
// (chainages) in one unit, with one number of decimals and one station notation.
class DistanceFormatC
{
public:
    DistanceFormatC(uint32_t nStationFormat, int nUnit, uint32_t nDecimals);
    DistanceFormatC(const DistanceFormatC& oOther) = default;
    DistanceFormatC& operator=(const DistanceFormatC& oOther);
    virtual ~DistanceFormatC();

    // Notations 0 plain, 1 "k rrr.ddd", 2 "k+rrr.ddd", 3 "h+rr.ddd", 4 "k.h+rr.ddd";
    // any other notation gives an empty text.
    StringHelperC FormatStation(double dValue) const;
    StringHelperC FormatDistance(double dValue) const;
    // The same texts in their 8-bit form (numbers only), for the writer's many of them.
    std::string FormatStationText(double dValue) const;
    std::string FormatDistanceText(double dValue) const;
    StringHelperC GetUnitName() const { return m_strUnitName; }

private:
    uint32_t m_nStationFormat;
    uint8_t m_nDecimals;
    double m_dUnitFactor = 1.0;
    StringHelperC m_strUnitName;
};
} // namespace CSWR
