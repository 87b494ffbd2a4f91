/*
 * Supplies the total-station side of the survey dialog: typed access to the attached model, and a
 * survey page built from that model and the survey controller.
 */
#include "SXS_TPS_SurveyDialog.h"

#include <new>
#include "SXS_SurveyAppl.h"
#include "SXS_TPS_SurveyController.h"
#include "SXS_TPS_SurveyPage.h"
#include "SXS_TPS_TpsSxsSurveyModel.h"
#include "UTL/Report.h"

namespace SXS::TPS
{
TpsSxsSurveyModelC* TpsSurveyDialogC::GetTpsSurveyModel() const
{
    if (GetModel() == nullptr)
    {
        UTL_ASSERT_TEXT("ModelHandlerC::GetModel() != 0");
    }
    return dynamic_cast<TpsSxsSurveyModelC*>(GetModel());
}

SxsSurveyModelC* TpsSurveyDialogC::GetSxsSurveyModel() const
{
    auto* poModel = dynamic_cast<TpsSxsSurveyModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poModel");
    }
    return poModel;
}

GUI::BaseDialogC* TpsSurveyDialogC::CreateSurveyPage()
{
    auto* pController = dynamic_cast<TpsSurveyControllerC*>(GetSurveyController());
    if (pController == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pController");
    }
    // When memory runs out this form of new gives null instead of throwing, so the caller has to
    // allow for a missing page.
    return new (std::nothrow) TpsSurveyPageDialogC(SxsSurveyApplC::APP_ID, pController, GetTpsSurveyModel());
}
} // namespace SXS::TPS
