#include "GUI/ComboLineNumberInputC.h"

#include "GUI/ConfigC.h"
#include "GUI/DateTime.h"
#include "GUI/DistanceUnit.h"
#include "GUI/FormatValue.h"
#include "GUI/InfoMessage.h"
#include "UTL/NumberText.h"

#include <cmath>
#include <ctime>
#include <cwchar>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace GUI
{
namespace
{
// "Enter a value from %s to %s." of the common texts.
constexpr unsigned long TOK_RANGE_REFUSED = 10890;
// What a text that is no value of the part is refused with, in the common texts.
constexpr unsigned long TOK_NO_NUMBER = 10888;
constexpr unsigned long TOK_NO_WHOLE_NUMBER = 10889;
constexpr unsigned long TOK_NO_DATE = 10898;
constexpr unsigned long TOK_NO_TIME = 10899;
constexpr int64_t SECONDS_PER_DAY = 86400;
constexpr double MILLIMETRES_PER_METRE = 1000.0;
constexpr const wchar_t* MILLIMETRE_UNIT = L"mm";

// Days as "hh:mm:ss", the hours going on past a day.
StringC DurationText(double dDays)
{
    const auto llSeconds = static_cast<long long>(std::llround(dDays * static_cast<double>(SECONDS_PER_DAY)));
    return StringC::Format(L"%02lld:%02lld:%02lld", llSeconds / 3600, llSeconds / 60 % 60, llSeconds % 60);
}

// The whole numbers a text gives between its separators, each of digits only.
bool ReadFields(const StringC& strText, wchar_t cSeparator, std::vector<long>& vlFields)
{
    std::wstring strField;
    const std::wstring strAll = strText.Std() + cSeparator;
    for (const wchar_t c : strAll)
    {
        if (c != cSeparator)
        {
            if (c < L'0' || c > L'9' || strField.size() >= 6)
            {
                return false;
            }
            strField += c;
            continue;
        }
        if (strField.empty())
        {
            return false;
        }
        vlFields.push_back(std::stol(strField));
        strField.clear();
    }
    return true;
}

// "dd.mm.yyyy" as the day count of its day; false for no such day.
bool ParseDate(const StringC& strText, double& dDays)
{
    std::vector<long> vlFields;
    if (!ReadFields(strText, L'.', vlFields) || vlFields.size() != 3 || vlFields[2] < 1970 || vlFields[2] > 9999)
    {
        return false;
    }
    std::tm oTime{};
    oTime.tm_mday = static_cast<int>(vlFields[0]);
    oTime.tm_mon = static_cast<int>(vlFields[1]) - 1;
    oTime.tm_year = static_cast<int>(vlFields[2]) - 1900;
    const std::time_t tTime = timegm(&oTime);
    // A day the month does not have comes back as another.
    if (oTime.tm_mday != vlFields[0] || oTime.tm_mon != vlFields[1] - 1)
    {
        return false;
    }
    dDays = static_cast<double>(tTime / SECONDS_PER_DAY);
    return true;
}

// "hh:mm" or "hh:mm:ss" in days.
bool ParseDuration(const StringC& strText, double& dDays)
{
    std::vector<long> vlFields;
    if (!ReadFields(strText, L':', vlFields) || vlFields.size() < 2 || vlFields.size() > 3 || vlFields[1] > 59 ||
        (vlFields.size() == 3 && vlFields[2] > 59))
    {
        return false;
    }
    const long lSeconds = vlFields[0] * 3600 + vlFields[1] * 60 + (vlFields.size() == 3 ? vlFields[2] : 0);
    dDays = static_cast<double>(lSeconds) / static_cast<double>(SECONDS_PER_DAY);
    return true;
}

// The unit a part shows after its value: its own, or for an area or volume the square or cube
// of the distance unit, so that a bare number never leaves square metres and feet to guessing.
StringC ShownUnit(const StringC& strOwn, ComboLineNumberInputC::QuantityE eQuantity)
{
    if (!strOwn.IsEmpty())
    {
        return strOwn;
    }
    switch (eQuantity)
    {
    case ComboLineNumberInputC::Q_Area: return StringC(std::wstring(GetDistanceUnitName()) + L"\u00b2");
    case ComboLineNumberInputC::Q_Volume: return StringC(std::wstring(GetDistanceUnitName()) + L"\u00b3");
    default: return StringC();
    }
}
} // namespace

ComboLineNumberInputC::ComboLineNumberInputC(unsigned short unDecimals, bool bInteger, QuantityE eQuantity)
    : ComboLineInputC(false), m_bInteger(bInteger), m_eQuantity(bInteger ? Q_Number : eQuantity),
      m_unDecimals(bInteger ? 0 : unDecimals),
      m_dMin(std::numeric_limits<double>::lowest()), m_dMax(std::numeric_limits<double>::max())
{
}

bool ComboLineNumberInputC::IsAcceptable(double dValue) const
{
    return std::isfinite(dValue) && IsWithinRange(dValue) && (!m_bInteger || dValue == std::trunc(dValue));
}

bool ComboLineNumberInputC::SetValue(double dValue)
{
    if (!IsAcceptable(dValue))
    {
        return false;
    }
    m_dValue = dValue;
    m_bEmpty = false;
    return true;
}

bool ComboLineNumberInputC::SetDecimalPlaces(unsigned short unDecimals)
{
    if (m_bInteger || unDecimals > MAX_DECIMALS)
    {
        return false;
    }
    m_unDecimals = unDecimals;
    return true;
}

bool ComboLineNumberInputC::SetRange(double dMin, double dMax)
{
    if (!(dMin <= dMax))
    {
        return false;
    }
    m_dMin = dMin;
    m_dMax = dMax;
    return true;
}

StringC ComboLineNumberInputC::GetShownText() const
{
    if (m_bEmpty)
    {
        return StringC();
    }
    const StringC strUnit = ShownUnit(m_strUnit, m_eQuantity);
    return strUnit.IsEmpty() ? ToShown(m_dValue) : StringC(ToShown(m_dValue).Std() + L" " + strUnit.Std());
}

bool ComboLineNumberInputC::ShowsMillimetres() const
{
    return m_bMillimetres && m_eQuantity == Q_Length && GetDistanceUnit() == DU_Metre;
}

double ComboLineNumberInputC::UnitFactor() const
{
    if (ShowsMillimetres())
    {
        return MILLIMETRES_PER_METRE;
    }
    const double dLength = ConvertDistance(1.0);
    switch (m_eQuantity)
    {
    case Q_Length: return dLength;
    case Q_Area: return dLength * dLength;
    case Q_Volume: return dLength * dLength * dLength;
    case Q_Percent: return 100.0;
    default: return 1.0;
    }
}

StringC ComboLineNumberInputC::ToShown(double dValue) const
{
    if (ShowsMillimetres())
    {
        return FormatMillimetres(dValue);
    }
    const int nDecimals = static_cast<int>(m_unDecimals);
    switch (m_eQuantity)
    {
    case Q_Angle: return FormatAngle(dValue, nDecimals);
    case Q_Grade: return FormatGradient(dValue, GradeForm(), nDecimals);
    case Q_Slope: return FormatGradient(dValue, ConfigC::Instance()->GetSlopeForm(), nDecimals);
    case Q_Date: return DateText(static_cast<int64_t>(std::floor(dValue)) * SECONDS_PER_DAY, 0);
    case Q_Time: return DurationText(dValue);
    case Q_Length:
    case Q_Area:
    case Q_Volume:
    case Q_Percent: dValue *= UnitFactor(); break;
    case Q_Number: break;
    }
    return FormatFixed(dValue, nDecimals);
}

bool ComboLineNumberInputC::FromShown(const StringC& strText, double& dValue) const
{
    switch (m_eQuantity)
    {
    case Q_Angle: return ParseAngle(strText, dValue);
    case Q_Grade: return ParseGradient(strText, GradeForm(), dValue);
    case Q_Slope: return ParseGradient(strText, ConfigC::Instance()->GetSlopeForm(), dValue);
    case Q_Date: return ParseDate(strText, dValue);
    case Q_Time: return ParseDuration(strText, dValue);
    case Q_Length:
    case Q_Area:
    case Q_Volume:
    case Q_Percent:
    case Q_Number: break;
    }
    std::wstring strNumber = strText.Std();
    // Millimetres may be typed with their unit, as they are shown.
    if (ShowsMillimetres() && strNumber.ends_with(MILLIMETRE_UNIT))
    {
        strNumber.resize(strNumber.size() - std::wcslen(MILLIMETRE_UNIT));
    }
    // The whole text must be the number: "12abc", "1e999" or "nan" is no value.
    const std::optional<double> oTyped = UTL::ReadNumber(StringC(strNumber).ToUtf8());
    if (!oTyped)
    {
        return false;
    }
    dValue = *oTyped / UnitFactor();
    return true;
}

ConfigC::GradientFormE ComboLineNumberInputC::GradeForm() const
{
    return m_nGradeFormat < 0 ? ConfigC::Instance()->GetGradeForm() : static_cast<ConfigC::GradientFormE>(m_nGradeFormat);
}

bool ComboLineNumberInputC::AcceptText(const StringC& strText)
{
    if (strText.IsEmpty())
    {
        m_bEmpty = true;
        return true;
    }
    double dValue = 0.0;
    if (!FromShown(strText, dValue) || (m_bInteger && dValue != std::trunc(dValue)))
    {
        ShowTextRefused();
        return false;
    }
    if (!IsWithinRange(dValue))
    {
        ShowRangeRefused();
        return false;
    }
    if (!SetValue(dValue))
    {
        return false;
    }
    m_bChangedByUser = true;
    return true;
}

void ComboLineNumberInputC::ShowTextRefused() const
{
    switch (m_eQuantity)
    {
    case Q_Date: ShowInfoText(StringC(0, TOK_NO_DATE)); return;
    case Q_Time: ShowInfoText(StringC(0, TOK_NO_TIME)); return;
    default: ShowInfoText(StringC(0, m_bInteger ? TOK_NO_WHOLE_NUMBER : TOK_NO_NUMBER)); return;
    }
}

void ComboLineNumberInputC::ShowRangeRefused() const
{
    // A grade in percent falls as its angle grows: the smaller number comes first.
    const bool bFalling = (m_eQuantity == Q_Grade && GradeForm() != ConfigC::GF_Ratio) ||
                          (m_eQuantity == Q_Slope && ConfigC::Instance()->GetSlopeForm() == ConfigC::GF_Percent);
    const StringC strMin = BoundText(m_dMin, true);
    const StringC strMax = BoundText(m_dMax, false);
    ShowInfoText(StringC::InsertArguments(StringC(0, TOK_RANGE_REFUSED),
                                          {bFalling ? strMax : strMin, bFalling ? strMin : strMax}));
}

StringC ComboLineNumberInputC::BoundText(double dBound, bool bLower) const
{
    // A bound finer than the decimals (a radius from 0.0001) would be shown as a value the
    // part refuses ("from 0.000"): the refusal names the nearest shown value inside instead.
    const StringC strShown = ToShown(dBound);
    double dShown = 0.0;
    if (!FromShown(strShown, dShown) || IsWithinRange(dShown))
        return strShown;
    switch (m_eQuantity)
    {
    case Q_Length:
    case Q_Area:
    case Q_Volume:
    case Q_Percent:
    case Q_Number: break;
    default: return strShown;
    }
    const double dStep = ShowsMillimetres() ? 0.1 / MILLIMETRES_PER_METRE
                                            : std::pow(10.0, -static_cast<double>(m_unDecimals)) / UnitFactor();
    const StringC strInside = ToShown(bLower ? dShown + dStep : dShown - dStep);
    double dInside = 0.0;
    return FromShown(strInside, dInside) && IsWithinRange(dInside) ? strInside : strShown;
}
} // namespace GUI
