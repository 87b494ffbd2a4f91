/*
 * Joins the points list and the line map into one tabbed cut sheet. Both pages share the iterator
 * on the cut-sheet model, whose current row decides what the title and the map show. Choosing a
 * row updates the title, the map's F4 and F5 step the same iterator, and changing the page brings
 * the page shown into line with it. A stored point reloads the list and then the grey points on
 * the map. The list page has to be made first, because its dialog creates the iterator.
 */
#include "SAO_CutSheetTabbedController.h"

#include "REF_DbSurveyResultAccessor.h"
#include "REF_RefLineModel.h"
#include "SAO_CutSheetListController.h"
#include "SAO_CutSheetListDialog.h"
#include "SAO_DeltaHeight.h"
#include "SAO_LineMapController.h"
#include "SAO_ResultRecord.h"
#include "SAO_SaoModel.h"
#include "SAO_StakedPointsListIterator.h"

#include "ABL/JobHelperC.h"
#include "ABL/ReportDbError.h"
#include "GTK_Model.h"
#include "GUI/AppManagerC.h"
#include "GUI/FunctionKeyI.h"
#include "GUI/TabbedDialogC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbTransactionC.h"
#include "UTL/Report.h"

namespace SAO
{
namespace
{
constexpr long REFLINE_TEXTS = 10010;
constexpr unsigned long TT_SAO_POINTS_TOK = 185;
constexpr unsigned long TOK_TITLE = 186;
constexpr unsigned long TT_MAP_TOK = 4058;
constexpr unsigned long K_CONT_TOK = 5459;
constexpr long MODE_STAKEOUT = 1;
} // namespace

SaoCutSheetTabbedControllerC::SaoCutSheetTabbedControllerC(GUI::ModelC* pModel)
    : m_oListBinding(this, &SaoCutSheetTabbedControllerC::OnListEvent),
      m_oMapBinding(this, &SaoCutSheetTabbedControllerC::OnMapEvent)
{
    if (!SetModel(pModel))
    {
        return;
    }
    // SetModel has already accepted the type, so this cast cannot give null.
    auto* poModel = dynamic_cast<REF::RefLineModelC*>(pModel);
    m_poGtkModel = poModel->GetGtkModel();
    // Without a toolkit model or an open job no page is made; both page pointers stay null and the
    // other methods test them.
    if (m_poGtkModel == nullptr || poModel->GetJobHelper()->GetDatabase() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const ODM::DbObjectC oLine = GetCurrentLineFeature(*poModel);
    m_poCutSheetListController = new SaoCutSheetListControllerC(pModel);
    if (!AddPage(m_poCutSheetListController, StringC(REFLINE_TEXTS, TT_SAO_POINTS_TOK)))
    {
        UTL_ASSERT_TEXT("AddPage(m_poCutSheetListController, StringC(ODM::DbApplicationC::AT_ReferenceLine, "
                        "TT_SAO_POINTS_TOK))");
    }
    m_poMapViewController = new SaoLineMapControllerC(MAP_DIALOG_ID, pModel, true, true, -1, -1);
    m_poMapViewController->SetLine(oLine);
    // This needs the map controller and the iterator, so it follows the creation of both pages.
    UpdateBackPoints();
    if (!AddPage(m_poMapViewController, StringC(0, TT_MAP_TOK)))
    {
        UTL_ASSERT_TEXT("AddPage(m_poMapViewController, StringC(0, TT_MAP_TOK))");
    }
    m_poMapViewController->GetEventSource().Attach(&m_oMapBinding);
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, K_CONT_TOK));
    // The list controller has no dialog when it refused the model.
    if (SaoCutSheetListDialogC* poDialog = m_poCutSheetListController->GetListDialog())
    {
        poDialog->GetListChangeSource().Attach(&m_oListBinding);
    }
    // The callback holds this object's pointer, so the destructor has to remove the listener.
    m_lBroadcastListener = GUI::AppManagerC::Instance().AddBroadcastListener(
        [this](const std::string& strEvent, short nClass, const std::wstring&) {
            if (strEvent == GUI::AppManagerC::EVENT_POINT_STORED)
            {
                OnSystemEvent(nClass);
            }
        });
}

SaoCutSheetTabbedControllerC::~SaoCutSheetTabbedControllerC()
{
    // Zero means that the constructor returned before it registered a listener.
    if (m_lBroadcastListener != 0)
    {
        GUI::AppManagerC::Instance().RemoveBroadcastListener(m_lBroadcastListener);
    }
    m_poCutSheetListController = nullptr;
    m_poMapViewController = nullptr;
}

