#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "OBS/MemberCommandC.h"

namespace ABL
{
class DataManagementPointCtrlC;
}
namespace ODM
{
class DbObjectC;
}

namespace REP
{
class DefineReferencePlaneModelC;

// A page of the plane definition on its model: what the surveyor changes on a line goes
// into the model at once, and the page then shows the model again, so that lines that
// depend on the change appear, vanish or take the value the model computed.
class PlanePageDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    explicit PlanePageDialogC(DefineReferencePlaneModelC* poModel);

    void OnDialogActivated() override;
    // A check that failed asks for the line of its input: the page focuses it, once.
    void ApplyFocusRequest();

protected:
    DefineReferencePlaneModelC* GetPlaneModel() const;
    // Called once the page has its lines.
    void FollowLines();
    // The line the page focuses on that request of the model.
    void SetFocusLine(long lFocusRequest, long lLineId);
    ABL::DataManagementPointCtrlC* PointLineOf(long lId) const;
    // The point on the line, or the line emptied when the job has no such point.
    void ShowPoint(long lId, const ODM::DbObjectC& oPoint) const;

private:
    void OnLineEvent(long lEventId, long lLineId);

    OBS::MemberCommandC<PlanePageDialogC> m_oLineObserver;
    long m_lFocusRequest = 0;
    long m_lFocusLine = 0;
    // A line the page itself sets announces it too: that is no change by the surveyor.
    mutable bool m_bShowing = false;
};
} // namespace REP
