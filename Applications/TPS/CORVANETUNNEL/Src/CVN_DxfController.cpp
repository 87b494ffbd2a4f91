/*
 * Leads the export page from the entered settings to the finished drawing. Setup builds the page,
 * the converter and the settings controller around one shared export model, so what is entered on
 * the page or behind F2 is what the converter reads. OnF1Pressed stores the controls, runs the
 * checks, lets the converter work and passes its status to ShowResult. While Convert runs, the
 * model's data info reports back through m_oProgressCommand, which moves the progress bar; events
 * of the page come in through m_oDialogCommand.
 */
#include "CVN_DxfController.h"

#include "ABL/MessageBoxC.h"
#include "ABL/MessageC.h"
#include "CVN_DxfConfigController.h"
#include "CVN_DxfConverter.h"
#include "CVN_DxfDialog.h"
#include "CVN_DxfExportModel.h"
#include "CV_ConfigContainer.h"
#include "CV_Layer.h"
#include "CV_ObjectWizardModel.h"
#include "GUI/AppC.h"
#include "GUI/ProgressDialogC.h"
#include "KRT/ChainageC.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbStorageC.h"
#include "UTL/Report.h"

#include <cstdio>

namespace CVN
{
namespace
{
constexpr long TEXTS = ODM::DbApplicationC::AT_Corvane;
constexpr unsigned long K_CONT_TOK = 5459;
constexpr unsigned long K_CONF_TOK = 6083;
constexpr long KIND_Error = 0;
constexpr long KIND_Question = 1;
constexpr long KIND_Information = 3;
constexpr long BUTTONS_Ok = 2;
constexpr long BUTTONS_YesNo = 12;
constexpr long ANSWER_Yes = 4;
constexpr long ANSWER_No = 8;
constexpr long MSG_Exists = 8004;
constexpr unsigned long TOK_Exists = 10659;
constexpr unsigned long TOK_Written = 1064;
// The common text that says a file could not be written, not 10655: that one says the job
// cannot be read, which is not what went wrong here.
constexpr unsigned long TOK_NotWritten = 10662;
constexpr unsigned long TOK_NoSpace = 10656;
constexpr unsigned long TOK_OtherDevice = 10657;
constexpr unsigned long TOK_Progress = 8888;
// Only the figure shown in the message. The converter tests against its own MIN_FREE_BYTES, so a
// change to one does not reach the other.
constexpr unsigned long FREE_KIB = 500;
constexpr unsigned long LOCAL_MEMORY = 1;

StringC Number(unsigned long ulValue) { return StringC::Format(L"%lu", ulValue); }
} // namespace

DxfControllerC::DxfControllerC()
    : m_oProgressCommand(this, &DxfControllerC::OnProgress), m_oDialogCommand(this, &DxfControllerC::OnDialogEvent)
{
    SetModel(new DxfExportModelC());
}

DxfControllerC::~DxfControllerC()
{
    m_poConverter.reset();
    m_poProgress.reset();
    // Detached so that no notifier calls into a controller that is being destroyed.
    m_oProgressCommand.DetachAll();
    m_oDialogCommand.DetachAll();
}

DxfExportModelC* DxfControllerC::GetExportModel() const
{
    auto* poModel = dynamic_cast<DxfExportModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    return poModel;
}

DxfDialogC* DxfControllerC::GetExportDialog() const
{
    auto* poDialog = dynamic_cast<DxfDialogC*>(GetDialog(DLG_Export));
    if (poDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    return poDialog;
}

bool DxfControllerC::AddConfigController()
{
    DxfExportModelC* poModel = GetExportModel();
    // The controller gets the export model's own settings object, not a copy, so changes made
    // there apply to the next export.
    if (poModel == nullptr ||
        !AddController(CID_Config, new DxfConfigControllerC(poModel->GetConfigModel())))
    {
        UTL_ASSERT_TEXT("AddController( CID_Config, new DxfConfigControllerC(GetModel()->GetConfigModel()) )");
        return false;
    }
    return true;
}

void DxfControllerC::Setup()
{
    DxfExportModelC* poModel = GetExportModel();
    if (poModel == nullptr)
    {
        return;
    }
    // Loaded before the page is built, so that the dialog starts on a model that already holds the
    // kept location.
    poModel->LoadLocation();
    auto* poDialog = new DxfDialogC(poModel);
    AddDialog(DLG_Export, poDialog, true);
    poDialog->GetChangeSubject().Attach(&m_oDialogCommand);
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, K_CONT_TOK));
    SetFunctionKey(GUI::FKEY_F2, GUI::TextKey(0, K_CONF_TOK));
    m_poConverter = std::make_unique<DxfConverterC>(poModel);
    // A failure is not fatal here: OnF2Pressed tries again when the controller is missing.
    AddConfigController();
    poModel->GetDataInfo()->GetProgressNotifier().Attach(&m_oProgressCommand);
    CV::SelectScopeControllerC::Setup();
}

