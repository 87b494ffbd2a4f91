#pragma once
#include "GUI/ComboLineInputC.h"
#include "GUI/ConfigC.h"

namespace GUI
{
// A number input (float, value, distance, chainage, angle, grade, slope, integer): an
// optional value within a range, shown with a number of decimals. Input is refused unless
// it is a whole value within the range (a whole number without decimals for an integer
// input), and the surveyor is told why: a text that is no value of the part's kind, or
// the range. The value is held in standard units and shown and typed in the surveyor's: a
// length (distance, sub-distance, chainage) in metres and the distance unit, an area and a
// volume in square and cubic metres and the square and cube of that unit, an angle in
// radians and the angle unit, a grade or slope as its angle from the vertical and in the
// grade or slope form.
class ComboLineNumberInputC : public ComboLineInputC
{
public:
    enum QuantityE
    {
        Q_Number,
        Q_Length,
        Q_Angle,
        Q_Grade,
        Q_Slope,
        // Square and cubic metres, shown in the square and cube of the distance unit.
        Q_Area,
        Q_Volume,
        // A point in time as the framework's date (days since 1970, the time of day as the
        // fraction), shown and typed as its date "dd.mm.yyyy"; and a time of day or a
        // duration in days, shown and typed as "hh:mm:ss" ("hh:mm" is taken too).
        Q_Date,
        Q_Time,
        // A fraction of a whole (0 to 1), shown and typed as a percentage.
        Q_Percent
    };

    ComboLineNumberInputC(unsigned short unDecimals, bool bInteger, QuantityE eQuantity = Q_Number);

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
    // Whether the surveyor typed a value since the part was made.
    bool GetChangedByUser() const { return m_bChangedByUser; }
    double GetRangeMin() const { return m_dMin; }
    double GetRangeMax() const { return m_dMax; }
    bool IsInteger() const { return m_bInteger; }
    QuantityE GetQuantity() const { return m_eQuantity; }
    static constexpr unsigned short MAX_DECIMALS = 9;
    // False, and the decimals stay, on an integer part or for more than MAX_DECIMALS.
    bool SetDecimalPlaces(unsigned short unDecimals);
    unsigned short GetDecimals() const { return m_unDecimals; }
    // A length part that shows (and takes) millimetres to the tenth, "2.3mm", while the
    // distance unit is the metre; in feet it shows the unit as every length part does.
    void SetMillimetreDisplay(bool bMillimetres) { m_bMillimetres = bMillimetres; }
    bool GetMillimetreDisplay() const { return m_bMillimetres; }

    // A grade part in its own form (a ConfigC::GradientFormE) instead of the configured one.
    void SetGradeFormat(short nFormat) { m_nGradeFormat = nFormat; }
    // A value input's unit, shown after the value ("2 s"); empty for none.
    void SetUnitText(const StringC& strUnit) { m_strUnit = strUnit; }
    const StringC& GetUnitText() const { return m_strUnit; }

    // Empty while no value is set.
    StringC GetShownText() const override;
    // Tells the surveyor the range a value must lie in, as a refused typed value does.
    void ShowRangeRefused() const;

protected:
    bool AcceptText(const StringC& strText) override;

private:
    // Tells the surveyor what the part takes, for a text that is no value of its kind.
    void ShowTextRefused() const;
    bool IsAcceptable(double dValue) const;
    bool IsWithinRange(double dValue) const { return dValue >= m_dMin && dValue <= m_dMax; }
    // A value in standard units as the surveyor reads it, and back.
    StringC ToShown(double dValue) const;
    bool FromShown(const StringC& strText, double& dValue) const;
    // A bound of the range as the refusal names it: a value the part takes when typed as shown.
    StringC BoundText(double dBound, bool bLower) const;
    // What a value in standard units is multiplied by to be shown (1 for a plain number).
    double UnitFactor() const;
    bool ShowsMillimetres() const;
    ConfigC::GradientFormE GradeForm() const;

    double m_dValue = 0.0;
    bool m_bChangedByUser = false;
    bool m_bEmpty = true;
    bool m_bMillimetres = false;
    bool m_bInteger;
    QuantityE m_eQuantity;
    unsigned short m_unDecimals;
    // The grade's own form; -1: the configured one.
    short m_nGradeFormat = -1;
    StringC m_strUnit;
    double m_dMin;
    double m_dMax;
};
} // namespace GUI
