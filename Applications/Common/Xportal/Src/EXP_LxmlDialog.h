#pragma once
#include "EXP_BaseDialog.h"
#include "OBS/MemberCommandC.h"

namespace EXP
{
class LxmlModelC;

// The LandXML export's page: the export's lines and, in LandXML 1.2 with the design job
// offered, the design kind and a job of that kind (road, rail, tunnel, DTM) to go with the
// job; the style-sheet build chooses the style sheet of the format folder, whose extension
// the file name takes.
class LxmlDialogC : public BaseDialogC
{
public:
    enum LxmlCtrlIdE : long
    {
        CTRL_StyleSheet = 7,
        CTRL_StyleSheetDescription = 9,
        CTRL_DesignJob = 10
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
    void AddDesignLines();
    void AddStyleSheetLines();
    // The design-job line of the model's kind in place of the one shown; none for no kind.
    void ReplaceDesignJobLine();
    void ShowDesignLines();
    ABL::JobComboBoxC* GetDesignJobBox() const;
    void OnStyleSheetChanged(long lEvent, long lCtrlId);

    GUI::ComboLineCtrlC* m_poDesignJobCtrl = nullptr;
    long m_lShownJobType = 0; // the kind whose line is shown
    OBS::MemberCommandC<LxmlDialogC> m_oStyleSheetCommand;
};
} // namespace EXP
