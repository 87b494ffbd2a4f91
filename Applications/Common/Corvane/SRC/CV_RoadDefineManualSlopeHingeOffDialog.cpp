/*
 * Lays out the hinge page in two parts: three fixed lines handed out by index for the manual-slope
 * methods, and lines that depend on the hinge height type. RebuildHingeCtrls takes the second part
 * down and puts it up again through AddHingeCtrl, reading the type from the active set-out model.
 * UpdateCtrls only refreshes lines and adds none.
 */
#include "CV_RoadDefineManualSlopeHingeOffDialog.h"

#include "CV_ConfigContainer.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "GUI/BaseCtrlC.h"
#include "UTL/Report.h"

#include <iterator>

namespace CV
{
namespace
{
constexpr long LINES_HINGE[] = {12, 15, 14};
// The lines that follow the hinge height type, in the order they are taken down.
constexpr long LINES_BY_TYPE[] = {16, 23, 10, 11};

bool IsManualSlopeMethod(long lMethod)
{
    return lMethod == 4 || lMethod == 504 || lMethod == 8 || lMethod == 509;
}
} // namespace

long RoadDefineManualSlopeHingeOffDialogC::GetCtrlLineId(unsigned short unIndex)
{
    return IsManualSlopeMethod(ConfigContainerC::Instance()->GetActiveSetoutMethodId())
               ? LineAt(LINES_HINGE, std::size(LINES_HINGE), unIndex)
               : LINE_End;
}

void RoadDefineManualSlopeHingeOffDialogC::AddHingeCtrl(long lLineId)
{
    unsigned short unIndentation = 0;
    GUI::BaseCtrlC* poCtrl = CreateCtrl(lLineId, unIndentation);
    if (!AddCtrl(poCtrl, lLineId, unIndentation))
    {
        UTL_ASSERT_TEXT("AddCtrl(CreateCtrl(lCtrlId,nIndentation), lCtrlId, nIndentation)");
        return;
    }
    InitCtrl(lLineId);
}

void RoadDefineManualSlopeHingeOffDialogC::RebuildHingeCtrls()
{
    const SetoutModelC* poSetoutModel = ConfigContainerC::Instance()->GetActiveSetoutModel();
    if (poSetoutModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Each type shows only part of these lines, so absent ones are passed over. The subject is
    // reached through the control and is therefore detached before RemoveCtrl.
    for (const long lLineId : LINES_BY_TYPE)
    {
        if (GUI::BaseCtrlC* poCtrl = GetCtrl(lLineId))
        {
            DetachCtrlSubject(&poCtrl->GetSubject());
            RemoveCtrl(lLineId);
        }
    }
    // The order of the calls is the order in which the lines are added: type 3 gives the DTM line,
    // then the height. A type without a case, such as 2, leaves none of the four lines on the
    // page.
    switch (poSetoutModel->GetLong(MVI_SlpHngTyp))
    {
    case 0:
    case 1:
        AddHingeCtrl(LINE_HingeHeight);
        return;
    case 3:
        AddHingeCtrl(LINE_Dtm);
        AddHingeCtrl(LINE_HingeHeight);
        return;
    case 4:
        AddHingeCtrl(LINE_XSlopePair);
        AddHingeCtrl(LINE_XSlopeRightName);
        AddHingeCtrl(LINE_HingeHeight);
        return;
    default:
        UTL_ASSERT_TEXT("false");
        return;
    }
}

void RoadDefineManualSlopeHingeOffDialogC::UpdateCtrls()
{
    for (const long lLineId : {LINE_ManualHinge, LINE_HingeOffset, LINE_HingeType, LINE_HingeHeight, LINE_Dtm, LINE_XSlopePair,
                               LINE_XSlopeRightName})
    {
        InitCtrl(lLineId);
    }
}
} // namespace CV
