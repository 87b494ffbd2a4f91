#pragma once
#include "GUI/StandardDialogC.h"
#include "OBS/MemberCommandC.h"

namespace GUI
{
class ComboLineCtrlC;
}

namespace CV
{
class AlignmentInfoModelC;

// The values of one computed point, in the lines of the active method's information page,
// with a chooser of the point.
class CogoAlignmentResultsInfoDialogC : public GUI::StandardDialogC
{
public:
    static constexpr long DLG_ResultInfo = 66;
    static constexpr long LINE_PointChooser = 1;

    CogoAlignmentResultsInfoDialogC();
    ~CogoAlignmentResultsInfoDialogC() override;

    void SetAlignmentInfoModel(AlignmentInfoModelC* poModel) { m_poModel = poModel; }
    void OnDialogActivated() override;
    void UpdateCtrls() override;
    void OnCtrlChanged(long lEventId, long lLineId);

private:
    void BuildInfoLines();
    void FillPointChooser();

    AlignmentInfoModelC* m_poModel = nullptr;
    OBS::MemberCommandC<CogoAlignmentResultsInfoDialogC> m_oObserver;
};
} // namespace CV
