#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"

namespace GUI
{
class ComboLineCtrlC;
}

namespace REP
{
class DefineReferencePlaneModelC;

// The general page of a plane's points: its name and the number of points in use, the
// standard deviation and the largest distance of the last fit, each line carrying the
// model's item id.
class ManagePointsGeneralPageDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    ManagePointsGeneralPageDialogC(DefineReferencePlaneModelC* poModel, bool bPlaneIdEditable);

    void UpdateCtrls() override;
    void StoreCtrls() override;

private:
    DefineReferencePlaneModelC* GetPlaneModel() const;
    GUI::ComboLineCtrlC* LineOf(long lId) const;
    bool m_bPlaneIdEditable;
};
} // namespace REP