bool SaoCutSheetTabbedControllerC::SetModel(GUI::ModelC* pModel)
{
    if (dynamic_cast<REF::RefLineModelC*>(pModel) == nullptr || !GUI::TabbedControllerC::SetModel(pModel))
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return true;
}

SaoModelC* SaoCutSheetTabbedControllerC::GetSaoModel() const
{
    return GetSaoModelOf(GetModel());
}

void SaoCutSheetTabbedControllerC::UpdateList(bool bReload)
{
    if (m_poCutSheetListController != nullptr)
    {
        m_poCutSheetListController->UpdateList(bReload);
        // Only a reload can change the set of points; finding the row again leaves the grey points
        // valid.
        if (bReload)
        {
            UpdateBackPoints();
        }
    }
}

void SaoCutSheetTabbedControllerC::UpdateTitle()
{
    StringC strTitle(REFLINE_TEXTS, TOK_TITLE);
    auto* poModel = dynamic_cast<REF::RefLineModelC*>(GetModel());
    const SaoModelC* poSaoModel = GetSaoModel();
    const SaoStakedPointsRowDataC* poRow =
        poSaoModel != nullptr && poSaoModel->m_poStakedPointsListIter != nullptr
            ? poSaoModel->m_poStakedPointsListIter->GetRowData()
            : nullptr;
    if (poModel != nullptr && poModel->GetApplMode() == MODE_STAKEOUT && poRow != nullptr)
    {
        // The title is replaced only when the lookup succeeds, so after a database error the plain
        // title is still set.
        try
        {
            ODM::DbTransactionC oTransaction;
            oTransaction.Begin(0, 0);
            strTitle = AppendDesignPointTypes(strTitle, poRow->m_oPointRef);
            oTransaction.Commit();
        }
        catch (const ODM::DbErrorC& oError)
        {
            ABL::ShowErrorReport(oError);
        }
    }
    SetTitle(strTitle);
    if (GUI::TabbedDialogC* poTabs = GetTabbedDialog())
    {
        poTabs->SetTitle(strTitle);
    }
}

void SaoCutSheetTabbedControllerC::UpdateMap()
{
    auto* poModel = dynamic_cast<REF::RefLineModelC*>(GetModel());
    const SaoModelC* poSaoModel = GetSaoModel();
    const SaoStakedPointsRowDataC* poRow =
        poSaoModel != nullptr && poSaoModel->m_poStakedPointsListIter != nullptr
            ? poSaoModel->m_poStakedPointsListIter->GetRowData()
            : nullptr;
    if (poModel == nullptr || poRow == nullptr || m_poMapViewController == nullptr)
    {
        return;
    }
    // The mode's application decides both the kind of record reader here and the sign of the
    // height difference below.
    std::unique_ptr<REF::ACS::DbSurveyResultAccessorC> poResult = CreateResultAccessor(GetApplicationOfMode(poModel->GetApplMode()));
    if (poResult == nullptr)
    {
        return;
    }
    double dChainage = 0.0;
    double dOffset = 0.0;
    double dDeltaHt = 0.0;
    GMP::Point3DC oMeasured;
    GMP::Point3DC oBase;
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(0, 0);
        poResult->Attach(poRow->m_oPointRef);
        if (!poResult->GetChainage(false, dChainage))
        {
            UTL_ASSERT_TEXT("oPtResultAccessor.GetChainage(false , dChainage)");
        }
        dOffset = poResult->GetStakedOffset();
        oMeasured = GMP::Point3DC(poResult->GetEast(false), poResult->GetNorth(false));
        poResult->GetDeltaHt(dDeltaHt);
        double dBaseEast = 0.0;
        double dBaseNorth = 0.0;
        // The foot on the line counts only with both coordinates; otherwise oBase keeps its
        // default value.
        if (poResult->GetBasePtEast(dBaseEast) && poResult->GetBasePtNorth(dBaseNorth))
        {
            oBase = GMP::Point3DC(dBaseEast, dBaseNorth);
        }
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ShowErrorReport(oError);
    }
    // The map gets design minus measured. A stored difference of 0.05 is passed as -0.05 for a
    // survey result and as 0.05 for a stake-out result.
    m_poMapViewController->UpdateValues(dChainage, dOffset, true,
                                        DesignMinusMeasured(dDeltaHt, GetApplicationOfMode(poModel->GetApplMode())));
    m_poMapViewController->DrawPointWithNormal(oMeasured, oBase);
    m_poMapViewController->RedrawMap();
    // The title depends on the current row, which the map's keys may just have moved.
    UpdateTitle();
}

