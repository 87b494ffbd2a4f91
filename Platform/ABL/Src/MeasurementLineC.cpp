/*
 * Shows one value of the current measurement in a read-only line. The value kind picks the input
 * control at construction, and Refresh picks the same control again to fill it. Angles and
 * distances come from the survey model's current record, coordinates from its position interface.
 * Whatever is not available empties the field, so no old value stays on display.
 */
#include "ABL/MeasurementLineC.h"

#include "ABL/SurveyModelC.h"
#include "GMP/UndefinedValue.h"
#include "GUI/ComboLineNumberInputC.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/OrlaCoreFacade.h"

#include <cmath>

namespace ABL
{
namespace
{
bool IsDistance(MeasurementLineC::ValueE eValue)
{
    // Everything but the two angles counts, so coordinates and heights also use the distance
    // control.
    return eValue != MeasurementLineC::MV_Hz && eValue != MeasurementLineC::MV_V;
}

bool IsOfPosition(MeasurementLineC::ValueE eValue)
{
    return eValue == MeasurementLineC::MV_East || eValue == MeasurementLineC::MV_North ||
           eValue == MeasurementLineC::MV_Height;
}
} // namespace

MeasurementLineC::MeasurementLineC(unsigned short unLineId, ValueE eValue, unsigned long ulLabelTok)
    : SurveyModelLineC(IsDistance(eValue) ? IC_Distance : eValue == MV_Hz ? IC_AngleHz : IC_Angle, ulLabelTok),
      m_eValue(eValue)
{
    SetId(unLineId);
    SetCtrlState(CS_FocusUnable);
    Refresh();
}

void MeasurementLineC::Refresh()
{
    GUI::ComboLineNumberInputC* poInput = IsDistance(m_eValue) ? GetDistanceInputCtrl()
                                          : m_eValue == MV_Hz  ? GetAngleHzInputCtrl()
                                                               : GetAngleInputCtrl();
    const SurveyModelC* poModel = GetSurveyModel();
    if (poInput == nullptr)
    {
        return;
    }
    // Handled before the record check, because a position needs no current record.
    if (IsOfPosition(m_eValue))
    {
        ShowPosition(*poInput);
        return;
    }
    if (poModel == nullptr || !poModel->HasCurrentRecord())
    {
        poInput->SetEmpty();
        return;
    }
    const TPI::MeasDataC oRecord = poModel->GetCurrentRecord();
    // A distance needs the angles as well: the horizontal distance and the height difference are
    // derived from both.
    if (!oRecord.HasAngles() || (IsDistance(m_eValue) && !oRecord.HasDistance()))
    {
        poInput->SetEmpty();
        return;
    }
    switch (m_eValue)
    {
    case MV_Hz:
        poInput->SetValue(oRecord.m_dHz);
        break;
    case MV_V:
        poInput->SetValue(oRecord.m_dV);
        break;
    case MV_SlopeDistance:
        poInput->SetValue(oRecord.m_dSlopeDistance);
        break;
    case MV_HeightDifference:
        // The instrument height is read from the setup current at this moment, so a change shows
        // up at the next Refresh.
        poInput->SetValue(TPI::OrlaCoreFacade::ComputeHeightDifference(oRecord, TPI::InstrumentSetupC().GetInstrumentHeight()));
        break;
    case MV_HorizontalDistance:
        // m_dV is in radians and counted from the vertical: a slope distance of 100 at pi/2 gives
        // 100, at pi/6 it gives 50. Beyond pi the sine turns negative, hence the absolute value.
        poInput->SetValue(std::abs(oRecord.m_dSlopeDistance * std::sin(oRecord.m_dV)));
        break;
    // Already dealt with by ShowPosition above.
    case MV_East:
    case MV_North:
    case MV_Height:
        break;
    }
}

void MeasurementLineC::ShowPosition(GUI::ComboLineNumberInputC& oInput) const
{
    const auto* poPosition = dynamic_cast<const SurveyModelPositionI*>(GetSurveyModel());
    // A model without the position interface gives a default position, which then has to pass the
    // same checks below.
    const SensorData::PositionC oCurrent = poPosition == nullptr ? SensorData::PositionC() : poPosition->GetPositionRecord();
    const double dValue = m_eValue == MV_East    ? oCurrent.GetEast()
                          : m_eValue == MV_North ? oCurrent.GetNorth()
                                                 : oCurrent.GetHeight();
    // East and north need a plan position, a height needs the third dimension.
    const short nNeeded = m_eValue == MV_Height ? 3 : 2;
    if (oCurrent.GetDimension() < nNeeded || GMP::IsUndefined(dValue))
    {
        oInput.SetEmpty();
        return;
    }
    oInput.SetValue(dValue);
}
} // namespace ABL