void DxfControllerC::OnF2Pressed()
{
    if (GetController(CID_Config) == nullptr && !AddConfigController())
    {
        return;
    }
    if (!SetActiveController(CID_Config, true))
    {
        UTL_ASSERT_TEXT("SetActiveController( CID_Config, true )");
    }
}

void DxfControllerC::GetCentreline(GMP::RefCountPtrC<KRT::StringlineC>& spCentreline)
{
    // Cleared first, so that each early way out hands back an empty pointer and not the caller's
    // old centreline.
    spCentreline = GMP::RefCountPtrC<KRT::StringlineC>();
    const CV::ObjectWizardModelC* poWizard = CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    if (poWizard == nullptr)
    {
        return;
    }
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    poWizard->GetSelectedLayer(spLayer);
    if (const auto* poLayer = dynamic_cast<const CV::RoadLayerC*>(spLayer.Get()); poLayer != nullptr)
    {
        spCentreline = poLayer->GetCentreline();
    }
}

void DxfControllerC::OnDialogEvent(long lEvent, long lCtrlId)
{
    DxfExportModelC* poModel = GetExportModel();
    if (poModel == nullptr || lEvent != GUI::BaseCtrlC::EVT_ValueEntered ||
        (lCtrlId != DxfDialogC::CTRL_BeginChainage && lCtrlId != DxfDialogC::CTRL_EndChainage))
    {
        return;
    }
    const bool bBegin = lCtrlId == DxfDialogC::CTRL_BeginChainage;
    // The check works on a copy. When it fails, the model keeps the chainage as it was entered.
    KRT::ChainageC oChainage = bBegin ? poModel->GetBeginChainage() : poModel->GetEndChainage();
    if (CheckChainageScope(oChainage))
    {
        bBegin ? poModel->SetBeginChainage(oChainage) : poModel->SetEndChainage(oChainage);
    }
}

void DxfControllerC::OnProgress(long, long)
{
    DxfExportModelC* poModel = GetExportModel();
    // The bar is created in OnF1Pressed before Convert starts, so a report without one comes from
    // outside an export.
    if (m_poProgress == nullptr || poModel == nullptr)
    {
        UTL_ASSERT_TEXT("m_poProgressDlg");
        return;
    }
    m_poProgress->SetPosition(static_cast<unsigned short>(poModel->GetDataInfo()->GetProgressPercent()));
}

bool DxfControllerC::ResolveChainage(KRT::ChainageC& oChainage)
{
    if (oChainage.GetScopeId() == KRT::SCOPE_NONE && !CheckChainageScope(oChainage))
    {
        return false;
    }
    // The scope is tested once more because a check that succeeds need not have set one. A
    // chainage that came with a scope skips the check and gets true at once.
    return oChainage.GetScopeId() != KRT::SCOPE_NONE;
}

bool DxfControllerC::CheckBeforeExport()
{
    DxfExportModelC* poModel = GetExportModel();
    if (poModel == nullptr)
    {
        return false;
    }
    const std::string strFault = ODM::DbStorageC::GetFileNameFault(StringC::FromUtf8(poModel->GetOutputFileName()));
    if (!strFault.empty())
    {
        ABL::MessageC::ShowNameFault(strFault);
        return false;
    }
    // Opening for reading is the test for an existing file; it leaves the content untouched,
    // whatever the answer to the question is.
    if (std::FILE* pExisting = std::fopen(poModel->GetOutputPathPlusFileName().c_str(), "r"); pExisting != nullptr)
    {
        std::fclose(pExisting);
        ABL::MessageBoxC oAsk(KIND_Question, MSG_Exists, 0, TOK_Exists, BUTTONS_YesNo);
        oAsk.AddArgument(StringC::FromUtf8(poModel->GetOutputFileName()));
        if (oAsk.Run() == ANSWER_No)
        {
            return false;
        }
    }
    KRT::ChainageC oBegin = poModel->GetBeginChainage();
    if (!ResolveChainage(oBegin))
    {
        return false;
    }
    // The begin is stored before the end is looked at, so it stays resolved even when the end is
    // refused, and the next attempt does not ask for it again.
    poModel->SetBeginChainage(oBegin);
    KRT::ChainageC oEnd = poModel->GetEndChainage();
    if (!ResolveChainage(oEnd))
    {
        return false;
    }
    poModel->SetEndChainage(oEnd);
    return true;
}