void SaoCutSheetTabbedControllerC::UpdateBackPoints()
{
    auto* poModel = dynamic_cast<REF::RefLineModelC*>(GetModel());
    const SaoModelC* poSaoModel = GetSaoModel();
    if (poModel == nullptr || poSaoModel == nullptr || m_poMapViewController == nullptr)
    {
        return;
    }
    // Clear before looking at the list, so that a list that has become empty leaves no old points
    // on the map.
    m_poMapViewController->ClearBackPoints();
    SaoStakedPointsListIteratorC* poList = poSaoModel->m_poStakedPointsListIter;
    if (poList == nullptr || poList->GetRowData() == nullptr)
    {
        return;
    }
    std::unique_ptr<REF::ACS::DbSurveyResultAccessorC> poResult = CreateResultAccessor(GetApplicationOfMode(poModel->GetApplMode()));
    // The walk below moves the iterator that the table and the map also use, so the chosen row is
    // remembered here and set again at the end.
    const unsigned short usIndex = poList->GetSelectedId();
    poList->GoToEnd(false);
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(0, 0);
        while (poList->GetRowData() != nullptr)
        {
            // Without a reader for the mode the walk still runs but adds no points.
            if (poResult != nullptr)
            {
                poResult->Attach(poList->GetRowData()->m_oPointRef);
                m_poMapViewController->AddBackPoint(GMP::Point3DC(poResult->GetEast(false), poResult->GetNorth(false)),
                                                    poList->GetRowData()->m_oPointRef,
                                                    poList->GetRowData()->m_strPointName);
            }
            // Testing for the last row before stepping makes a failed Next a real error and not
            // the normal end of the loop.
            if (poList->IsAtLast())
            {
                break;
            }
            if (!poList->Next())
            {
                UTL_ASSERT_TEXT("poSaoModel->m_poStakedPointsListIter->Advance()");
                break;
            }
        }
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ShowErrorReport(oError);
    }
    // Placed after the catch, so the chosen row also comes back when a database error broke off
    // the walk.
    if (!poList->SetSelectedId(usIndex))
    {
        UTL_ASSERT_TEXT("poSaoModel->m_poStakedPointsListIter->SetSelectedId(usIndex)");
    }
}

void SaoCutSheetTabbedControllerC::OnListEvent(long lEventId, long)
{
    // A new choice in the table touches only the title; the map catches up in OnActivePageChanged
    // when its page is opened. Other table events are ignored here.
    if (lEventId == GUI::EventCallbackC::EVT_SelChanged)
    {
        UpdateTitle();
    }
}

void SaoCutSheetTabbedControllerC::OnSystemEvent(long lValue)
{
    // A class value of zero leaves the list alone; any other value reloads it, and the grey points
    // with it.
    if (lValue != 0)
    {
        UpdateList(true);
    }
}

void SaoCutSheetTabbedControllerC::OnMapEvent(long lEventId, long)
{
    const SaoModelC* poSaoModel = GetSaoModel();
    SaoStakedPointsListIteratorC* poList = poSaoModel != nullptr ? poSaoModel->m_poStakedPointsListIter : nullptr;
    if (poList == nullptr)
    {
        return;
    }
    switch (lEventId)
    {
    case SaoLineMapControllerC::EVT_F4:
        // The map's keys move the list's own current row. When there is no row to step to, the map
        // stays as drawn.
        if (poList->Previous())
        {
            UpdateMap();
        }
        break;
    case SaoLineMapControllerC::EVT_F5:
        if (poList->Next())
        {
            UpdateMap();
        }
        break;
    default:
        UTL_ASSERT_TEXT("false");
        UpdateMap();
        break;
    }
}

void SaoCutSheetTabbedControllerC::OnControllerActivated()
{
    GUI::TabbedControllerC::OnControllerActivated();
    if (GetSaoModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    UpdateTitle();
}

void SaoCutSheetTabbedControllerC::OnActivePageChanged(short nNewPage, short nPreviousPage)
{
    // Until both pages and the cut-sheet model exist, a page change does nothing, and the base
    // class is not told either.
    if (m_poCutSheetListController == nullptr || m_poMapViewController == nullptr || GetSaoModel() == nullptr)
    {
        return;
    }
    if (nNewPage == PAGE_POINTS)
    {
        // The map's keys may have moved the current row, so the table has to find it again; the
        // points need no new reading.
        UpdateList(false);
    }
    else if (nNewPage == PAGE_MAP)
    {
        UpdateMap();
    }
    GUI::TabbedControllerC::OnActivePageChanged(nNewPage, nPreviousPage);
}

void SaoCutSheetTabbedControllerC::OnF1Pressed()
{
    Close(GUI::EC_KEY_CONT);
}
} // namespace SAO
