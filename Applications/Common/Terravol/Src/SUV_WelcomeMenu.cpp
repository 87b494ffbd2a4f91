#include "SUV_WelcomeMenu.h"

#include "ABL/MessageBoxC.h"
#include "ABL/SystemStateC.h"
#include "GUI/AppBaseC.h"
#include "GUI/RadioButtonCtrlC.h"
#include "GUI/TextCtrlC.h"
#include "SUV_Model.h"
#include "UTL/Report.h"

namespace SUV
{
namespace
{
constexpr long APPL_TYPE = 16002;
constexpr unsigned short ENTRY_WIDTH = 320;
constexpr unsigned long TOK_Title = 157;
constexpr long DIALOG_NUMBER = 367;
constexpr unsigned long TOK_Continue = 5459;
constexpr unsigned short EMPTY_LINE_HEIGHT = 16;
constexpr unsigned long CAPABILITY_SCAN_BITS = 8 | 4;
constexpr int QUERY_Scanning = 1;
constexpr int QUERY_CanScan = 2;
constexpr long MSG_NoScan = 6427;
constexpr unsigned long TOK_NoScan = 177;

enum WelcomeChoiceE : long
{
    WC_Survey = 2,
    WC_Scan = 3,
    WC_Triangulate = 4,
    WC_Existing = 5
};
} // namespace

bool IsScanAvailable()
{
    const ABL::SystemStateC* poState = ABL::SystemStateC::Instance();
    return poState->Query(QUERY_CanScan) &&
           (poState->GetCapabilityWord() & CAPABILITY_SCAN_BITS) == CAPABILITY_SCAN_BITS;
}

bool RefuseScanWhileScanning()
{
    if (!ABL::SystemStateC::Instance()->Query(QUERY_Scanning))
    {
        return false;
    }
    ABL::MessageBoxC(1, MSG_NoScan, APPL_TYPE, TOK_NoScan, GUI::MessageDialogC::BTN_Ok).Run();
    return true;
}

GUI::RadioButtonCtrlC* MakeTaskEntry(long lCtorValue, unsigned long ulTok, long lValue)
{
    auto* poEntry = new GUI::RadioButtonCtrlC(0, 0, ENTRY_WIDTH, StringC(), lCtorValue);
    poEntry->SetValue(lValue);
    poEntry->SetLabel(StringC(APPL_TYPE, ulTok));
    return poEntry;
}

SurVolWelcomeTasksDialogC::SurVolWelcomeTasksDialogC()
{
    SetTitle(StringC(APPL_TYPE, TOK_Title));
    SetDialogNumber(DIALOG_NUMBER);
    m_pIntroCtrl = new GUI::TextCtrlC(0, 0, ENTRY_WIDTH, StringC(APPL_TYPE, 158));
    m_pIntroCtrl->SetId(1);
    AddCtrl(m_pIntroCtrl);
    AddSpacer();
    m_pSurveyCtrl = MakeTaskEntry(2, 159, WC_Survey);
    AddCtrl(m_pSurveyCtrl);
    if (IsScanAvailable())
    {
        m_pScanCtrl = MakeTaskEntry(4, 176, WC_Scan);
        AddCtrl(m_pScanCtrl);
    }
    m_pTriangulateCtrl = MakeTaskEntry(8, 160, WC_Triangulate);
    AddCtrl(m_pTriangulateCtrl);
    m_pExistingCtrl = MakeTaskEntry(16, 161, WC_Existing);
    AddCtrl(m_pExistingCtrl);
    for (int n = 0; n < 3; ++n)
    {
        InsertEmptyLine(EMPTY_LINE_HEIGHT);
    }
    SetFunctionKey(GUI::FKEY_F1, {StringC(0, TOK_Continue), 0xFFFF, true, this});
}

bool SurVolWelcomeTasksDialogC::SetModel(GUI::ModelC* poModel)
{
    if (dynamic_cast<SurVolModelC*>(poModel) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return GUI::ModelHandlerC::SetModel(poModel);
}

SurVolModelC* SurVolWelcomeTasksDialogC::GetSurVolModel() const
{
    auto* poModel = dynamic_cast<SurVolModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pSUVModel");
    }
    return poModel;
}

void SurVolWelcomeTasksDialogC::SelectAndFocus(GUI::RadioButtonCtrlC* poEntry)
{
    poEntry->Select();
    poEntry->SetFocus();
}

void SurVolWelcomeTasksDialogC::Preselect(long lChoice, bool bSurfacesExist)
{
    switch (lChoice)
    {
    case 1:
        if (bSurfacesExist)
        {
            SelectAndFocus(m_pExistingCtrl);
        }
        else
        {
            m_pSurveyCtrl->Select();
        }
        break;
    case WC_Survey: SelectAndFocus(m_pSurveyCtrl); break;
    case WC_Scan:
        if (m_pScanCtrl != nullptr)
        {
            SelectAndFocus(m_pScanCtrl);
        }
        break;
    case WC_Triangulate: SelectAndFocus(m_pTriangulateCtrl); break;
    case WC_Existing:
        if (!bSurfacesExist)
        {
            UTL_ASSERT_TEXT("!bNoSurfaceExist");
        }
        SelectAndFocus(m_pExistingCtrl);
        break;
    default: break;
    }
}

void SurVolWelcomeTasksDialogC::OnDialogActivated()
{
    SurVolModelC* poModel = GetSurVolModel();
    if (m_pSurveyCtrl == nullptr || m_pTriangulateCtrl == nullptr || m_pExistingCtrl == nullptr || poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const bool bSurfacesExist = poModel->m_oSurfaceManager.GetNoSurfaces() > 0;
    m_pExistingCtrl->SetCtrlState(bSurfacesExist ? GUI::BaseCtrlC::CS_ReadWrite : GUI::BaseCtrlC::CS_Disabled);
    Preselect(poModel->m_nSelectedTask, bSurfacesExist);
}

void SurVolWelcomeTasksDialogC::StoreCtrls()
{
    SurVolModelC* poModel = GetSurVolModel();
    if (m_pSurveyCtrl != nullptr && poModel != nullptr)
    {
        const long lChoice = m_pSurveyCtrl->GetGroupValue();
        if (lChoice != poModel->m_nSelectedTask)
        {
            poModel->m_nSelectedTask = lChoice;
        }
        if (lChoice == WC_Triangulate)
        {
            poModel->m_bOpenPointsPage = true;
        }
    }
    GUI::StandardDialogC::StoreCtrls();
}

void SurVolWelcomeTasksDialogC::OnF1Pressed()
{
    StoreCtrls();
    const SurVolModelC* poModel = GetSurVolModel();
    if (poModel != nullptr && poModel->m_nSelectedTask == WC_Scan && RefuseScanWhileScanning())
    {
        return;
    }
    Close(GUI::EC_KEY_CONT);
}
} // namespace SUV
