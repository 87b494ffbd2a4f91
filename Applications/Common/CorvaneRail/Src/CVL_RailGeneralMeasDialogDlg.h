#pragma once
#include "CV_GeneralMeasDialog.h"

namespace CVL
{
// The general page of a rail task's measuring: the point id and the reflector height, for
// the stake methods the defined chainage and its increment, for the track check the
// measured cant; where the configuration takes the cants from the defined cants, the
// lower rail's height and the cants of both rails to type in, each staking anew.
class RailGeneralMeasDialogDlgC : public CV::GeneralMeasDialogC
{
public:
    enum LineE : long
    {
        LINE_LowerRailHeight = 9,
        LINE_LeftCant = 10,
        LINE_RightCant = 11,
        LINE_DefinedCantsText = 12,
        LINE_UseMeasuredCant = 13,
        LINE_MeasuredCant = 14,
        LINE_CheckSpacer = 15
    };

    RailGeneralMeasDialogDlgC();

    long GetCtrlLineId(long lPosition) override;
    GUI::BaseCtrlC* CreateCtrl(long lLineId, unsigned short& unIndentation) override;
    void OnCommand(long lEventId, long lArgument) override;
    // The typed lower rail's height and cants show what the set-out model holds.
    void UpdateCtrls() override;
    // The measured cant is typed only while it is to be used.
    void UpdateCtrlStates() override;
    // A switch of the cants' source or of the reflector height's direction while the page
    // is open: the page takes the lines and the height's prompt of the new setting.
    void OnConfigChanged(long lChangeId, long lArgument) override;

private:
    static bool UsesDefinedCants();
    // The gauge device's reflector and a reflector held perpendicular to the track have a
    // height across the rails, not a plumb one.
    static bool IsHeightAcrossTrack();
    void UpdateHeightPrompt(GUI::BaseCtrlC& oLine) const;
    // The lines the setting wants that the page lacks, each before the next line it has.
    void AddMissingLines();

    // The framework's own prompt of the height line, given back when the height is plumb
    // again.
    StringC m_strPlumbHeightLabel;
};
} // namespace CVL
