#include "DDN_ExtendLineController.h"

#include "DDN_ExtendLineDlg.h"
#include "DDN_ExtendLinePageController.h"
#include "DDN_ExtendMapView.h"
#include "DDN_Model.h"
#include "DDN_ModelData.h"
#include "DDN_Util.h"

#include "ABL/DataManagementLineCtrlC.h"
#include "GUI/TabbedDialogC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace DDN
{
namespace
{
constexpr long TEXTS = ODM::DbApplicationC::AT_DataManagementDataNew;
constexpr unsigned long TOK_Title = 30;
constexpr unsigned long TOK_Ok = 5457;
} // namespace

ExtendLineControllerC::ExtendLineControllerC(GUI::ApplicationC* poApplication, DMDataNewModelC* poModel)
{
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("poDMDataNewModel != 0");
        return;
    }
    if (!SetModel(poModel))
        UTL_ASSERT_TEXT("SetModel(poDMDataNewModel)");
    if (poApplication == nullptr)
        UTL_ASSERT_TEXT("poApplication != 0");
    SetTitle(StringC(TEXTS, TOK_Title));
    DMDataNewModelDataC& oData = *poModel->GetModelData();
    UseDataJobWhenNone(oData);
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, TOK_Ok));
    m_poPageController = new ExtendLinePageControllerC(poApplication, poModel);
    m_poMapController = new ExtendMapViewControllerC(poModel);
    AddInputAndMapPages(*this, m_poPageController, m_poMapController);
}

void ExtendLineControllerC::Setup()
{
    // The map's layers exist before the page is first shown.
    if (m_poMapController != nullptr)
        m_poMapController->PrepareActivation();
    GUI::TabbedControllerC::Setup();
}

void ExtendLineControllerC::TakeOverMapChoice()
{
    ExtendLineDlgC* poDialog = m_poPageController == nullptr ? nullptr : m_poPageController->GetPageDialog();
    const auto* poModel = dynamic_cast<const DMDataNewModelC*>(GetModel());
    if (poDialog == nullptr || poModel == nullptr)
        return;
    poDialog->GetLineChoice()->SelectFeatureId(poModel->GetModelData()->m_strLastLineId);
    poDialog->OnLineChanged(GUI::BaseCtrlC::EVT_ChoiceChanged);
}

void ExtendLineControllerC::OnActivePageChanged(short nNewPage, short nPreviousPage)
{
    if (nNewPage == PAGE_Input)
        TakeOverMapChoice();
    else if (nNewPage == PAGE_Map && m_poMapController != nullptr)
        m_poMapController->UpdateView();
    GUI::TabbedControllerC::OnActivePageChanged(nNewPage, nPreviousPage);
}

long ExtendLineControllerC::CheckInput()
{
    if (m_poPageController == nullptr)
        return ExtendLineDlgC::CHK_NoEndPoint;
    // A line tapped on the map is the one checked.
    if (GetTabbedDialog() != nullptr && GetTabbedDialog()->GetActivePageIndex() == PAGE_Map)
        TakeOverMapChoice();
    GUI::BaseCtrlC* poFocus = nullptr;
    const long lResult = m_poPageController->CheckInput(&poFocus);
    if (lResult != ExtendLineDlgC::CHK_Valid)
    {
        SelectPage(PAGE_Input);
        if (poFocus != nullptr && m_poPageController->GetPageDialog() != nullptr)
            m_poPageController->GetPageDialog()->SetFocus(poFocus->GetId());
    }
    return lResult;
}

void ExtendLineControllerC::OnF1Pressed()
{
    if (CheckInput() != ExtendLineDlgC::CHK_Valid)
        return;
    if (!Close(GUI::EC_KEY_CONT))
        UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
}
} // namespace DDN
