#pragma once
#include "REP_PlanePageDialog.h"

namespace GUI
{
class RadioButtonCtrlC;
}

namespace REP
{
// How a plane is come by: from points measured now, from points of the job, or one of the
// job's stored planes, a choice offered only while the job holds one.
class CreateOrSelectPlaneDialogC : public PlanePageDialogC
{
public:
    explicit CreateOrSelectPlaneDialogC(DefineReferencePlaneModelC* poModel);

    void UpdateCtrls() override;

private:
    GUI::RadioButtonCtrlC* m_poMeasureRadioButton;
    GUI::RadioButtonCtrlC* m_poSelectPlaneRadioButton;
};
} // namespace REP
