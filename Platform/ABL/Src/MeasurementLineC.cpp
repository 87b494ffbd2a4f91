#include "ABL/MeasurementLineC.h"

#include "ABL/SurveyModelC.h"
#include "GUI/ComboLineNumberInputC.h"

#include <cmath>

namespace ABL
{
namespace
{
bool IsDistance(MeasurementLineC::ValueE eValue)
{
    return eValue == MeasurementLineC::MV_SlopeDistance || eValue == MeasurementLineC::MV_HeightDifference;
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
    if (poModel == nullptr || !poModel->HasCurrentRecord())
    {
        poInput->SetEmpty();
        return;
    }
    const TPI::MeasDataC oRecord = poModel->GetCurrentRecord();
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
        poInput->SetValue(oRecord.m_dSlopeDistance * std::cos(oRecord.m_dV));
        break;
    }
}
} // namespace ABL
