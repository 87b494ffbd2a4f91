#pragma once
#include "GUI/DistanceUnit.h"
#include "OBS/SubjectC.h"

namespace GUI
{
// The display settings of the controller that every screen follows.
class ConfigC
{
public:
    static constexpr unsigned short DEFAULT_DECIMALS_DISTANCE = 3;
    // A tenth of a milligon.
    static constexpr unsigned short DEFAULT_DECIMALS_ANGLE = 4;
    // The angle units of the framework's settings, by their codes.
    enum AngleUnitE : short
    {
        AU_Gon = 0,
        AU_DegreesMinutesSeconds = 1,
        AU_DecimalDegrees = 2,
        AU_Mil = 3
    };
    // How a grade or a slope, held as its angle from the vertical, is written: the rise as
    // a percentage of the run, or the ratio 1:n of rise to run.
    enum GradientFormE : short
    {
        GF_Percent = 0,
        GF_Ratio = 1,
        GF_PerMille = 2
    };

    // Which coordinate of a pair a page shows first.
    enum CoordinateOrderE : short
    {
        CO_EastingFirst = 0,
        CO_NorthingFirst = 1
    };
    // The direction formats of the framework's settings, by their codes.
    static constexpr short MAX_DIRECTION_FORMAT = 3;
    // The event each settings notifier announces, with the new value as its argument.
    static constexpr long EVT_SettingChanged = 1;

    static ConfigC* Instance();

    // How chainages are written where the surveyor chooses the notation (cut sheets): 0 as
    // a plain number, 1 "1 234.567", 2 "1+234.567", 3 "12+34.567", 4 "1.2+34.567".
    static constexpr short MAX_STATION_FORMAT = 4;
    short GetStationFormat() const { return m_nStationFormat; }
    void SetStationFormat(short nFormat) { m_nStationFormat = nFormat; }
    // The framework's code of the distance unit (0 to 6, GUI/DistanceUnit.h) for those that
    // read it: 0 metre, 1 international foot, 3 US survey foot, and the other forms of them.
    short GetDistanceUnitCode() const { return GUI::GetDistanceUnitCode(); }
    bool SetDistanceUnitCode(short nCode) { return GUI::SetDistanceUnitCode(nCode); }

    // The one distance-unit setting (GUI/DistanceUnit.h), as pages that hold the display
    // settings ask for it.
    DistanceUnitE GetDistanceUnit() const { return GUI::GetDistanceUnit(); }
    unsigned short GetDecimalPlacesDistance() const { return m_unDecimalsDistance; }
    void SetDecimalPlacesDistance(unsigned short unDecimals) { m_unDecimalsDistance = unDecimals; }
    // The decimals of the angles that the screens show.
    unsigned short GetDecimalPlacesAngle() const { return m_unDecimalsAngle; }
    void SetDecimalPlacesAngle(unsigned short unDecimals) { m_unDecimalsAngle = unDecimals; }
    AngleUnitE GetAngleUnit() const { return m_eAngleUnit; }
    void SetAngleUnit(AngleUnitE eUnit) { m_eAngleUnit = eUnit; }
    // Grades (of the alignment, of cross slopes) read in percent, batter slopes as ratios,
    // unless the settings are changed.
    GradientFormE GetGradeForm() const { return m_eGradeForm; }
    void SetGradeForm(GradientFormE eForm) { m_eGradeForm = eForm; }
    GradientFormE GetSlopeForm() const { return m_eSlopeForm; }
    void SetSlopeForm(GradientFormE eForm) { m_eSlopeForm = eForm; }
    // Pages that show coordinate pairs or direction prompts observe these to lay their
    // lines out again; only a change is announced.
    CoordinateOrderE GetCoordinateOrder() const { return m_eCoordinateOrder; }
    void SetCoordinateOrder(CoordinateOrderE eOrder);
    OBS::SubjectC& GetCoordinateOrderNotifier() { return m_oCoordinateOrderNotifier; }
    short GetDirectionFormat() const { return m_nDirectionFormat; }
    void SetDirectionFormat(short nFormat);
    OBS::SubjectC& GetDirectionFormatNotifier() { return m_oDirectionFormatNotifier; }

private:
    ConfigC() = default;

    unsigned short m_unDecimalsDistance = DEFAULT_DECIMALS_DISTANCE;
    unsigned short m_unDecimalsAngle = DEFAULT_DECIMALS_ANGLE;
    AngleUnitE m_eAngleUnit = AU_Gon;
    GradientFormE m_eGradeForm = GF_Percent;
    GradientFormE m_eSlopeForm = GF_Ratio;
    CoordinateOrderE m_eCoordinateOrder = CO_EastingFirst;
    short m_nDirectionFormat = 0;
    short m_nStationFormat = 2;
    OBS::SubjectC m_oCoordinateOrderNotifier;
    OBS::SubjectC m_oDirectionFormatNotifier;
};
} // namespace GUI
