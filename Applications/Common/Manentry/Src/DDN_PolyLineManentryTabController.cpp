/*
 * Puts the input page and the map page on one shared model and turns the typed list into a stored
 * line. The input page reads the list into the model's polyline, the map page draws that polyline,
 * and F1 runs CheckInput and the store in StoreLine before it confirms and closes. A refused check
 * or store leaves the controller open, so the input can be corrected. For a new line the id and
 * the stored object are written back to the model.
 */
#include "DDN_PolyLineManentryTabController.h"

#include "DDN_Application.h"
#include "DDN_ManentryMapView.h"
#include "DDN_Model.h"
#include "DDN_ModelData.h"
#include "DDN_PolyLineManentryPageController.h"
#include "DDN_PolyLineManentryPageDlg.h"
#include "DDN_Util.h"

#include "ABL/MessageBoxC.h"
#include "ABL/PointIdModelC.h"
#include "GUI/BusyIndicatorC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace DDN
{
namespace
{
constexpr long TEXTS = ODM::DbApplicationC::AT_DataManagementDataNew;
constexpr unsigned long TOK_Title = 45;
constexpr unsigned long TOK_NoPlan = 35;
constexpr unsigned long TOK_Store = 5645;
constexpr long MSG_NoPlan = 5411;
} // namespace

PolyLineManentryTabControllerC::PolyLineManentryTabControllerC(GUI::ApplicationC* poApplication,
                                                               DMDataNewModelC* poModel)
{
    const GUI::BusyIndicatorC oBusy(true);
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poDMDataNewModel");
        return;
    }
    if (!SetModel(poModel))
        UTL_ASSERT_TEXT("SetModel(poDMDataNewModel)");
    if (poApplication == nullptr)
        UTL_ASSERT_TEXT("poApplication != 0");
    SetTitle(StringC(TEXTS, TOK_Title));
    DMDataNewModelDataC& oData = *poModel->GetModelData();
    // Has to come before the page controller is made: its constructor builds the line id generator
    // on this job and skips the ids already taken there.
    UseDataJobWhenNone(oData);
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, TOK_Store));
    m_poPageController = new PolyLineManentryPageControllerC(poApplication, poModel);
    m_poMapController = new ManentryMapViewControllerC(poModel);
    // The map page is captioned MAP (common 4058) as on every other key-in entry: common
    // 4800 holds no text of ours and would leave the tab blank.
    AddInputAndMapPages(*this, m_poPageController, m_poMapController);
}

DMDataNewModelC* PolyLineManentryTabControllerC::GetDataNewModel() const
{
    return dynamic_cast<DMDataNewModelC*>(GetModel());
}

void PolyLineManentryTabControllerC::Setup()
{
    // The map's layers exist before the page is first shown.
    if (m_poMapController != nullptr)
        m_poMapController->PrepareActivation();
    GUI::TabbedControllerC::Setup();
}

void PolyLineManentryTabControllerC::OnActivePageChanged(short nNewPage, short nPreviousPage)
{
    PolyLineManentryPageDlg* poPage = m_poPageController == nullptr ? nullptr : m_poPageController->GetPageDialog();
    // The map draws the list as it reads now.
    if (nNewPage == PAGE_Map && poPage != nullptr && m_poMapController != nullptr)
    {
        // The result is ignored on purpose of the map alone: a faulty list does not keep the page
        // from opening, and it is F1 that refuses it.
        poPage->ParsePointList();
        m_poMapController->UpdateView();
    }
    GUI::TabbedControllerC::OnActivePageChanged(nNewPage, nPreviousPage);
}

long PolyLineManentryTabControllerC::CheckInput()
{
    if (m_poPageController == nullptr)
        return PolyLineManentryPageDlg::CHK_Invalid;
    GUI::BaseCtrlC* poFocus = nullptr;
    const long lResult = m_poPageController->CheckInput(&poFocus);
    if (lResult != PolyLineManentryPageDlg::CHK_Valid)
    {
        // F1 can be pressed on the map page while the field at fault is on the input page, so that
        // page is brought forward before the focus is set.
        SelectPage(PAGE_Input);
        if (poFocus != nullptr && m_poPageController->GetPageDialog() != nullptr)
            m_poPageController->GetPageDialog()->SetFocus(poFocus->GetId());
    }
    return lResult;
}

bool PolyLineManentryTabControllerC::StoreLine()
{
    const GUI::BusyIndicatorC oBusy(true);
    DMDataNewModelC* poModel = GetDataNewModel();
    // CheckInput does more than check: it fills the model's polyline from the list, and both
    // branches below store that polyline.
    if (poModel == nullptr || CheckInput() != PolyLineManentryPageDlg::CHK_Valid)
        return false;
    DMDataNewModelDataC& oData = *poModel->GetModelData();
    if (oData.m_lEntryMode != DMDataNewApplC::EM_ExtendLine)
    {
        const StringC strId = poModel->GetLineIdModel()->GetPointId();
        const ODM::DbObjectC oLine = StoreNewPolyline(strId, *oData.m_poPolyline, oData.m_poDatabase);
        if (oLine.IsNull())
            return false;
        // Noted only after the line is in the job, so a failed store leaves the model with the
        // previous line and id.
        oData.m_strLastLineId = strId;
        oData.m_oRefLastNewLine = oLine;
        return true;
    }
    if (oData.m_oRefExtendLine.IsNull())
        return false;
    // A line without a plan polyline takes no segments: said so, nothing is written.
    if (!HasPlanPolyline(oData.m_oRefExtendLine))
    {
        ABL::MessageBoxC(0, MSG_NoPlan, TEXTS, TOK_NoPlan, GUI::MessageDialogC::BTN_Ok).Run();
        return false;
    }
    // The segments go in as one unit, in the order of the list. If the third of five cannot be
    // appended, the false returned here refuses the whole store, and the first two do not stay on
    // the line.
    return StoreTogether([&] {
        for (size_t n = 0; n < oData.m_poPolyline->GetSegmentCount(); ++n)
        {
            if (!AppendToLine(*oData.m_poPolyline->GetSegment(n), oData.m_oRefExtendLine))
                return false;
        }
        return true;
    });
}

void PolyLineManentryTabControllerC::OnF1Pressed()
{
    if (!StoreLine())
        return;
    // For an extension StoreLine leaves m_strLastLineId alone: it already holds the extended
    // line's id, which the page controller took from it.
    ShowStoreMessage(GetDataNewModel()->GetModelData()->m_strLastLineId, SK_Line);
    // This exit code makes PolyLineMethodControllerC finish the whole polyline entry; with another
    // one it would return to the choice of method.
    if (!Close(GUI::EC_KEY_CONT))
        UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
}
} // namespace DDN
