/*
 * Builds the lines of the DXF export dialog and carries their values to and from the export model.
 * OnDialogCreated makes the lines, and the two chainage lines already write their starting values
 * to the model at that point. UpdateCtrls later fills the other lines from the model and the
 * selected jobs, while StoreCtrls reads them back and derives the output path. Changes made by the
 * user arrive in OnCtrlChanged through one shared command, which is attached to a line only after
 * its first values are set.
 */
#include "CVN_DxfDialog.h"

#include "ABL/AppSystemInfoC.h"
#include "ABLPorts/SensorC.h"
#include "CVN_DxfExportModel.h"
#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_ObjectWizardModel.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/EditCtrlC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <span>

namespace CVN
{
namespace
{
// A token has meaning only together with its module: title, jobs, layer and chainages are looked
// up in TEXTS, while directory, device, file name and the combo box entries are looked up in
// COMMON.
constexpr long TEXTS = ODM::DbApplicationC::AT_Corvane;
constexpr long COMMON = 0;
constexpr unsigned long TOK_Title = 1073;
constexpr unsigned long TOK_MeasJob = 271;
constexpr unsigned long TOK_DesignJob = 759;
constexpr unsigned long TOK_Layer = 239;
constexpr unsigned long TOK_Begin = 225;
constexpr unsigned long TOK_End = 227;
constexpr unsigned long TOK_Directory = 6986;
constexpr unsigned long TOK_Device = 5054;
constexpr unsigned long TOK_FileName = 4055;

// One choice of a combo box. The id is the model's own code, so a selected id goes to the model
// without a lookup table.
struct EntryS
{
    short nId;
    unsigned long ulToken;
};
constexpr EntryS s_aDirectories[] = {{DxfExportModelC::DT_UserData, 6987}, {DxfExportModelC::DT_JobFolder, 10078}};
// The devices offered; the model's fourth code has no device to offer.
constexpr EntryS s_aDevices[] = {{1, 4128}, {2, 5864}, {8, 8436}, {16, 8437}};
// Lines are created and added in this order. An id listed here also needs a case in CreateCtrl,
// whose default branch asserts and yields no line.
constexpr long LINE_ORDER[] = {DxfDialogC::CTRL_Directory, DxfDialogC::CTRL_Device,        DxfDialogC::CTRL_MeasJob,
                               DxfDialogC::CTRL_DesignJob, DxfDialogC::CTRL_Layer,         DxfDialogC::CTRL_BeginChainage,
                               DxfDialogC::CTRL_EndChainage, DxfDialogC::CTRL_FileName};

GUI::ComboLineCtrlC* NewLine(short nInput, long lId, long lModule, unsigned long ulLabel)
{
    auto* poLine = new GUI::ComboLineCtrlC(nInput, lId);
    poLine->SetLabel(lModule, ulLabel);
    return poLine;
}
} // namespace

DxfDialogC::DxfDialogC(DxfExportModelC* poModel) : m_oCtrlCommand(this, &DxfDialogC::OnCtrlChanged)
{
    if (poModel == nullptr || !SetModel(poModel))
    {
        UTL_ASSERT_TEXT("DxfDialogC::SetModel(pModel)");
    }
}

// The lines hold the address of this member command, and members are destroyed before the base
// class, so it is detached first.
DxfDialogC::~DxfDialogC() { m_oCtrlCommand.DetachAll(); }

DxfExportModelC* DxfDialogC::GetExportModel() const
{
    auto* poModel = dynamic_cast<DxfExportModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    return poModel;
}

// Gives null both for an id without a control and for a control of another type, so callers test
// the result once.
GUI::ComboLineCtrlC* DxfDialogC::Line(long lId) const { return dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(lId)); }

void DxfDialogC::OnDialogCreated()
{
    GUI::StandardDialogC::OnDialogCreated();
    SetHelpId(CONTEXT_Number, 0);
    SetTitle(StringC(TEXTS, TOK_Title));
    for (const long lId : LINE_ORDER)
    {
        // A line that could not be made is left out and the remaining ones are still added.
        if (GUI::ComboLineCtrlC* poLine = CreateCtrl(lId); poLine != nullptr)
        {
            AddCtrl(poLine);
        }
    }
    // The base version is named on purpose: the override in this class would also fill the lines
    // from the model.
    GUI::StandardDialogC::UpdateCtrls();
}

