#pragma once
#include "CV_OffsetsMeasDialog.h"
#include "ODM/DbObjectC.h"

namespace GUI
{
class ControllerC;
}

namespace CVN
{
class StakeModelC;

// The offsets page (20) of the face and the profile stake-out: where on the design profile
// the point to stake lies, by its offsets, a distance along the profile, an element and the
// fraction along it, a distance from the top or a job point; with the drilling pattern's
// jumbo guidance also the jumbo's angle corrections. Every value is the stake model's; an
// entered definition makes the method compute the point again.
class TunnelOffsetsMeasDialogC : public CV::OffsetsMeasDialogC
{
public:
    enum LineE : long
    {
        LINE_ApplyOffsets = 3,
        LINE_HorizOffset = 5,
        LINE_VertOffset = 6,
        LINE_InputMethod = 13,
        LINE_ProfileOffset = 14,
        LINE_Fraction = 15,
        LINE_JobPoint = 16,
        LINE_Step = 17,
        LINE_JumboHz = 18,
        LINE_JumboV = 19,
        LINE_DistAlongProfile = 320,
        LINE_Element = 322,
        LINE_DistFromTop = 334
    };
    // The definition types of item 324.
    enum DefinitionE : long
    {
        OT_Height_Offset = 0,
        OT_DistAlong = 1,
        OT_ElementPercent = 2,
        OT_DistFromTop = 3,
        OT_FromJob = 4
    };
    // A coordinate beyond this is no offset but a grid coordinate, and gives 0.
    static constexpr double MAX_JOB_OFFSET = 1000.0;

    explicit TunnelOffsetsMeasDialogC(GUI::ControllerC* poController);
    ~TunnelOffsetsMeasDialogC() override;

    long GetCtrlLineId(long lPosition) override;
    GUI::BaseCtrlC* CreateCtrl(long lLineId, unsigned short& unIndentation) override;
    // The jumbo guidance type changed (5101): the lines follow it.
    void OnConfigChanged(long lChangeId, long lArgument) override;
    void OnModelItemChanged(long lItemId, long lArgument) override;
    // Switches the tunnel lines with the apply switch, then the keys of the measuring.
    void UpdateCtrlStates() override;
    void OnCommand(long lEventId, long lArgument) override;
    // The offsets of the point chosen on line 16.
    virtual void TakeOffsetsFromPoint();

    void OnDialogActivated() override;
    void UpdateCtrls() override;

    // The lines of the definition type and of the jumbo settings.
    void RebuildInputLines();

private:
    StakeModelC* GetStakeModel() const;
    void Recompute();
    void AddLine(long lLineId);
    // The point chosen before, chosen on the new line 16, which takes its offsets.
    void ChooseAgain(const ODM::DbObjectC& oPoint);

    GUI::ControllerC* m_poController;
};
} // namespace CVN
