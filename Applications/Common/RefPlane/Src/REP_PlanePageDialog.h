#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"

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

// A page of the plane definition on its model: it shows the model's values on the lines
// whose ids name its items. What the surveyor changes there reaches the model through the
// controller's event handler, which also shows, hides and locks the lines that depend on it.
class PlanePageDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    explicit PlanePageDialogC(DefineReferencePlaneModelC* poModel);

    void OnDialogActivated() override;
    // A check that failed asks for the line of its input: the page focuses it, once.
    void ApplyFocusRequest();

protected:
    DefineReferencePlaneModelC* GetPlaneModel() const;
    // The screen's context: one while a new plane is defined, another while a stored one is
    // edited.
    void SetContextNumber(long lNewPlane, long lStoredPlane);
    // The line the page focuses on that request of the model.
    void SetFocusLine(long lFocusRequest, long lLineId);
    ABL::DataManagementPointCtrlC* PointLineOf(long lId) const;
    // The point on the line, or the line emptied when the job has no such point.
    void ShowPoint(long lId, const ODM::DbObjectC& oPoint) const;

private:
    long m_lFocusRequest = 0;
    long m_lFocusLine = 0;
};
} // namespace REP
