/*
 * Shows the framework's job chooser and mirrors its selection into the job selection model. The
 * constructor creates the line, gives it a local id and attaches to its events; the destructor
 * detaches again. Activation and change events both end in OnCtrlChanged, which copies job name
 * and device, so the controller can read the model without knowing the control.
 */
#include "CV_CogoJobSelectionDialog.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/JobComboBoxC.h"
#include "ABL/JobSelectLineC.h"
#include "CV_ApiGeneralRoutines.h"
#include "CV_CogoJobSelectionModel.h"
#include "CV_ConfigContainer.h"
#include "GUI/ComboLineCtrlC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr unsigned long P_COGO_JOB_TOK = 998;

ABL::JobComboBoxC* JobBoxOf(const GUI::StandardDialogC& oDialog)
{
    const auto* poLine = dynamic_cast<const GUI::ComboLineCtrlC*>(oDialog.GetCtrl(CogoJobSelectionDialogC::LINE_Job));
    // Null when the line is missing or its combo box is not a job box; callers have to test for
    // it.
    return poLine == nullptr ? nullptr : dynamic_cast<ABL::JobComboBoxC*>(poLine->GetComboBoxInputCtrl());
}
} // namespace

CogoJobSelectionDialogC::CogoJobSelectionDialogC(GUI::ModelC* poModel)
{
    SetDialogNumber(DLG_SelectJob);
    SetTitle(GetPanelTitle(DLG_SelectJob));
    SetModel(poModel);
    GUI::ComboLineCtrlC* poLine =
        ABL::AppSystemInfoC::Instance()->CreateComboLine(ABL::JobSelectLineC::LINE_ID, ABL::AppSystemInfoC::FRAMEWORK_APPL);
    if (poLine == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poJobLine");
        return;
    }
    // Replaces the framework's line id. JobBoxOf, the event filter and the destructor all look for
    // LINE_Job, so this has to stay in step with them.
    poLine->SetId(LINE_Job);
    poLine->SetLabel(ODM::DbApplicationC::AT_Corvane, P_COGO_JOB_TOK);
    AddCtrl(poLine);
    poLine->GetSubject().Attach(this);
}

CogoJobSelectionDialogC::~CogoJobSelectionDialogC()
{
    if (auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(LINE_Job)))
    {
        poLine->GetSubject().Detach(this);
    }
}

void CogoJobSelectionDialogC::OnDialogActivated()
{
    GUI::StandardDialogC::OnDialogActivated();
    // Plays a change event by hand: a job already selected on entry would otherwise not reach the
    // model until the surveyor picked another one.
    OnCtrlChanged(LINE_Job, GUI::BaseCtrlC::EVT_ChoiceChanged);
}

void CogoJobSelectionDialogC::OnCtrlChanged(long lLineId, long lEventId)
{
    if (lLineId != LINE_Job || lEventId != GUI::BaseCtrlC::EVT_ChoiceChanged)
    {
        return;
    }
    const ABL::JobComboBoxC* pSelectedJob = JobBoxOf(*this);
    auto* poModel = dynamic_cast<CogoJobSelectionModelC*>(GetModel());
    if (pSelectedJob == nullptr || poModel == nullptr)
    {
        UTL_ASSERT_TEXT("pSelectedJob");
        return;
    }
    const ODM::JobInfoC* poInfo = pSelectedJob->GetSelectedJobInfo();
    // With no job selected the name becomes empty, which also clears a name left from an earlier
    // choice. The device is taken from the box in either case.
    poModel->m_strJobName = poInfo != nullptr ? poInfo->GetJobName() : StringC();
    poModel->m_nDevice = static_cast<short>(pSelectedJob->GetDevice());
}

bool CogoJobSelectionDialogC::CheckInput()
{
    StoreCtrls();
    // Tests that the model, the active configuration and the job box exist. Whether the chosen job
    // can be opened is found out later, by the controller's OpenJob call.
    if (dynamic_cast<CogoJobSelectionModelC*>(GetModel()) == nullptr ||
        ConfigContainerC::Instance()->GetActiveConfig() == nullptr || JobBoxOf(*this) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return true;
}
} // namespace CV
