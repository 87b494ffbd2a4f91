/*
 * Takes the user from a chosen zone file to a zone cache that matches it. F1 and F4 check that
 * coordinates can be converted before LoadZoneFile reads the file's summary, asks about large
 * files and imports where the cache does not match. The selection dialog supplies the file, the
 * shared ShotpegModelC carries counts, flags and the progress dialog's pointer, and the progress
 * dialog is shown while work runs. On deactivation the choice goes back into the model under its
 * short name.
 */
#include "SES_SelectZoneFileController.h"

#include "ABL/MessageBoxC.h"
#include "CVT/ConverterC.h"
#include "GTK_FileComboLine.h"
#include "GUI/ProgressDialogC.h"
#include "SES_ConfigModel.h"
#include "SES_SelectZoneFileDialog.h"
#include "SES_ShotpegModel.h"
#include "SES_ZoneSelectionController.h"
#include "SES_ZonesDataFile.h"
#include "UTL/Report.h"

#include <cwctype>

namespace SES
{
namespace
{
constexpr long APPL = ConfigModelC::APPL_TYPE;
constexpr unsigned long TOK_Converting = 27;
constexpr unsigned long TOK_Loading = 99;
constexpr unsigned long TOK_GoOnWithout = 8000;
constexpr long MSG_GoOnWithout = 16;
constexpr unsigned long TOK_CannotRead = 8002;
constexpr long MSG_CannotRead = 15;
constexpr unsigned long TOK_NoSystem = 8003;
constexpr long MSG_NoSystem = 14;
constexpr unsigned long TOK_LargeFile = 8004;
constexpr long MSG_LargeFile = 86;
constexpr long BTN_Ok = 2;
constexpr long BTN_Question = 12;
constexpr long RESULT_Confirmed = 4;
constexpr long RESULT_Declined = 8;
// Compared with the number of points, not of zones; a file of exactly 50000 points raises no
// question.
constexpr long LARGE_ZONE_FILE = 50000;
constexpr long EC_KEY_CONT = 1;
constexpr unsigned long TOK_Continue = 5459;
constexpr unsigned long TOK_Zones = 5021;

// The file chosen, as the next start finds it again: its path less the extension, after
// its folder.
StringC StoredNameOf(const StringC& strPath)
{
    std::wstring strName = strPath.GetWStr();
    // Text shorter than four characters becomes empty; without this check the subtraction would
    // wrap round and erase would throw.
    strName.erase(strName.size() >= 4 ? strName.size() - 4 : 0);
    const size_t nSlash = strName.find_last_of(L"\\/");
    if (nSlash != std::wstring::npos)
        strName.erase(0, nSlash + 1);
    return StringC(strName.c_str());
}

bool IsSameText(const StringC& strA, const StringC& strB)
{
    // The lengths must agree before std::equal runs, as it reads as many characters from the
    // second text as the first one has.
    const std::wstring strWideA = strA.GetWStr(), strWideB = strB.GetWStr();
    return strWideA.size() == strWideB.size() &&
           std::equal(strWideA.begin(), strWideA.end(), strWideB.begin(),
                      [](wchar_t a, wchar_t b) { return std::towlower(a) == std::towlower(b); });
}
} // namespace

SelectZoneFileControllerC::SelectZoneFileControllerC(ShotpegModelC* poModel)
{
    SetApplType(APPL);
    // Without a model no dialogs are added, so the getters below return null and the methods that
    // use them have to check.
    if (!SetModel(poModel) || poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    AddDialog(DLG_SelectZoneFile, new SelectZoneFileDialogC(poModel), true);
    auto* poProgress = new GUI::ProgressDialogC();
    poProgress->SetText(StringC(APPL, TOK_Converting));
    AddDialog(DLG_Progress, poProgress, false);
}

ShotpegModelC* SelectZoneFileControllerC::GetShotpegModel() const
{
    return dynamic_cast<ShotpegModelC*>(GetModel());
}

SelectZoneFileDialogC* SelectZoneFileControllerC::GetZoneFileDialog() const
{
    return dynamic_cast<SelectZoneFileDialogC*>(GetDialog(DLG_SelectZoneFile));
}

GUI::ProgressDialogC* SelectZoneFileControllerC::GetProgressDialog() const
{
    return dynamic_cast<GUI::ProgressDialogC*>(GetDialog(DLG_Progress));
}

void SelectZoneFileControllerC::OnControllerActivated()
{
    GUI::FKeyDef oContinue;
    oContinue.strLable = StringC(0, TOK_Continue);
    SetFunctionKey(GUI::FKEY_F1, oContinue);
    GUI::FKeyDef oZones;
    oZones.strLable = StringC(0, TOK_Zones);
    SetFunctionKey(GUI::FKEY_F4, oZones);
    if (ShotpegModelC* poModel = GetShotpegModel())
    {
        // Each activation starts from a zone file being in use; only a confirmed F1 without a file
        // sets this to false. The line's points from an earlier pass are dropped as well.
        poModel->m_bZoneFileInUse = true;
        poModel->m_bInsideZonesDrawn = false;
        poModel->m_vecLinePoints.clear();
    }
    GUI::ControllerC::OnControllerActivated();
}

void SelectZoneFileControllerC::OnControllerDeactivated(long lExitCode)
{
    ShotpegModelC* poModel = GetShotpegModel();
    const SelectZoneFileDialogC* poDialog = GetZoneFileDialog();
    // A dialog that was not set up has no active picker; the name and device already in the model
    // then stay.
    if (poModel != nullptr && poDialog != nullptr && poDialog->GetActivePicker() != nullptr)
    {
        const StringC strFile = poDialog->GetSelectedFile();
        const StringC strNone = GTK::GtkFileComboLineC::GetNoneText();
        // The text for no file is stored whole, since StoredNameOf would cut four characters off
        // it.
        poModel->m_strZoneFile = IsSameText(strFile, strNone) ? strNone : StoredNameOf(strFile);
        poModel->m_eZoneFileDevice = static_cast<short>(poDialog->GetDevice());
    }
    GUI::ControllerC::OnControllerDeactivated(lExitCode);
}

void SelectZoneFileControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    // Removing the closed controller makes the next F4 build a new one, with the zones of the file
    // chosen by then.
    if (lCtrlId == CTL_Zones && lExitCode == EC_KEY_CONT)
    {
        RemoveController(CTL_Zones);
        SetActiveDialog(DLG_SelectZoneFile);
    }
}

bool SelectZoneFileControllerC::CheckCoordinateSystem()
{
    if (CVT::ConverterC().CanConvert())
        return true;
    ABL::MessageBoxC(1, MSG_NoSystem, APPL, TOK_NoSystem, BTN_Ok).Run();
    return false;
}

// False means either that the user declined a large file, which shows no further message, or that
// reading or importing failed. True means that the cache matched or the import succeeded.
bool SelectZoneFileControllerC::LoadZoneFile(bool bAskAlways)
{
    ShotpegModelC* poModel = GetShotpegModel();
    SelectZoneFileDialogC* poDialog = GetZoneFileDialog();
    GUI::ProgressDialogC* poProgress = GetProgressDialog();
    if (poModel == nullptr || poDialog == nullptr || poProgress == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    poModel->m_eZoneFileType = poDialog->GetSelectedType();
    // Cleared for each load, so that the general message at the end is left out only when an error
    // of this load has already been shown.
    poModel->m_bZoneFileErrorShown = false;
    ZonesDataFileC* poZones = ZonesDataFileC::Instance();
    const StringC strPath = poDialog->GetSelectedFile();
    bool bLoaded = poModel->m_eZoneFileType == ShotpegModelC::ZONE_FILE_TYPE_Shapefile
                       ? poZones->ReadShapefileInfo(strPath, true)
                       : poZones->ReadZoneFileInfo(strPath, true);
    if (bLoaded)
    {
        const bool bCached = poZones->IsCacheValid(strPath);
        // For a file of 60000 points, F1 asks only when the cache does not match, while F4 asks
        // even when it does.
        if ((bAskAlways || !bCached) && poModel->m_nZonePointCount > LARGE_ZONE_FILE)
        {
            ABL::MessageBoxC oAsk(2, MSG_LargeFile, APPL, TOK_LargeFile, BTN_Question);
            oAsk.AddArgument(ShotpegModelC::GetZoneFileName(poModel->m_strZoneFilePath));
            oAsk.AddArgument(StringC::Format(L"%ld", poModel->m_nZoneCount));
            oAsk.AddArgument(StringC::Format(L"%ld", poModel->m_nZonePointCount));
            // Only an explicit refusal stops here; other results go on to the cache check.
            if (oAsk.Run() == RESULT_Declined)
                return false;
        }
        if (bCached)
            return true;
        bLoaded = ImportZoneFile(strPath, poModel->m_eZoneFileType);
    }
    if (!bLoaded && !poModel->m_bZoneFileErrorShown)
        ABL::MessageBoxC(0, MSG_CannotRead, APPL, TOK_CannotRead, BTN_Ok).Run();
    return bLoaded;
}

// Uses the model and the progress dialog unchecked: LoadZoneFile, its caller, has already made
// sure of both.
bool SelectZoneFileControllerC::ImportZoneFile(const StringC& strPath, short eType)
{
    ShotpegModelC* poModel = GetShotpegModel();
    GUI::ProgressDialogC* poProgress = GetProgressDialog();
    poProgress->SetText(StringC(APPL, TOK_Converting));
    poProgress->SetPosition(0);
    SetActiveDialog(DLG_Progress);
    poModel->m_pProgressDialog = poProgress;
    ZonesDataFileC* poZones = ZonesDataFileC::Instance();
    poZones->DeleteOldestCache(strPath);
    const bool bImported = eType == ShotpegModelC::ZONE_FILE_TYPE_Shapefile ? poZones->ImportShapefile(strPath)
                                                                            : poZones->ImportZoneFile(strPath);
    if (bImported)
        poProgress->SetPosition(100);
    // The model holds the progress dialog only while the import runs. Pointer and dialog are put
    // back on success and failure alike.
    poModel->m_pProgressDialog = nullptr;
    SetActiveDialog(DLG_SelectZoneFile);
    return bImported;
}

void SelectZoneFileControllerC::OnF1Pressed()
{
    ShotpegModelC* poModel = GetShotpegModel();
    const SelectZoneFileDialogC* poDialog = GetZoneFileDialog();
    // The coordinate system is checked before the choice is looked at, so without a conversion F1
    // does not even go on without a file.
    if (poModel == nullptr || poDialog == nullptr || !CheckCoordinateSystem())
        return;
    if (poDialog->GetSelectedFile() == GTK::GtkFileComboLineC::GetNoneText())
    {
        if (ABL::MessageBoxC(1, MSG_GoOnWithout, APPL, TOK_GoOnWithout, BTN_Question).Run() == RESULT_Confirmed)
        {
            poModel->m_bZoneFileInUse = false;
            Close(EC_KEY_CONT);
        }
        return;
    }
    // After a failure or a refusal the screen stays open for another choice.
    if (LoadZoneFile(false))
        Close(EC_KEY_CONT);
}

void SelectZoneFileControllerC::OnF4Pressed()
{
    ShotpegModelC* poModel = GetShotpegModel();
    GUI::ProgressDialogC* poProgress = GetProgressDialog();
    if (poProgress == nullptr || poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (!CheckCoordinateSystem() || !LoadZoneFile(true))
        return;
    // Lent to the model while the zone controller is constructed, and taken back before that
    // controller becomes active.
    poModel->m_pProgressDialog = poProgress;
    poProgress->SetText(StringC(APPL, TOK_Loading));
    poProgress->SetPosition(0);
    SetActiveDialog(DLG_Progress);
    // A zone controller that is still present is used again rather than built a second time.
    if (GetController(CTL_Zones) == nullptr)
    {
        auto* pCtrl = new ZoneSelectionControllerC(poModel, false, false);
        if (!AddController(CTL_Zones, pCtrl))
            UTL_ASSERT_TEXT("AddController(CTL_Zones, pCtrl)");
    }
    poProgress->SetPosition(100);
    poModel->m_pProgressDialog = nullptr;
    SetActiveDialog(DLG_SelectZoneFile);
    if (!SetActiveController(CTL_Zones, true))
        UTL_ASSERT_TEXT("SetActiveController(CTL_Zones, true)");
}
} // namespace SES
