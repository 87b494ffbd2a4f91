#include "REP_PlanePageDialog.h"
#include "ABL/DataManagementPointCtrlC.h"
#include "REP_DefineRefPlaneModel.h"
#include "UTL/Report.h"

#include <string>

namespace REP
{
PlanePageDialogC::PlanePageDialogC(DefineReferencePlaneModelC* poModel)
    : m_oLineObserver(this, &PlanePageDialogC::OnLineEvent)
{
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
}

DefineReferencePlaneModelC* PlanePageDialogC::GetPlaneModel() const
{
    return dynamic_cast<DefineReferencePlaneModelC*>(GetModel());
}

void PlanePageDialogC::OnDialogActivated()
{
    GUI::StandardDialogC::OnDialogActivated();
    ApplyFocusRequest();
}

void PlanePageDialogC::SetFocusLine(long lFocusRequest, long lLineId)
{
    m_lFocusRequest = lFocusRequest;
    m_lFocusLine = lLineId;
}

void PlanePageDialogC::ApplyFocusRequest()
{
    DefineReferencePlaneModelC* poModel = GetPlaneModel();
    if (poModel == nullptr || m_lFocusLine == 0 || poModel->GetFocusRequest() != m_lFocusRequest)
    {
        return;
    }
    if (!SetFocus(m_lFocusLine))
    {
        UTL_ASSERT_TEXT("SetFocus(m_lFocusLine)");
    }
    poModel->SetFocusRequest(DefineReferencePlaneModelC::FOCUS_None);
}

void PlanePageDialogC::FollowLines()
{
    for (size_t n = 0; n < GetCtrlCount(); ++n)
    {
        GetCtrlAt(n)->GetSubject().Attach(&m_oLineObserver);
    }
}

ABL::DataManagementPointCtrlC* PlanePageDialogC::PointLineOf(long lId) const
{
    return dynamic_cast<ABL::DataManagementPointCtrlC*>(GetCtrl(lId));
}

void PlanePageDialogC::ShowPoint(long lId, const ODM::DbObjectC& oPoint) const
{
    ABL::DataManagementPointCtrlC* poLine = PointLineOf(lId);
    if (poLine == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_bShowing = true;
    if (oPoint.IsNull() || !poLine->SelectPoint(StringC(std::to_wstring(oPoint.GetId())), true))
    {
        poLine->OnTextEntered(StringC());
    }
    m_bShowing = false;
}

void PlanePageDialogC::OnLineEvent(long /*lEventId*/, long /*lLineId*/)
{
    if (m_bShowing)
    {
        return;
    }
    m_bShowing = true;
    StoreCtrls();
    m_bShowing = false;
    UpdateCtrls();
}
} // namespace REP
