/*
 * Fills a fourth stake difference line in the crown methods by overriding two virtual steps of the
 * third line, whose event handlers still decide when these steps run.
 */
#include "CV_DelValFourComboLine.h"

#include "CV_ConfigContainer.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "CV_MeasPageRoutines.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr unsigned long TOK_RightCrossSlope = 302;
} // namespace

void DelValFourComboLineC::SetupForStakeMode()
{
    if (ConfigContainerC::Instance()->GetActiveRoadConfigModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The base version is not called, so outside the crown methods the label already set stays.
    if (IsCrownSetoutMethodActive())
    {
        SetLabel(ODM::DbApplicationC::AT_Corvane, TOK_RightCrossSlope);
    }
}

void DelValFourComboLineC::RefreshValue()
{
    const SetoutModelC* poSetoutModel = GetSetoutModel();
    if (ConfigContainerC::Instance()->GetActiveRoadConfigModel() == nullptr || poSetoutModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Likewise, value and label are both left alone outside the crown methods.
    if (IsCrownSetoutMethodActive())
    {
        ShowDistance(poSetoutModel->GetDouble(MVI_DelVosPntXslRht));
        Relabel(TOK_RightCrossSlope);
    }
}
} // namespace CV
