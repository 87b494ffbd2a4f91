/*
 * Runs the page of extended settings and keeps them in a configuration archive. F1 moves the
 * inputs into the model and writes the archive only when the model is then marked modified.
 * Loading and storing share one layout of eight unsigned short values under one version number, so
 * a change to one has to be made in the other. While the page is active, the configuration
 * controller two levels up has its automatic closing disabled.
 */
#include "STW_ExtendedConfigController.h"

#include "Common/ConfigSetArchiveC.h"
#include "STW_ConfigController.h"
#include "STW_ConfigModel.h"
#include "STW_ExtendedConfigDialog.h"
#include "UTL/Report.h"

namespace STW
{
namespace
{
constexpr unsigned long ulTOK_Title = 25;
constexpr unsigned long ulTOK_Continue = 5459;
} // namespace

ExtendedConfigControllerC::ExtendedConfigControllerC(ConfigModelC* poModel)
{
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poModel");
    }
    else if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
    SetApplType(ConfigModelC::APP_ID);
    SetTitle(StringC(ConfigModelC::APP_ID, ulTOK_Title));
    GUI::FKeyDef oContinue = GUI::TextKey(0, ulTOK_Continue);
    oContinue.poReceiver = this;
    SetFunctionKey(GUI::FKEY_F1, oContinue);
    if (!AddDialog(DLG_ExtendedConfig, new ExtendedConfigDialogC(poModel), true))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_ExtendedConfig, poExtendedConfigDlg, true)");
    }
}

GUI::ControllerC* ExtendedConfigControllerC::GetConfiguration() const
{
    // The direct parent is a page of the configuration, and that page's parent is the
    // configuration itself; null when either is missing or not a controller.
    auto* poPage = dynamic_cast<GUI::ControllerC*>(GetParent());
    return poPage == nullptr ? nullptr : dynamic_cast<GUI::ControllerC*>(poPage->GetParent());
}

void ExtendedConfigControllerC::OnControllerActivated()
{
    GUI::ControllerC::OnControllerActivated();
    // Must be paired with EnableAutoClose on deactivation, for the same controller, or the
    // configuration would stay unable to close by itself.
    if (!DisableAutoClose(GetConfiguration()))
    {
        UTL_ASSERT_TEXT("DisableAutoClose(GetParent())");
    }
}

void ExtendedConfigControllerC::OnControllerDeactivated(long lExitCode)
{
    GUI::ControllerC::OnControllerDeactivated(lExitCode);
    if (!EnableAutoClose(GetConfiguration()))
    {
        UTL_ASSERT_TEXT("EnableAutoClose(GetParent())");
    }
}

void ExtendedConfigControllerC::OnF1Pressed()
{
    if (auto* poDialog = dynamic_cast<ExtendedConfigDialogC*>(GetDialog(DLG_ExtendedConfig)))
    {
        // The inputs have to be in the model before IsModified is asked, or edits on the page
        // would not count.
        poDialog->StoreCtrls();
    }
    else
    {
        UTL_ASSERT_TEXT("poDlg != 0");
    }
    ConfigModelC* poModel = GetConfigModel();
    if (poModel != nullptr && poModel->IsModified())
    {
        poModel->SetModified(false);
        StoreExtendedConfig();
    }
    Close(GUI::EC_KEY_CONT);
}

ConfigModelC* ExtendedConfigControllerC::GetConfigModel() const
{
    auto* poModel = dynamic_cast<ConfigModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("ModelHandlerC::GetModel() != 0");
    }
    return poModel;
}

bool ExtendedConfigControllerC::LoadExtendedConfig()
{
    ConfigModelC* poModel = GetConfigModel();
    if (poModel == nullptr)
    {
        return false;
    }
    ConfigSetArchiveC oArchive(ConfigModelC::APP_ID, ulARCHIVE);
    unsigned long ulVersionNo = 0;
    if (oArchive.IsOpen() && !oArchive.GetVersionNumber(&ulVersionNo))
    {
        UTL_ASSERT_TEXT("CfgSetArchive.GetVersionNumber(&ulVersionNo)");
    }
    unsigned short aunValues[8] = {};
    // Only an exact version match is read, since the values carry no names and are told apart by
    // position alone.
    bool bRead = oArchive.IsOpen() && ulVersionNo == ulVERSION;
    for (unsigned short& unValue : aunValues)
    {
        // The first failed read stops the rest. All eight are collected before the model is
        // touched, so a short archive gives full defaults and not a mixture.
        bRead = bRead && oArchive.ReadUShort(unValue);
    }
    if (!bRead)
    {
        poModel->SetExtendedDefaults();
        return true;
    }
    // The second value is reserved.
    poModel->SetOutputWithOri(aunValues[0]);
    poModel->SetMeasRateReduction(aunValues[2]);
    // Signed values are stored as unsigned short and cast back here: -1 is written as 65535 and
    // becomes -1 again.
    poModel->SetSearchDelay(static_cast<short>(aunValues[3]));
    poModel->SetSubpixelUse(aunValues[4]);
    poModel->SetPredictionUse(aunValues[5]);
    poModel->SetPredictionPoints(static_cast<short>(aunValues[6]));
    poModel->SetPredictionDegree(static_cast<short>(aunValues[7]));
    return true;
}

bool ExtendedConfigControllerC::StoreExtendedConfig()
{
    const ConfigModelC* poModel = GetConfigModel();
    if (poModel == nullptr)
    {
        return false;
    }
    ConfigSetArchiveC oArchive(ConfigModelC::APP_ID, ulARCHIVE, ConfigSetArchiveC::MODE_Write);
    oArchive.SetVersionNumber(ulVERSION);
    // Positions must match those LoadExtendedConfig reads; the 0 holds the reserved second place
    // so that the later values keep theirs.
    const unsigned short aunValues[8] = {poModel->GetOutputWithOri(),
                                         0,
                                         poModel->GetMeasRateReduction(),
                                         static_cast<unsigned short>(poModel->GetSearchDelay()),
                                         poModel->GetSubpixelUse(),
                                         poModel->GetPredictionUse(),
                                         static_cast<unsigned short>(poModel->GetPredictionPoints()),
                                         static_cast<unsigned short>(poModel->GetPredictionDegree())};
    bool bWritten = oArchive.IsOpen();
    for (const unsigned short unValue : aunValues)
    {
        bWritten = bWritten && oArchive.WriteUShort(unValue);
    }
    // Saved only when all eight writes succeeded, so a partly filled archive is not committed.
    return bWritten && oArchive.Save();
}
} // namespace STW