GUI::ComboLineCtrlC* DxfDialogC::CreateChoiceLine(long lId)
{
    const bool bDirectory = lId == CTRL_Directory;
    GUI::ComboLineCtrlC* poLine =
        NewLine(GUI::ComboLineCtrlC::IC_ComboBox, lId, COMMON, bDirectory ? TOK_Directory : TOK_Device);
    const unsigned long ulMask = ABL::AppSystemInfoC::Instance()->GetAvailableDeviceMask();
    // The two tables differ in length; the span lets one loop serve both.
    const std::span<const EntryS> vecEntries = bDirectory ? std::span<const EntryS>(s_aDirectories) : std::span<const EntryS>(s_aDevices);
    for (const EntryS& oEntry : vecEntries)
    {
        // Directories are offered unconditionally. A device is offered only if its platform bit is
        // in the mask: entry 8 appears when ToPlatformDevice(8) shares a bit with ulMask. The
        // model code itself must not be tested against the mask.
        if (bDirectory || (ulMask & DxfExportModelC::ToPlatformDevice(static_cast<unsigned long>(oEntry.nId))) != 0)
        {
            poLine->GetComboBoxInputCtrl()->AddItem(StringC(COMMON, oEntry.ulToken), oEntry.nId);
        }
    }
    poLine->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(bDirectory ? static_cast<long>(DxfExportModelC::DT_UserData) : 1L));
    return poLine;
}

// Sets up the line and the matching model value together. Without chainage limits for the selected
// layer, the line is returned with no range or value and the model keeps its chainage.
GUI::ComboLineCtrlC* DxfDialogC::CreateChainageLine(long lId)
{
    CV::ObjectWizardModelC* pWizardModel = CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    DxfExportModelC* poModel = GetExportModel();
    if (pWizardModel == nullptr || poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return nullptr;
    }
    const bool bBegin = lId == CTRL_BeginChainage;
    GUI::ComboLineCtrlC* poLine = NewLine(GUI::ComboLineCtrlC::IC_Chainage, lId, TEXTS, bBegin ? TOK_Begin : TOK_End);
    const size_t unLayer = static_cast<size_t>(pWizardModel->GetSelectedLayerIndex());
    double dMin = 0.0;
    double dMax = 0.0;
    if (pWizardModel->GetChainageMinMax(dMin, dMax, unLayer))
    {
        double dChainStart = 0.0;
        if (!pWizardModel->GetChainageBegin(dChainStart, unLayer))
        {
            UTL_ASSERT_TEXT("pWizardModel->GetChainageBegin(dChainStart, pWizardModel->GetSelectedLayerIndex())");
        }
        const double dChainageMin = CV::UnscaleChainage(KRT::ValueC(dMin), KRT::ValueC(dChainStart)).GetDbl();
        const double dChainageMax = CV::UnscaleChainage(KRT::ValueC(dMax), KRT::ValueC(dChainStart)).GetDbl();
        if (!poLine->GetChainageInputCtrl()->SetRangeStd(dChainageMin, dChainageMax))
        {
            UTL_ASSERT_TEXT("GetChainageInputCtrl()->SetRangeStd(dChainageMin, dChainageMax)");
        }
        // The preset range spans the whole layer: with limits of 100 and 250 the begin line starts
        // at 100 and the end line at 250.
        const double dStart = bBegin ? dChainageMin : dChainageMax;
        poLine->GetChainageInputCtrl()->SetValue(dStart);
        // The command is not attached yet, so OnCtrlChanged cannot pass this first value on and it
        // is written to the model here.
        if (bBegin)
        {
            poModel->SetBeginChainage(KRT::ChainageC(dStart));
        }
        else
        {
            poModel->SetEndChainage(KRT::ChainageC(dStart));
        }
    }
    return poLine;
}

GUI::ComboLineCtrlC* DxfDialogC::CreateCtrl(long lId)
{
    GUI::ComboLineCtrlC* poLine = nullptr;
    switch (lId)
    {
    case CTRL_Directory:
    case CTRL_Device: poLine = CreateChoiceLine(lId); break;
    case CTRL_MeasJob:
    case CTRL_DesignJob:
    case CTRL_Layer:
    {
        const unsigned long ulLabel = lId == CTRL_MeasJob ? TOK_MeasJob : lId == CTRL_DesignJob ? TOK_DesignJob : TOK_Layer;
        poLine = NewLine(GUI::ComboLineCtrlC::IC_String, lId, TEXTS, ulLabel);
        poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
        // Shown only: their changes are nobody's business.
        return poLine;
    }
    case CTRL_BeginChainage:
    case CTRL_EndChainage: poLine = CreateChainageLine(lId); break;
    case CTRL_FileName:
        poLine = NewLine(GUI::ComboLineCtrlC::IC_String, lId, COMMON, TOK_FileName);
        poLine->GetStringInputCtrl()->SetCharsCountMax(MAX_FILE_NAME_SIZE);
        poLine->GetStringInputCtrl()->SetAllowedCharsDef(GUI::EditCtrlC::AC_FileName);
        break;
    default: UTL_ASSERT_TEXT("false"); return nullptr;
    }
    if (poLine != nullptr)
    {
        // Attached last, so that the values set during creation do not come back as user changes.
        poLine->GetSubject().Attach(&m_oCtrlCommand);
    }
    return poLine;
}

