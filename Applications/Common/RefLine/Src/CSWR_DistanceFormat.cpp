/*
 * Turns lengths in metres into text in a cut sheet's unit, decimals and station format. The
 * constructor settles the unit as one factor from GetUnitConversionFactor, which converts by way
 * of metres, and the two Text methods multiply by it before they format. Distances become plain
 * numbers, while stations may be split at the thousands or hundreds. FormatStation and
 * FormatDistance wrap the same texts in a StringHelperC.
 */
#include "CSWR_DistanceFormat.h"

#include <charconv>
#include "Common/StringC.h"
#include "UTL/Report.h"
#include <cmath>

namespace
{
const double INT_FEET_PER_METRE = 3.280839895;
const double US_FEET_PER_METRE = 3.28083333333;
// Metres per unit, the inverse sense of the two constants above, so MetresFrom uses it directly
// and MetresTo takes its reciprocal.
const double METRES_PER_US_MILE = 1609.347219;

// Blank stands for what 8-bit text cannot hold, as everywhere in the cut sheet.
const char SUBSTITUTE = ' ';
// The longest number a double gives with up to 255 decimals, with its station parts.
constexpr size_t TEXT_SIZE = 640;

// The digits of "%.*lf" without the printf machinery: a cut sheet writes many of them.
std::string FixedText(double dValue, int nDecimals)
{
    // At most 309 digits before the point, 255 after it, the point and a sign make 566 characters.
    // to_chars writes no terminating null, hence the string built from two pointers.
    char szText[TEXT_SIZE];
    const std::to_chars_result oResult =
        std::to_chars(szText, szText + sizeof(szText), dValue, std::chars_format::fixed, nDecimals);
    return oResult.ec == std::errc() ? std::string(szText, oResult.ptr) : std::string();
}

// "%0*" of a number that is not negative: zeros in front up to the width.
std::string ZeroPadded(const std::string& strNumber, int nWidth)
{
    // Compared before subtracting because the difference is unsigned and would wrap to a huge
    // count for a longer number.
    const size_t nMissing = static_cast<size_t>(nWidth) > strNumber.size() ? nWidth - strNumber.size() : 0;
    return std::string(nMissing, '0') + strNumber;
}

double MetresFrom(int nUnit, bool& bKnown)
{
    bKnown = true;
    switch (nUnit)
    {
    case 1: return 1.0;
    case 2: return 1.0 / INT_FEET_PER_METRE;
    case 3: return 1.0 / US_FEET_PER_METRE;
    case 4: return METRES_PER_US_MILE;
    default: bKnown = false; return 0.0;
    }
}

double MetresTo(int nUnit, bool& bKnown)
{
    bKnown = true;
    switch (nUnit)
    {
    case 1: return 1.0;
    case 2: return INT_FEET_PER_METRE;
    case 3: return US_FEET_PER_METRE;
    case 4: return 1.0 / METRES_PER_US_MILE;
    default: bKnown = false; return 0.0;
    }
}
} // namespace

