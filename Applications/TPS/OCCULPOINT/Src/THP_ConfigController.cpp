/*
 * Moves the settings between the archive, the configuration model and the page. The constructor
 * loads the model once and then builds the dialog from it. On F1 the values shown are checked
 * first, then stored in the model, then written to the configuration set, and at last the
 * controller closes with a code that tells the application where to go on. ReadConfigData and
 * StoreConfigData share one fixed order of fields, so a change to one needs the same change in the
 * other.
 */
#include "THP_ConfigController.h"

#include "ABL/MessageBoxC.h"
#include "Common/ConfigSetArchiveC.h"
#include "GUI/FunctionKeyI.h"
#include "GUI/TabbedDialogC.h"
#include "THP_ConfigDialog.h"
#include "THP_ConfigModel.h"
#include "THP_Model.h"
#include "UTL/Report.h"

namespace THP
{
namespace
{
constexpr long MODULE = ConfigModelC::APP_ID;
constexpr unsigned long TOK_Cont = 11;
constexpr unsigned long TOK_DistanceMissing = 30;
constexpr unsigned long TOK_RodTooShort = 31;
constexpr unsigned long TOK_R1R3TooLong = 32;
constexpr unsigned long K_ABOUT_TOK = 6468;
constexpr unsigned long K_EDIT_TOK = 6744;
constexpr unsigned long K_QUIT_TOK = 5460;
// The archive's fixed buffer of the display mask's name, in wide characters.
constexpr size_t MASK_NAME_SIZE = 66;
} // namespace

ConfigControllerC::ConfigControllerC(THPModelC* poThpModel)
    : ABL::AppConfigControllerC(ConfigModelC::APP_ID), m_poThpModel(poThpModel)
{
    // Without a model the constructor stops here and m_pConfigDialog stays null, which OnF1Pressed
    // tests for.
    if (poThpModel == nullptr || !SetModel(poThpModel->GetConfigModel()))
    {
        return;
    }
    // The loaded mark lives in the model, so another controller on the same model keeps its
    // values. Loading comes before the dialog is made, because the dialog fills its lines from the
    // model in its constructor.
    if (!poThpModel->GetConfigModel()->IsLoaded())
    {
        ReloadConfigData();
        poThpModel->GetConfigModel()->SetLoaded(true);
    }
    m_pConfigDialog = new ConfigDialogC(poThpModel, this);
    GetTabbedDialog()->SetTitle(poThpModel->GetConfigModel()->GetName());
    if (!GetTabbedDialog()->AddPage(m_pConfigDialog, StringC()))
    {
        UTL_ASSERT_TEXT("GetTabbedDialog()->AddPage(m_pConfigDialog, StringC())");
    }
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(MODULE, TOK_Cont));
    // The application's F2 opens this page: here it is blank.
    SetFunctionKey(GUI::FKEY_F2, {StringC(), 0xFFFF, false, this});
    ClearFunctionKey(GUI::FKEY_SHIFT_F2);
    SetFunctionKey(GUI::FKEY_SHIFT_F5, GUI::TextKey(0, K_ABOUT_TOK));
    SetFunctionKey(GUI::FKEY_SHIFT_F6, GUI::TextKey(0, K_QUIT_TOK));
}

ConfigModelC* ConfigControllerC::GetThpConfigModel() const
{
    if (GetModel() == nullptr)
    {
        UTL_ASSERT_TEXT("ModelHandlerC::GetModel() != 0");
    }
    // The report above does not stop the call: a missing model or one of another type gives null,
    // and the callers in this class test for it.
    return dynamic_cast<ConfigModelC*>(GetModel());
}

bool ConfigControllerC::ReadConfigData(long lKind, ConfigSetArchiveC* poArchive)
{
    ConfigModelC* poConfig = GetThpConfigModel();
    if (poConfig == nullptr || lKind != CFG_KIND_Settings)
    {
        return false;
    }
    // No archive means no stored set: the defaults are taken and the call succeeds.
    if (poArchive == nullptr)
    {
        poConfig->SetDefaults();
        return true;
    }
    wchar_t szMask[MASK_NAME_SIZE] = {};
    double dTolerance = 0.0;
    unsigned char ucDelAux = 0;
    short nReflectors = 0;
    unsigned char ucAutoPos = 0;
    double adDistances[3] = {0.0, 0.0, 0.0};
    // All fields are read into locals first and the chain stops at the first failure, so a record
    // cut in the middle leaves the model untouched. A reflector count such as 4 is refused in the
    // same way.
    const bool bRead = poArchive->ReadString(szMask, MASK_NAME_SIZE) && poArchive->ReadDouble(dTolerance) &&
                       poArchive->ReadUChar(ucDelAux) && poArchive->ReadShort(nReflectors) &&
                       poArchive->ReadUChar(ucAutoPos) && poArchive->ReadDouble(adDistances[0]) &&
                       poArchive->ReadDouble(adDistances[1]) && poArchive->ReadDouble(adDistances[2]);
    if (!bRead || (nReflectors != 2 && nReflectors != 3))
    {
        // A cut or foreign record is no set of ours: the factory settings stand in for it.
        return ReadConfigData(lKind, nullptr);
    }
    poConfig->SetDisplayMaskName(StringC(szMask));
    poConfig->m_dMeasToler = dTolerance;
    poConfig->m_bDelAuxPoints = ucDelAux != 0;
    poConfig->m_nNoOfRefl = nReflectors;
    poConfig->m_bAutoPosRefl3 = ucAutoPos != 0;
    poConfig->m_dRodLength = adDistances[0];
    poConfig->m_dDistR1R2 = adDistances[1];
    poConfig->m_dDistR1R3 = adDistances[2];
    return true;
}