// Locking selects the measurement job's device and takes the focus away. Unlocking leaves the
// selection as it is. The model is not touched here; StoreCtrls carries the device over.
void DxfDialogC::LockDeviceToJob(bool bLocked)
{
    GUI::ComboLineCtrlC* poDevice = Line(CTRL_Device);
    if (poDevice == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (bLocked)
    {
        poDevice->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(DxfExportModelC::GetMeasJobDevice()));
    }
    poDevice->SetCtrlState(bLocked ? GUI::BaseCtrlC::CS_FocusUnable : GUI::BaseCtrlC::CS_ReadWrite);
}

// The chainage lines are neither needed nor refilled here. The file name line is reset to the job
// name plus extension, so job "T12" with extension "dxf" shows "T12.dxf" in place of a name typed
// before.
void DxfDialogC::UpdateCtrls()
{
    DxfExportModelC* poModel = GetExportModel();
    GUI::ComboLineCtrlC* poDirectory = Line(CTRL_Directory);
    GUI::ComboLineCtrlC* poDevice = Line(CTRL_Device);
    GUI::ComboLineCtrlC* poName = Line(CTRL_FileName);
    if (poModel == nullptr || poDirectory == nullptr || poDevice == nullptr || poName == nullptr ||
        Line(CTRL_MeasJob) == nullptr || Line(CTRL_DesignJob) == nullptr || Line(CTRL_Layer) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poDirectory->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(poModel->GetDirectoryType()));
    const bool bJobFolder = poModel->GetDirectoryType() == DxfExportModelC::DT_JobFolder;
    // For the job folder the model's device is passed over, because LockDeviceToJob selects the
    // job's device instead.
    if (!bJobFolder)
    {
        poDevice->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(poModel->GetDevice()));
    }
    LockDeviceToJob(bJobFolder);
    const StringC& strJobName = DxfExportModelC::GetMeasJobInfo().GetName();
    poName->GetStringInputCtrl()->SetString(strJobName + StringC(L".") +
                                            StringC::FromUtf8(poModel->GetFileExtension()));
    Line(CTRL_MeasJob)->GetStringInputCtrl()->SetString(strJobName);
    Line(CTRL_DesignJob)->GetStringInputCtrl()->SetString(DxfExportModelC::GetDesignJobInfo().GetName());
    StringC strLayer;
    if (CV::ObjectWizardModelC* poWizard = CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel();
        poWizard == nullptr || !poWizard->GetLayerName(strLayer, poWizard->GetSelectedLayerIndex()))
    {
        UTL_ASSERT_TEXT("poObjWizModel->GetLayerName(strLayerName, poObjWizModel->GetSelectedLayerIndex())");
    }
    Line(CTRL_Layer)->GetStringInputCtrl()->SetString(strLayer);
    GUI::StandardDialogC::UpdateCtrls();
}

