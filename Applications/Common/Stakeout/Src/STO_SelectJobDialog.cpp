/*
 * Fills the job page once the dialog has been created. The active measuring sensor picks one of
 * the two settings models, and that model's DTM use decides which of the framework's job lines are
 * made and added.
 */
#include "STO_SelectJobDialog.h"

#include "STO_ConfigModel.h"
#include "ABL/AppSystemInfoC.h"
#include "ABL/SystemStateC.h"
#include "GUI/ComboLineCtrlC.h"
#include "UTL/Report.h"

namespace STO
{
SelectJobDialogC::SelectJobDialogC(ConfigModelC* poTpsConfigModel, ConfigModelC* poGpsConfigModel)
    : m_poTpsConfigModel(poTpsConfigModel), m_poGpsConfigModel(poGpsConfigModel)
{
}

ConfigModelC* SelectJobDialogC::GetActiveConfigModel(ConfigModelC* poTpsConfigModel, ConfigModelC* poGpsConfigModel)
{
    // Any sensor other than GNSS takes the TPS settings. A missing model is reported but still
    // returned as null, so callers have to check.
    if (ABL::SystemStateC::Instance()->GetMeasSensor() == ABL::SystemStateC::SENSOR_GNSS)
    {
        if (poGpsConfigModel == nullptr)
            UTL_ASSERT_TEXT("0 != m_poGpsConfigModel");
        return poGpsConfigModel;
    }
    if (poTpsConfigModel == nullptr)
        UTL_ASSERT_TEXT("0 != m_poTpsConfigModel");
    return poTpsConfigModel;
}

void SelectJobDialogC::OnDialogCreated()
{
    const ConfigModelC* poModel = GetActiveConfigModel(m_poTpsConfigModel, m_poGpsConfigModel);
    // With no model the value falls back to 0, which still offers the data job. 0 shows the data
    // job alone, 1 the DTM job alone and 2 both.
    const long lDtmUse = poModel == nullptr ? 0 : poModel->GetDtmUse();
    if (lDtmUse == 0 || lDtmUse == 2)
    {
        if (GUI::BaseCtrlC* poData = ABL::AppSystemInfoC::Instance()->CreateDynCtrl(CTRL_DataJob))
        {
            poData->SetLabel(StringC(0, TOK_DataJob));
            AddCtrl(poData);
        }
        else
        {
            UTL_ASSERT_TEXT("false");
        }
        InsertEmptyLine(LINE_SPACE);
    }
    if (lDtmUse == 1 || lDtmUse == 2)
    {
        if (GUI::BaseCtrlC* poDtm = ABL::AppSystemInfoC::Instance()->CreateDynCtrl(CTRL_DtmJob))
            AddCtrl(poDtm);
        else
            UTL_ASSERT_TEXT("false");
    }
}
} // namespace STO
