#include "SUV_VolumeMethodController.h"

#include "ABL/ConfigModelC.h"
#include "ABL/JobHelperC.h"
#include "ABL/MessageBoxC.h"
#include "ODM/DbApplicationC.h"
#include "SUV_ConfigModel.h"
#include "SUV_JobOperation.h"
#include "SUV_Model.h"
#include "SUV_StoreDtmController.h"
#include "SUV_Surface.h"
#include "SUV_VolumeMethodDialog.h"
#include "UTL/Report.h"

namespace SUV
{
namespace
{
constexpr long APPL_TYPE = ODM::DbApplicationC::AT_Terravol;
constexpr unsigned long K_OK_TOK = 5457;
constexpr unsigned long TOK_Stockpile = 63;
constexpr unsigned long TOK_ToElevation = 64;
constexpr unsigned long TOK_ToPoint = 65;
constexpr unsigned long TOK_NotChecked = 86;
constexpr long MSG_NotChecked = 6407;
} // namespace

VolumeMethodControllerC::VolumeMethodControllerC(SurVolModelC* poModel)
{
    if (!GUI::ControllerC::SetModel(poModel))
    {
        UTL_ASSERT_TEXT("ControllerC::SetModel(pModel)");
    }
    m_pDialog = new VolumeMethodDialogC(poModel);
    AddDialog(DLG_Method, m_pDialog, true);
    SetFunctionKey(GUI::FKEY_F1, {StringC(0, K_OK_TOK), 0xFFFF, true, this});
}

void VolumeMethodControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    (void)lCtrlId;
    CloseOnQuit(*this, lExitCode);
}

void VolumeMethodControllerC::OnControllerActivated()
{
    GUI::ControllerC::OnControllerActivated();
}

void VolumeMethodControllerC::SetVolumeInputs(const SurVolModelC& oModel, VolumeC& oVolume)
{
    oVolume.SetMethodId(static_cast<int>(oModel.m_nVolumeMethod));
    switch (oVolume.GetMethodId())
    {
    case VolumeC::VM_Stockpile: oVolume.SetMethodText(StringC(APPL_TYPE, TOK_Stockpile)); break;
    case VolumeC::VM_SurfaceToElevation:
        oVolume.SetMethodText(StringC(APPL_TYPE, TOK_ToElevation));
        oVolume.SetReferenceHeight(oModel.m_dReferenceHeight);
        break;
    case VolumeC::VM_SurfaceToPoint:
        oVolume.SetMethodText(StringC(APPL_TYPE, TOK_ToPoint));
        oVolume.SetReferenceHeight(oModel.m_dReferenceHeight);
        oVolume.SetRefPointID(oModel.m_strElevationPointId);
        break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
}

void VolumeMethodControllerC::OnF1Pressed()
{
    SurVolModelC* poModel = SurVolModelOf(*this);
    if (poModel == nullptr)
    {
        return;
    }
    SurVolConfigModelC* poConfigModel = poModel->GetConfigModel();
    SurfaceC* poSurface = poModel->m_oSurfaceManager.GetCurrentSurface();
    if (poConfigModel == nullptr || poSurface == nullptr || m_pDialog == nullptr || !m_pDialog->CheckInput())
    {
        return;
    }
    m_pDialog->StoreCtrls();
    if (!poSurface->ArePointsChecked() && !poSurface->CheckPoints())
    {
        ABL::MessageBoxC(0, MSG_NotChecked, APPL_TYPE, TOK_NotChecked, GUI::MessageDialogC::BTN_Ok).Run();
        return;
    }
    int nCoincident = 0;
    int nRemoved = 0;
    if (!poModel->m_oTrigEngine.Triangulate(*poSurface, nCoincident, nRemoved))
    {
        return;
    }
    poModel->m_bFitMap = true;
    VolumeC* poVolume = nullptr;
    bool bComputed = false;
    // The volume's record, its inputs and its results in one transaction: a job that refuses
    // them is told once, not for every value, and shows no results it does not hold.
    if (!RunInMeasJob(true, [&](ODM::DbDatabaseC&) {
            poVolume = poSurface->CreateVolume();
            SetVolumeInputs(*poModel, *poVolume);
            bComputed = poModel->m_oTrigEngine.ComputeVolume(*poSurface);
            return true;
        }) ||
        !bComputed)
    {
        return;
    }
    ABL::JobHelperC oJob;
    oJob.Open(ABL::JobHelperC::JUT_MeasJob);
    ABL::ConfigModelC::StoreWithResult(poConfigModel, oJob.GetDatabase(), poVolume->GetRecordRef());
    if (!Close(GUI::EC_KEY_CONT))
    {
        UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
    }
}
} // namespace SUV
