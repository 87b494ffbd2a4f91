/*
 * Makes the survey dialog create the total station's own page.
 */
#include "REF_TPS_SurveyDialog.h"

#include "REF_TPS_SurveyPageDialog.h"

namespace REF::TPS
{
GUI::BaseDialogC* TpsSurveyDialogC::CreateSurveyPage()
{
    return MakeSurveyPage<TpsSurveyPageDialogC>();
}
} // namespace REF::TPS