// Directory type and device are stored first, since the folder lookup below reads both back from
// the model. Chainages are not stored here; they reach the model on creation and in OnCtrlChanged.
void DxfDialogC::StoreCtrls()
{
    DxfExportModelC* poModel = GetExportModel();
    GUI::ComboLineCtrlC* poDirectory = Line(CTRL_Directory);
    GUI::ComboLineCtrlC* poDevice = Line(CTRL_Device);
    GUI::ComboLineCtrlC* poName = Line(CTRL_FileName);
    if (poModel == nullptr || poDirectory == nullptr || poDevice == nullptr || poName == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poModel->SetDirectoryType(poDirectory->GetComboBoxInputCtrl()->GetSelectedId());
    poModel->SetDevice(static_cast<unsigned long>(poDevice->GetComboBoxInputCtrl()->GetSelectedId()));
    const unsigned long uiDevice = DxfExportModelC::ToPlatformDevice(poModel->GetDevice());
    const bool bJobFolder = poModel->GetDirectoryType() == DxfExportModelC::DT_JobFolder;
    StringC strOutputPath;
    if (!CPI::SensorC::GetInstance()->GetPath(uiDevice, bJobFolder ? CPI::ftAddJobs : CPI::ftUserAscii, strOutputPath))
    {
        UTL_LOG(UTL::LOG_Info, "no folder for the DXF export on device %lu\n", uiDevice);
    }
    // A job keeps no folder of its own: its file lies in the device's job folder.
    poModel->SetOutputPath(strOutputPath.ToUtf8());
    poModel->SetOutputFileName(poName->GetStringInputCtrl()->GetString().ToUtf8());
    // Plain joining, with no separator added: the folder has to bring its own at the end.
    poModel->SetOutputPathPlusFileName(poModel->GetOutputPath() + poModel->GetOutputFileName());
}

// Only the part after the last dot counts, and case matters. With "dxf", "a.b.txt" becomes
// "a.b.dxf", "tunnel" becomes "tunnel.dxf", "T.DXF" becomes "T.dxf" and "T.dxf" stays. Without a
// dot, nDot is npos and substr takes the whole name.
std::string DxfDialogC::WithExtension(const std::string& strName, const std::string& strExtension)
{
    const size_t nDot = strName.rfind('.');
    if (nDot != std::string::npos && strName.compare(nDot + 1, std::string::npos, strExtension) == 0)
    {
        return strName;
    }
    return strName.substr(0, nDot) + "." + strExtension;
}

void DxfDialogC::ApplyFileExtension()
{
    DxfExportModelC* poModel = GetExportModel();
    GUI::ComboLineCtrlC* poName = Line(CTRL_FileName);
    // A missing model yields an empty extension, so the test below covers both cases.
    const std::string strExtension = poModel == nullptr ? std::string() : std::string(poModel->GetFileExtension());
    if (strExtension.empty() || poName == nullptr)
    {
        return;
    }
    // Brings the typed name and the current folder into the model first; the comparison and the
    // full path below work on those.
    StoreCtrls();
    const std::string strName = WithExtension(poModel->GetOutputFileName(), strExtension);
    if (strName == poModel->GetOutputFileName())
    {
        return;
    }
    poModel->SetOutputFileName(strName);
    poModel->SetOutputPathPlusFileName(poModel->GetOutputPath() + strName);
    // Shows the completed name in the line. If this were reported as a new entry, the next pass
    // would find the name unchanged and return above.
    if (!poName->GetStringInputCtrl()->SetString(StringC::FromUtf8(strName)))
    {
        UTL_ASSERT_TEXT("GetStringInputCtrl()->SetString(strFileName)");
    }
}

void DxfDialogC::OnCtrlChanged(long lEvent, long lCtrlId)
{
    DxfExportModelC* poModel = GetExportModel();
    if (poModel == nullptr)
    {
        return;
    }
    const bool bChainage = lCtrlId == CTRL_BeginChainage || lCtrlId == CTRL_EndChainage;
    if (bChainage && lEvent == GUI::BaseCtrlC::EVT_ValueEntered)
    {
        const KRT::ChainageC oChainage(Line(lCtrlId)->GetChainageInputCtrl()->GetValue());
        lCtrlId == CTRL_BeginChainage ? poModel->SetBeginChainage(oChainage) : poModel->SetEndChainage(oChainage);
        // Chainage entries are the only changes passed on to this dialog's own observers, after
        // the model holds the new value.
        m_oChangeSubject.Notify(GUI::BaseCtrlC::EVT_ValueEntered, lCtrlId);
    }
    else if (lCtrlId == CTRL_Directory && lEvent == GUI::BaseCtrlC::EVT_ChoiceChanged)
    {
        poModel->SetDirectoryType(Line(CTRL_Directory)->GetComboBoxInputCtrl()->GetSelectedId());
        const bool bJobFolder = poModel->GetDirectoryType() == DxfExportModelC::DT_JobFolder;
        LockDeviceToJob(bJobFolder);
        // Locking has just switched the device line to the job's device, so device and path are
        // stored at once.
        if (bJobFolder)
        {
            StoreCtrls();
        }
    }
    else if (lCtrlId == CTRL_Device && lEvent == GUI::BaseCtrlC::EVT_ChoiceChanged)
    {
        // Stores the code alone; the folder that depends on it is looked up in StoreCtrls.
        poModel->SetDevice(static_cast<unsigned long>(Line(CTRL_Device)->GetComboBoxInputCtrl()->GetSelectedId()));
    }
    else if (lCtrlId == CTRL_FileName && lEvent == GUI::BaseCtrlC::EVT_ValueEntered)
    {
        ApplyFileExtension();
    }
}
} // namespace CVN
