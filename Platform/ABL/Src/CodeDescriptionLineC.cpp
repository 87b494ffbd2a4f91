/*
 * Shows the description that belongs to the survey model's current thematic code, on a line that
 * cannot take the focus. Refresh looks the code up by name and type in the job database.
 */
#include "ABL/CodeDescriptionLineC.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/CodeList.h"
#include "ABL/ReportDbError.h"
#include "ABL/SurveyModelC.h"
#include "GUI/ComboLineStringInputC.h"
#include "ODM/DbErrorC.h"

namespace ABL
{
CodeDescriptionLineC::CodeDescriptionLineC() : SurveyModelLineC(IC_String, LABEL_TOK)
{
    SetId(LINE_ID);
    SetCtrlState(CS_FocusUnable);
}

void CodeDescriptionLineC::Refresh()
{
    const SurveyModelC* poModel = GetSurveyModel();
    CodeS oCode;
    try
    {
        if (poModel != nullptr)
        {
            LoadCode(FindCode(poModel->GetThematicCode(), poModel->GetThematicCodeType(),
                              AppSystemInfoC::Instance()->GetJobDatabase(AppSystemInfoC::JM_MeasJob)),
                     oCode);
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        ReportDbError(oError, false);
    }
    // Set on every path: with no model or an unknown code oCode is still empty, which clears the
    // text of the code shown before.
    GetStringInputCtrl()->SetString(oCode.strDescription);
}
} // namespace ABL
