/*
 * Ties a page of the plane definition to its model: typed access, the help context, a pending
 * focus request and the display of a point on a line. A page registers its line with SetFocusLine;
 * each activation compares that registration with the model's request and moves the focus on a
 * match.
 */
#include "REP_PlanePageDialog.h"
#include "ABL/DataManagementPointCtrlC.h"
#include "REP_DefineRefPlaneModel.h"
#include "UTL/Report.h"

#include <string>

namespace REP
{
PlanePageDialogC::PlanePageDialogC(DefineReferencePlaneModelC* poModel)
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

void PlanePageDialogC::SetContextNumber(long lNewPlane, long lStoredPlane)
{
    const DefineReferencePlaneModelC* poModel = GetPlaneModel();
    // Without a model the page takes the context of a new plane.
    SetHelpId(poModel == nullptr || poModel->GetPlaneRecordRef().IsNull() ? lNewPlane : lStoredPlane);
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
    // A request that does not match stays in the model for the page it belongs to. A line id of 0
    // means that none was registered.
    if (poModel == nullptr || m_lFocusLine == 0 || poModel->GetFocusRequest() != m_lFocusRequest)
    {
        return;
    }
    if (!SetFocus(m_lFocusLine))
    {
        UTL_ASSERT_TEXT("SetFocus(m_lFocusLine)");
    }
    // The request is cleared even when SetFocus failed; otherwise the next activation would try
    // again.
    poModel->SetFocusRequest(DefineReferencePlaneModelC::FOCUS_None);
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
    // The null test comes first so that GetId is asked only of a real point. The id goes over as
    // decimal text: 42 becomes "42".
    if (oPoint.IsNull() || !poLine->SelectPoint(StringC(std::to_wstring(oPoint.GetId())), true))
    {
        poLine->OnTextEntered(StringC());
    }
}
} // namespace REP
