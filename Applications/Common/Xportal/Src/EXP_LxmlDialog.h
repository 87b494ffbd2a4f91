#pragma once
#include "EXP_BaseDialog.h"
#include "OBS/MemberCommandC.h"

namespace EXP
{
class LxmlModelC;

// The LandXML export's page: the export's lines and, in LandXML 1.2 with the design job
// offered, the design kind, whose jobs (road, rail, tunnel, DTM) the job line then offers;
// the style-sheet build chooses the style sheet of the format folder, whose extension the
// file name takes.
class LxmlDialogC : public BaseDialogC
{
public:
    enum LxmlCtrlIdE : long
    {
        CTRL_StyleSheet = 7,
        CTRL_StyleSheetLabel = 8,
        CTRL_StyleSheetDescription = 9
    };
    // As much of a style sheet's description as its line shows.
    static constexpr size_t SHOWN_DESCRIPTION = 90;

    explicit LxmlDialogC(LxmlModelC* poModel);
    ~LxmlDialogC() override;

    void UpdateCtrls() override;
    // Beside the export's lines the design kind and job; a design kind keeps the settings
    // at LandXML 1.2 with the design job until it is none again.
    void StoreCtrls() override;

protected:
    void OnJobTypeChanged(long lEvent, long lCtrlId) override;

private:
    LxmlModelC* GetLxmlModel() const;
    void AddStyleSheetLines();
    // The kind whose jobs the job line offers: none while no design job is offered.
    long ChosenJobType() const;
    // The job line of the chosen kind in place of the one shown: a job of that kind is the
    // job exported, and the file is named after it.
    void ReplaceJobLine();
    void ShowDesignLines();
    void OnStyleSheetChanged(long lEvent, long lCtrlId);

    long m_lShownJobType = -1; // the kind whose job line is shown; none made yet
    OBS::MemberCommandC<LxmlDialogC> m_oStyleSheetCommand;
};
} // namespace EXP