namespace CSWR
{
double GetUnitConversionFactor(int nFromUnit, int nToUnit)
{
    if (nFromUnit == nToUnit)
    {
        return 1.0;
    }
    bool bKnown = false;
    const double dToMetres = MetresFrom(nFromUnit, bKnown);
    // An unknown source unit does not return here, but its factor of 0 makes the result 0 as well.
    if (!bKnown)
    {
        UTL_ASSERT_TEXT("false");
    }
    const double dFromMetres = MetresTo(nToUnit, bKnown);
    if (!bKnown)
    {
        UTL_ASSERT_TEXT("false");
        return 0.0;
    }
    return dToMetres * dFromMetres;
}

// The decimals are held in 8 bits, so FixedText is never asked for more than 255 of them.
DistanceFormatC::DistanceFormatC(uint32_t nStationFormat, int nUnit, uint32_t nDecimals)
    : m_nStationFormat(nStationFormat), m_nDecimals(static_cast<uint8_t>(nDecimals)),
      m_strUnitName("Meter (m)", SUBSTITUTE)
{
    switch (nUnit)
    {
    case 1:
        break;
    case 2:
        m_dUnitFactor = GetUnitConversionFactor(1, 2);
        m_strUnitName = "Int Ft (fi)";
        break;
    case 3:
    case 4: // the mile of the conversion is no unit a cut sheet is written in
        m_dUnitFactor = GetUnitConversionFactor(1, 3);
        m_strUnitName = "US Ft (ft)";
        break;
    default:
        UTL_ASSERT_TEXT("false");
        break;
    }
}

// Copies member by member, so a new member has to be added here too.
DistanceFormatC& DistanceFormatC::operator=(const DistanceFormatC& oOther)
{
    m_nStationFormat = oOther.m_nStationFormat;
    m_nDecimals = oOther.m_nDecimals;
    m_dUnitFactor = oOther.m_dUnitFactor;
    m_strUnitName = oOther.m_strUnitName;
    return *this;
}

DistanceFormatC::~DistanceFormatC() = default;

StringHelperC DistanceFormatC::FormatStation(double dValue) const
{
    return StringHelperC(FormatStationText(dValue).c_str(), SUBSTITUTE);
}

StringHelperC DistanceFormatC::FormatDistance(double dValue) const
{
    return StringHelperC(FormatDistanceText(dValue).c_str(), SUBSTITUTE);
}

// With metres and 3 decimals, 1234.5 reads 1234.500 in format 0, 1 234.500 in 1, 1+234.500 in 2,
// 12+34.500 in 3 and 1.2+34.500 in 4. Another format gives an empty text.
std::string DistanceFormatC::FormatStationText(double dValue) const
{
    const int nDecimals = m_nDecimals;
    const double dUnitValue = m_dUnitFactor * dValue;
    // The sign is taken before rounding, so a small negative station keeps its minus.
    const std::string strSign = dUnitValue < 0.0 ? "-" : "";
    const double dScale = std::pow(10.0, nDecimals);
    // Rounding comes before the split so that a carry reaches the leading part: 1999.9996 with 3
    // decimals becomes 2+000.000, where splitting first would give 1+1000.000.
    const double dRounded = std::floor(std::fabs(dUnitValue) * dScale + 0.5) / dScale;
    switch (m_nStationFormat)
    {
    case 0: return FixedText(dUnitValue, nDecimals);
    case 1:
    case 2:
    {
        const int nThousands = static_cast<int>(dRounded / 1000.0);
        // The width counts three digits, the point and the decimals: 1005.5 with 2 decimals leaves
        // 5.50, padded to 005.50.
        return strSign + std::to_string(nThousands) + (m_nStationFormat == 1 ? " " : "+") +
               ZeroPadded(FixedText(dRounded - nThousands * 1000.0, nDecimals), nDecimals + 4);
    }
    case 3:
    {
        const int nHundreds = static_cast<int>(dRounded / 100.0);
        return strSign + std::to_string(nHundreds) + "+" +
               ZeroPadded(FixedText(dRounded - nHundreds * 100.0, nDecimals), nDecimals + 3);
    }
    case 4:
    {
        const int nThousands = static_cast<int>(dRounded / 1000.0);
        const int nHundreds = static_cast<int>(dRounded / 100.0);
        // The digit after the point is the hundreds within the thousand: 12345.6 has 123 hundreds
        // and 12 thousands, so 123 - 120 = 3 and, with 2 decimals, 12.3+45.60.
        return strSign + std::to_string(nThousands) + "." + std::to_string(nHundreds - 10 * nThousands) + "+" +
               ZeroPadded(FixedText(dRounded - nHundreds * 100.0, nDecimals), nDecimals + 3);
    }
    default: return std::string();
    }
}

// The sign stays with the number and nothing is split: 10 metres in unit 2 with 2 decimals read
// 32.81.
std::string DistanceFormatC::FormatDistanceText(double dValue) const
{
    return FixedText(m_dUnitFactor * dValue, m_nDecimals);
}
} // namespace CSWR