bool ConfigControllerC::StoreConfigData(long lKind, ConfigSetArchiveC* poArchive)
{
    const ConfigModelC* poConfig = GetThpConfigModel();
    if (poConfig == nullptr || lKind != CFG_KIND_Settings)
    {
        return false;
    }
    if (poArchive == nullptr)
    {
        return true;
    }
    // The order is mask name, tolerance, delete flag, reflector count, positioning flag and the
    // three distances, as ReadConfigData expects. The first write that fails ends the chain and
    // gives false.
    return poArchive->WriteString(poConfig->GetConfigSetName()) && poArchive->WriteDouble(poConfig->m_dMeasToler) &&
           poArchive->WriteUChar(poConfig->m_bDelAuxPoints ? 1 : 0) && poArchive->WriteShort(poConfig->m_nNoOfRefl) &&
           poArchive->WriteUChar(poConfig->m_bAutoPosRefl3 ? 1 : 0) && poArchive->WriteDouble(poConfig->m_dRodLength) &&
           poArchive->WriteDouble(poConfig->m_dDistR1R2) && poArchive->WriteDouble(poConfig->m_dDistR1R3);
}

void ConfigControllerC::OnControllerActivated()
{
    ABL::AppConfigControllerC::OnControllerActivated();
    const ConfigModelC* poConfig = GetThpConfigModel();
    // On activation F3 follows the mask in the model; while the page is open the dialog calls
    // SetMaskKey for each new choice.
    SetMaskKey(poConfig != nullptr && !poConfig->GetConfigSetName().IsEmpty());
}

void ConfigControllerC::SetMaskKey(bool bMask)
{
    if (bMask)
    {
        SetFunctionKey(GUI::FKEY_F3, GUI::TextKey(0, K_EDIT_TOK));
    }
    else
    {
        ClearFunctionKey(GUI::FKEY_F3);
    }
}

bool ConfigControllerC::ShowRodGeometryFault() const
{
    // The values come from the page and not from the model, so a faulty entry is caught before it
    // is stored. The caller makes sure that the dialog exists.
    const short nReflectors = m_pConfigDialog->GetNoOfReflShown();
    const double dLength = m_pConfigDialog->GetDistanceShown(ConfigDialogC::LINE_RodLength);
    const double d12 = m_pConfigDialog->GetDistanceShown(ConfigDialogC::LINE_DistR1R2);
    const double d13 = m_pConfigDialog->GetDistanceShown(ConfigDialogC::LINE_DistR1R3);
    long lMessage = 0;
    unsigned long ulToken = 0;
    long lLine = ConfigDialogC::LINE_RodLength;
    if (dLength == 0.0 || d12 == 0.0 || (nReflectors == 3 && d13 == 0.0))
    {
        lMessage = MSG_DistanceMissing;
        ulToken = TOK_DistanceMissing;
    }
    else if (dLength <= d12)
    {
        lMessage = MSG_RodTooShort;
        // The rules ask for R1R3 < R1R2 < rod length, equal values being refused. With three
        // reflectors, length 2.0, R1R2 1.5 and R1R3 1.6 pass the first two tests and fail the
        // last; with two reflectors R1R3 is ignored.
        ulToken = TOK_RodTooShort;
    }
    else if (nReflectors == 3 && d12 <= d13)
    {
        lMessage = MSG_R1R3TooLong;
        ulToken = TOK_R1R3TooLong;
        lLine = ConfigDialogC::LINE_DistR1R2;
    }
    else
    {
        return false;
    }
    ABL::MessageBoxC oBox(0, lMessage, MODULE, ulToken, GUI::MessageDialogC::BTN_Ok);
    oBox.Run();
    m_pConfigDialog->FocusLine(lLine);
    return true;
}

void ConfigControllerC::OnF1Pressed()
{
    if (m_pConfigDialog == nullptr || ShowRodGeometryFault())
    {
        return;
    }
    // The page must reach the model first, because StoreConfigData writes the model's values.
    m_pConfigDialog->StoreCtrls();
    // A store the medium refuses shows its cause in the settings' error box.
    ABL::AppConfigControllerC::StoreConfigData();
    // Both codes lead to the survey, but EXIT_Config also makes the application clear the mark
    // that the configuration was opened from there.
    const bool bFromSurvey = m_poThpModel != nullptr && m_poThpModel->IsConfigFromSurvey();
    Close(bFromSurvey ? EXIT_Config : static_cast<long>(GUI::EC_KEY_CONT));
}

void ConfigControllerC::OnShiftF5Pressed()
{
    // Neither this key nor SHIFT F6 calls StoreCtrls, so the model keeps the values last stored.
    Close(EXIT_Next);
}

void ConfigControllerC::OnShiftF6Pressed()
{
    Close(GUI::EC_KEY_QUIT);
}
} // namespace THP
