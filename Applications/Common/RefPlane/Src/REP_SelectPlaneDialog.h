#pragma once
#include "REP_PlanePageDialog.h"

namespace REP
{
class PlaneComboBoxCtrlC;

// One of the job's stored planes, with its point count and the date and time it was
// stored last; the plane shown is loaded into the model at once. ENTER on the plane line
// opens the table of the job's planes.
class SelectPlaneDialogC : public PlanePageDialogC
{
public:
    explicit SelectPlaneDialogC(DefineReferencePlaneModelC* poModel);

    void UpdateCtrls() override;

private:
    PlaneComboBoxCtrlC* PlaneBox() const;
    void ShowPlane();
};
} // namespace REP
