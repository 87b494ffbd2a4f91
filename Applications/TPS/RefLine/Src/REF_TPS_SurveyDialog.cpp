#include "REF_TPS_SurveyDialog.h"

#include "REF_TPS_SurveyPageDialog.h"

#include "UTL/Report.h"

namespace REF::TPS
{
GUI::BaseDialogC* TpsSurveyDialogC::CreateSurveyPage()
{
    if (GetController() == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pController");
    }
    SurveyModelC* poSurveyModel = GetSurveyModel();
    if (poSurveyModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poSurveyModel");
        return nullptr;
    }
    return new TpsSurveyPageDialogC(10010, GetController(), poSurveyModel);
}
} // namespace REF::TPS
