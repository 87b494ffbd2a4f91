#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "OBS/SubjectC.h"

namespace GUI
{
class ComboLineCtrlC;
}

namespace REF
{
class SelectSegmentModelC;

// The segment page: the line, the segment's number (typed or stepped), its kind, length
// and start chainage, greyed while the settings count distances along the line. A number
// typed in shows its segment at once.
class SelectSegmentTabSegmentDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC, public OBS::CommandC
{
public:
    enum CtrlE : long
    {
        CTL_Line = 1,
        CTL_SegmentNo = 2,
        CTL_SegmentType = 3,
        CTL_Length = 4,
        CTL_StartChainage = 6
    };
    static constexpr long DIALOG_NUMBER = 699;

    explicit SelectSegmentTabSegmentDialogC(SelectSegmentModelC* poModel);
    ~SelectSegmentTabSegmentDialogC() override;

    void Execute(long lEventId, long lCtrlId) override;
    void OnDialogActivated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;
    GUI::ComboLineCtrlC* GetCtrlLine(long lId) const;

private:
    SelectSegmentModelC* GetSegmentModel() const;
};
} // namespace REF
