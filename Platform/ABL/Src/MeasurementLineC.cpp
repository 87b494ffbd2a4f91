#include "ABL/MeasurementLineC.h"

#include "ABL/SurveyModelC.h"
#include "GUI/ComboLineNumberInputC.h"

namespace ABL
{
MeasurementLineC::MeasurementLineC(unsigned short unLineId, ValueE eValue, unsigned long ulLabelTok)
    : SurveyModelLineC(eValue == MV_SlopeDistance ? IC_Distance : eValue == MV_Hz ? IC_AngleHz : IC_Angle, ulLabelTok),
      m_eValue(eValue)
{
    SetId(unLineId);
    SetCtrlState(CS_FocusUnable);
    Refresh();
}

void MeasurementLineC::Refresh()
{
    GUI::ComboLineNumberInputC* poInput = m_eValue == MV_SlopeDistance ? GetDistanceInputCtrl()
                                          : m_eValue == MV_Hz          ? GetAngleHzInputCtrl()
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
    if (!oRecord.HasAngles() || (m_eValue == MV_SlopeDistance && !oRecord.HasDistance()))
    {
        poInput->SetEmpty();
        return;
    }
    poInput->SetValue(m_eValue == MV_Hz ? oRecord.m_dHz : m_eValue == MV_V ? oRecord.m_dV : oRecord.m_dSlopeDistance);
}
} // namespace ABL
