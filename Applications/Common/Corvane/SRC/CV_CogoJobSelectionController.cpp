/*
 * Lets the surveyor choose a job, remembers the choice in a configuration set and opens the
 * alignment information on it. The constructor restores the remembered job into the active
 * configuration; the dialog then keeps the model in step with the selection. F1 checks the dialog,
 * stores the model, opens the job in the alignment controller and activates that controller, in
 * this order. When the alignment controller closes, its exit code decides whether this step closes
 * too or is shown again.
 */
#include "CV_CogoJobSelectionController.h"

#include "Common/ConfigSetArchiveC.h"
#include "CV_CogoAlignmentInfoTabController.h"
#include "CV_CogoJobSelectionDialog.h"
#include "CV_CogoJobSelectionModel.h"
#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "CV_JobConfig.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr unsigned long K_CONT_TOK = 5459;
// Must match the value that the controller above this one compares with, because the code is
// handed up unchanged to close the whole chain.
constexpr long EXIT_STORED = 1000;
constexpr long CTL_ID_ALIGNMENT_INFO = CogoAlignmentInfoTabControllerC::CTL_ID_COGO_ROAD_RAIL_ALIGNMENT_INFO;
} // namespace

CogoJobSelectionControllerC::CogoJobSelectionControllerC()
{
    auto* poModel = new CogoJobSelectionModelC();
    SetModel(poModel);
    // Comes after SetModel, because loading gives up without a CogoJobSelectionModelC, and before
    // the dialog is created, so that the job config already holds the remembered job. The result
    // is not needed: with nothing stored there is nothing to restore.
    LoadCfgSetData();
    AddDialog(CogoJobSelectionDialogC::DLG_SelectJob, new CogoJobSelectionDialogC(poModel), true);
    GUI::FKeyDef vFKDef;
    if (!vFKDef.strLable.LoadTxt(0, K_CONT_TOK))
    {
        UTL_ASSERT_TEXT("vFKDef.strLable.LoadTxt(0, K_CONT_TOK)");
    }
    SetFunctionKey(GUI::FKEY_F1, vFKDef);
}

CogoJobSelectionControllerC::~CogoJobSelectionControllerC() = default;

void CogoJobSelectionControllerC::OnActiveControllerClosed(long, long lExitCode)
{
    if (lExitCode == EXIT_STORED)
    {
        Close(EXIT_STORED);
        return;
    }
    // Backed out of: the step stays for the next continue, with what was chosen in it.
    ResetActiveController();
    if (IsActive())
    {
        OnControllerActivated();
    }
}

bool CogoJobSelectionControllerC::LoadCfgSetData()
{
    ConfigI* poConfig = ConfigContainerC::Instance()->GetActiveConfig();
    if (poConfig == nullptr || dynamic_cast<CogoJobSelectionModelC*>(GetModel()) == nullptr ||
        poConfig->GetJobConfig() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    ConfigSetArchiveC oArchive(poConfig->GetApplType(), COGO_JOB_SET);
    unsigned long ulVersion = 0;
    // A set with another version number is ignored as a whole, so a change to the fields or their
    // order needs a new COGO_JOB_VERSION.
    if (!oArchive.IsOpen() || !oArchive.GetVersionNumber(&ulVersion) || ulVersion != COGO_JOB_VERSION)
    {
        return false;
    }
    StringC strName;
    short nDevice = 0;
    if (!oArchive.ReadString(strName) || !oArchive.ReadShort(nDevice))
    {
        return false;
    }
    // Reached after both reads succeeded, so a partly readable set changes nothing. The values go
    // to the job config, not to the model, which the dialog fills when it is activated.
    poConfig->GetJobConfig()->SetJobName(strName);
    poConfig->GetJobConfig()->SetDevice(static_cast<unsigned long>(nDevice));
    return true;
}

bool CogoJobSelectionControllerC::StoreCfgSetData()
{
    const ConfigI* poConfig = ConfigContainerC::Instance()->GetActiveConfig();
    const auto* poModel = dynamic_cast<const CogoJobSelectionModelC*>(GetModel());
    if (poConfig == nullptr || poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    ConfigSetArchiveC oArchive(poConfig->GetApplType(), COGO_JOB_SET, ConfigSetArchiveC::MODE_Write);
    oArchive.SetVersionNumber(COGO_JOB_VERSION);
    // Name first, then device: LoadCfgSetData reads them in the same order. The && chain skips
    // Store once a write has failed.
    return oArchive.WriteString(poModel->m_strJobName) && oArchive.WriteShort(poModel->m_nDevice) && oArchive.Store();
}

bool CogoJobSelectionControllerC::GetJobDetails(CogoJobDetailsC& oDetails) const
{
    const auto* poModel = dynamic_cast<const CogoJobSelectionModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // Copies just the CogoJobDetailsC part of the model, the name and device, and none of its GUI
    // base.
    oDetails = *poModel;
    return true;
}

void CogoJobSelectionControllerC::OnF1Pressed()
{
    auto* poDialog = dynamic_cast<CogoJobSelectionDialogC*>(GetDialog(CogoJobSelectionDialogC::DLG_SelectJob));
    if (poDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (!poDialog->CheckInput())
    {
        return;
    }
    // A store the medium refuses shows its cause in the settings' error box.
    StoreCfgSetData();
    CogoJobDetailsC oDetails;
    if (!GetJobDetails(oDetails))
    {
        return;
    }
    // The alignment controller is created on the first continue and found again on later ones,
    // which is how its earlier state survives a step back.
    auto* pController = dynamic_cast<CogoAlignmentInfoTabControllerC*>(GetController(CTL_ID_ALIGNMENT_INFO));
    if (pController == nullptr)
    {
        pController = new CogoAlignmentInfoTabControllerC();
        if (!AddController(CTL_ID_ALIGNMENT_INFO, pController))
        {
            UTL_ASSERT_TEXT("AddController(CTL_ID_COGO_ROAD_RAIL_ALIGNMENT_INFO, pController)");
            return;
        }
    }
    // A job gone since the list was made (a card taken out) is told by its error; the
    // surveyor chooses again.
    if (!pController->OpenJob(static_cast<unsigned long>(oDetails.m_nDevice), oDetails.m_strJobName))
    {
        // Leaving before activation keeps the surveyor on the job selection; the alignment
        // controller stays added and is tried again on the next F1.
        return;
    }
    if (!SetActiveController(CTL_ID_ALIGNMENT_INFO, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_ID_COGO_ROAD_RAIL_ALIGNMENT_INFO, true)");
    }
}
} // namespace CV
