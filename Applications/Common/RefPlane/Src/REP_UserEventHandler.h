#pragma once
#include "GUI/UserEventHandlerC.h"

namespace ABL
{
class DataManagementPointCtrlC;
}

namespace REP
{
class DefineReferencePlaneModelC;

// What the surveyor changes on a line of the plane-definition pages goes into the model
// item of the line's id; the point lines keep the model's points in step, and the lines
// that depend on a check box, a choice or a radio group are shown, hidden or locked after
// each change.
class UserEventHandlerC : public GUI::UserEventHandlerC
{
public:
    void OnUserEvent(long lEvent, unsigned long ulCtrlId) override;

    void UpdateCtrlStates();
    void ShowPositivePoint();
    void ResetPositivePoint();
    void ShowOrientationPoint();

private:
    // Null, and said so, while the controller served has no plane-definition model.
    DefineReferencePlaneModelC* GetPlaneModel() const;
    ABL::DataManagementPointCtrlC* GetPointCtrl(unsigned long ulCtrlId) const;
    void OnRadioSelected(DefineReferencePlaneModelC& oModel, unsigned long ulCtrlId);
    void OnValueEntered(DefineReferencePlaneModelC& oModel, unsigned long ulCtrlId);
    void OnPositivePointChanged();
    void OnOrientationPointChanged();
    // The plane the list of stored planes shows is the one described.
    void OnPlaneSelected(DefineReferencePlaneModelC& oModel);
    // False when the offset point's line is missing: nothing else follows then.
    bool RefreshOffset(DefineReferencePlaneModelC& oModel);
    void UpdateOffsetStates(DefineReferencePlaneModelC& oModel);
    void UpdateLocalCoordStates();
    void UpdateOrientationStates();
    void AnnouncePointsChanged(DefineReferencePlaneModelC& oModel);
};
} // namespace REP
