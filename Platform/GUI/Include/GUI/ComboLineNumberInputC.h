#pragma once
#include "GUI/ComboLineInputC.h"

namespace GUI
{
// A number input (float, value, distance, chainage, angle, integer): an optional value
// within a range, shown with a number of decimals. Input is refused unless it is a whole
// number within the range (a whole number without decimals for an integer input). A
// length (distance, sub-distance, chainage) is held in metres and shown and typed in the
// surveyor's distance unit.
class ComboLineNumberInputC : public ComboLineInputC
{
public:
    ComboLineNumberInputC(unsigned short unDecimals, bool bInteger, bool bLength = false);

    // False, and the value stays, for a value that is not finite, outside the range, or
    // not whole in an integer input.
    bool SetValue(double dValue);
    // 0 while empty.
    double GetValue() const { return m_bEmpty ? 0.0 : m_dValue; }
    bool IsEmpty() const override { return m_bEmpty; }
    void SetEmpty() { m_bEmpty = true; }
    // False for a minimum above the maximum. The value shown is not checked again. A
    // typed value outside the range is refused with a note to the surveyor that gives the
    // range.
    bool SetRange(double dMin, double dMax);
    // The same in the standard units the part holds its value in (metres, radians).
    bool SetRangeStd(double dMin, double dMax) { return SetRange(dMin, dMax); }
    double GetRangeMin() const { return m_dMin; }
    double GetRangeMax() const { return m_dMax; }
    bool IsInteger() const { return m_bInteger; }
    bool IsLength() const { return m_bLength; }
    static constexpr unsigned short MAX_DECIMALS = 9;
    // False, and the decimals stay, on an integer part or for more than MAX_DECIMALS.
    bool SetDecimalPlaces(unsigned short unDecimals);
    unsigned short GetDecimals() const { return m_unDecimals; }

    // Empty while no value is set.
    StringC GetShownText() const override;

protected:
    bool AcceptText(const StringC& strText) override;

private:
    bool IsAcceptable(double dValue) const;
    bool IsWithinRange(double dValue) const { return dValue >= m_dMin && dValue <= m_dMax; }
    void ShowRangeRefused() const;
    // A value in standard units as the surveyor reads it, and back.
    double ToShown(double dValue) const;
    double FromShown(double dShown) const;

    double m_dValue = 0.0;
    bool m_bEmpty = true;
    bool m_bInteger;
    bool m_bLength;
    unsigned short m_unDecimals;
    double m_dMin;
    double m_dMax;
};
} // namespace GUI