void DxfControllerC::OnF1Pressed()
{
    DxfExportModelC* poModel = GetExportModel();
    DxfDialogC* poDialog = GetExportDialog();
    if (poModel == nullptr || poDialog == nullptr || !m_poConverter)
    {
        return;
    }
    // Must come before the checks, which read the name, the folder and the chainages from the
    // model and not from the controls.
    poDialog->StoreCtrls();
    // A device taken out leaves no folder: the drawing would land wherever the program runs.
    if (poModel->GetOutputPath().empty())
    {
        ShowResult(DxfConverterC::ST_CannotCreate);
        return;
    }
    if (!CheckBeforeExport())
    {
        return;
    }
    // One of the two lying on another device is enough for the message. It is only a notice, the
    // export goes on.
    if (DxfExportModelC::GetMeasJobDevice() != LOCAL_MEMORY || poModel->GetDevice() != LOCAL_MEMORY)
    {
        GUI::AppC::ShowMessage(StringC(0, TOK_OtherDevice));
    }
    // The dialog is made once and kept for later exports, which is why its position goes back to 0
    // below.
    if (!m_poProgress)
    {
        m_poProgress = std::make_unique<GUI::ProgressDialogC>();
        m_poProgress->SetText(StringC(0, TOK_Progress));
    }
    m_poProgress->SetPosition(0);
    m_poProgress->Show();
    // Convert returns when the export has ended; until then OnProgress moves the bar. It is hidden
    // before a result box appears.
    const long lResult = m_poConverter->Convert();
    m_poProgress->Hide();
    ShowResult(lResult);
}

void DxfControllerC::ShowResult(long lResult)
{
    DxfExportModelC* poModel = GetExportModel();
    switch (lResult)
    {
    case DxfConverterC::ST_Finished:
    {
        poModel->SaveLocation();
        const DxfExportDataInfoC& oInfo = *poModel->GetDataInfo();
        ABL::MessageBoxC oBox(KIND_Information, DxfConverterC::ST_Finished, TEXTS, TOK_Written, BUTTONS_YesNo);
        oBox.AddArgument(Number(oInfo.GetProfilesWritten()));
        oBox.AddArgument(Number(oInfo.GetPointsWritten()));
        oBox.AddArgument(Number(oInfo.GetPointsLeftOut()));
        // Yes clears the counters and leaves the page open for another export, any other answer
        // closes the controller.
        if (oBox.Run() == ANSWER_Yes)
        {
            m_poConverter->ResetExportInfo();
            return;
        }
        Close(GUI::EC_KEY_QUIT);
        return;
    }
    case DxfConverterC::ST_CannotCreate:
        ABL::MessageBoxC(KIND_Error, lResult, 0, TOK_NotWritten, BUTTONS_Ok).Run();
        return;
    case DxfConverterC::ST_NoSpace:
    {
        ABL::MessageBoxC oBox(KIND_Error, lResult, 0, TOK_NoSpace, BUTTONS_Ok);
        oBox.AddArgument(Number(FREE_KIB));
        oBox.Run();
        return;
    }
    // The surveyor ended the export, so no message follows; just the counters are cleared.
    case DxfConverterC::ST_Cancelled: m_poConverter->ResetExportInfo(); return;
    // ST_Missing has no case of its own and ends up here too, for instance when there is no scan
    // model or the profiles could not be read.
    default:
    {
        GUI::MessageDialogC oBox;
        oBox.SetMessageId(KIND_Error, lResult);
        oBox.SetText(StringC::Format(L"Unexpected termination %d", static_cast<int>(lResult)));
        oBox.SetButtons(BUTTONS_Ok);
        oBox.Run();
        UTL_ASSERT_TEXT("false");
        return;
    }
    }
}
} // namespace CVN
