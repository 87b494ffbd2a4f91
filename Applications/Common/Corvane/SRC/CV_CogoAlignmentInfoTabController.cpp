/*
 * Lets the user mark job points in a list or on a map and computes the alignment information for
 * the marked ones. The use mark stored with each point is the shared state: the list displays it,
 * and the map selection is copied to and from it when the page changes. CALC first takes over the
 * map selection if the map is showing, then tests that the marked points convert to the grid,
 * computes a result for each and opens the output pages. OpenJob gives the model its database, and
 * each activation binds the list and the map layers to it again.
 */
#include "CV_CogoAlignmentInfoTabController.h"

#include "ABL/CentreToSelectedPointCommandC.h"
#include "ABL/DBCommonFunctionsC.h"
#include "ABLMap/DbPointLayerC.h"
#include "ABLMap/DbPointMapItemC.h"
#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABL/MapCommandFactoryContainerC.h"
#include "ABLMap/MapDialogC.h"
#include "ABL/MessageBoxC.h"
#include "ABL/PointListCtrlC.h"
#include "ABL/PointListIteratorC.h"
#include "ABL/ReportDbError.h"
#include "ABL/SelectionInfoC.h"
#include "CVT/ConverterC.h"
#include "CVT/ErrorC.h"
#include "CV_AlignmentInfoModel.h"
#include "CV_CogoAlignmentInfoOutputTabController.h"
#include "CV_CogoAlignmentInfoPointsDialog.h"
#include "CV_CogoAlignmentResultsInfoDialog.h"
#include "CV_CogoAlignmentResultsPointsDialog.h"
#include "CV_CogoDumbController.h"
#include "CV_CogoMapLayers.h"
#include "CV_CogoPointNameList.h"
#include "CV_ConfigContainer.h"
#include "CV_PointInfo.h"
#include "CV_SetoutMethod.h"
#include "GUI/BusyScopeC.h"
#include "GUI/InfoMessage.h"
#include "GUI/TabbedDialogC.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "UTL/Report.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace CV
{
namespace
{
constexpr long AT_Corvane = ODM::DbApplicationC::AT_Corvane;
constexpr unsigned long TT_COGO_ALIGN_INFO_TOK = 999;
constexpr unsigned long TT_CVN_POINTS_TOK = 871;
constexpr unsigned long TT_COGO_MAP_TOK = 21;
constexpr unsigned long M_COGO_MAP_SELECT_TOK = 1027;
constexpr unsigned long M_COGO_NOT_CONVERTED_TOK = 1022;
// The common texts of the keys; NONE is the module's own (the common 5218 is "Design").
constexpr unsigned long K_CALC_TOK = 4791;
constexpr unsigned long K_USE_TOK = 6701;
constexpr unsigned long K_ALL_TOK = 5728;
constexpr unsigned long K_COGO_NONE_TOK = 1028;
// The page numbers follow the order of the AddPage calls in Setup, points first and map second;
// both must change together.
constexpr short PAGE_POINTS = 0;
constexpr short PAGE_MAP = 1;
constexpr long MSG_KIND_INFO = 1;
constexpr long MSG_NUMBER_INFO = 6752;
// EXIT_BACK returns from the results to this controller, while EXIT_STORED closes this controller
// as well, with the same code.
constexpr long EXIT_BACK = 2;
constexpr long EXIT_STORED = 1000;
constexpr long TOOL_POSITION_CENTRE = 10;
constexpr unsigned long BMP_CENTRE = 200;

struct ContextEntryS
{
    // A negative value stands for an entry without a command; Setup then passes an empty command
    // pointer and an empty text.
    long lCommand;
    unsigned long ulTok;
};
constexpr ContextEntryS CONTEXT_MENU[] = {{1013, 10037}, {-1, 0}, {1015, 10045}, {1016, 10039}};

// The job's points read in one statement, as a walk over thousands of them needs them.
// Taken before a transaction begins, the job's copy is read again only when the job has
// changed since (the check before CALC and CALC itself read it once).
class StoredPointsC
{
public:
    // Without a job the vector is empty, so FindUsed returns null for any point.
    explicit StoredPointsC(const ODM::DbDatabaseC* poJob)
        : m_spPoints(poJob != nullptr ? poJob->LoadAllPoints() : std::make_shared<const std::vector<ODM::DbPointS>>())
    {
        for (const ODM::DbPointS& oPoint : *m_spPoints)
        {
            m_mapById.emplace(oPoint.m_ulUniqueId, &oPoint);
        }
    }
    // The point when it carries the use mark, else null.
    const ODM::DbPointS* FindUsed(const ODM::DbObjectC& oPoint) const
    {
        // A null reference is sorted out before GetId is called on it.
        const auto it = oPoint.IsNull() ? m_mapById.end() : m_mapById.find(oPoint.GetId());
        return it == m_mapById.end() || (it->second->m_ulFlags & AlignmentInfoModelC::USE_MARK) == 0 ? nullptr
                                                                                                       : it->second;
    }

private:
    // Keeps the vector alive for as long as m_mapById points into it.
    std::shared_ptr<const std::vector<ODM::DbPointS>> m_spPoints;
    std::unordered_map<unsigned long, const ODM::DbPointS*> m_mapById;
};

// The stored position of a job point in the job's grid; throws when it cannot be converted.
GMP::Point3DC GridPointOf(const CVT::ConverterC& oConverter, const ODM::DbPointS& oStored)
{
    SensorData::PositionC oGrid;
    oConverter.Convert(ABL::DBCommonFunctionsC::StoredPosition(oStored), oGrid);
    const double dHeight = oGrid.GetDimension() >= 3 ? oGrid.GetHeight() : GMP::UNDEFINED_DOUBLE;
    return GMP::Point3DC(oGrid.GetEast(), oGrid.GetNorth(), dHeight);
}

// Reads the point's record to get its name, so the reference must belong to a database. When the
// record cannot be loaded the result is a default StringC.
StringC PointIdOf(const ODM::DbObjectC& oPoint)
{
    ODM::DbPointS oStored;
    return oPoint.GetDatabase()->LoadPoint(oPoint, oStored) ? oStored.m_strId : StringC();
}

// A label that fails to load is reported, but the key is still set.
void SetKey(GUI::FunctionKeyI& oKeys, unsigned short unIndex, long lModule, unsigned long ulTok)
{
    GUI::FKeyDef vFKey;
    if (!vFKey.strLable.LoadTxt(lModule, ulTok))
    {
        UTL_ASSERT_TEXT("vFKey.strLable.LoadTxt(0, K_CALC_TOK)");
    }
    oKeys.SetFunctionKey(unIndex, vFKey);
}
} // namespace

CogoAlignmentInfoTabControllerC::CogoAlignmentInfoTabControllerC()
{
    SetApplType(AT_Corvane);
    if (!SetModel(new AlignmentInfoModelC()))
    {
        UTL_ASSERT_TEXT("SetModel(new AlignmentInfoModelC())");
    }
}

CogoAlignmentInfoTabControllerC::~CogoAlignmentInfoTabControllerC()
{
    if (AlignmentInfoModelC* poModel = GetAlignmentInfoModel())
    {
        poModel->ClearPointInfos();
    }
}

// Gives null when no model is set or it is of another type, which is why the callers test the
// result.
AlignmentInfoModelC* CogoAlignmentInfoTabControllerC::GetAlignmentInfoModel() const
{
    return dynamic_cast<AlignmentInfoModelC*>(GetModel());
}

bool CogoAlignmentInfoTabControllerC::OpenJob(unsigned long ulDevice, const StringC& strJobName)
{
    if (m_oJob.IsOpen())
    {
        m_oJob.Close();
    }
    bool bOpen = true;
    try
    {
        m_oJob.OpenOrThrow(strJobName, ulDevice);
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(*this, oError, true);
        bOpen = false;
    }
    // The model is given the database after a failed open too, so it does not go on holding the
    // pointer it had for the job closed above. The list and the map follow in
    // OnControllerActivated.
    if (AlignmentInfoModelC* poModel = GetAlignmentInfoModel())
    {
        poModel->SetJobDatabase(m_oJob.GetDatabase());
    }
    return bOpen;
}

void CogoAlignmentInfoTabControllerC::Setup()
{
    SetTitle(StringC(AT_Corvane, TT_COGO_ALIGN_INFO_TOK));
    SetKey(*this, GUI::FKEY_F1, 0, K_CALC_TOK);
    SetKey(*this, GUI::FKEY_F4, 0, K_USE_TOK);
    SetKey(*this, GUI::FKEY_SHIFT_F4, 0, K_ALL_TOK);
    SetKey(*this, GUI::FKEY_SHIFT_F5, AT_Corvane, K_COGO_NONE_TOK);
    AlignmentInfoModelC* poModel = GetAlignmentInfoModel();
    m_poPointsDialog = new CogoAlignmentInfoPointsDialogC(poModel);
    // This has to come after the points dialog is made: its constructor gives the model the
    // iterator, and without one SetUseForAllPoints returns before it clears a mark.
    SetUseForAllPoints(false);
    if (!AddPage(new CogoDumbControllerC(poModel, CogoAlignmentInfoPointsDialogC::DLG_Points, m_poPointsDialog),
                 StringC(AT_Corvane, TT_CVN_POINTS_TOK)))
    {
        UTL_ASSERT_TEXT("AddPage(pPointsController, StringC(ODM::DbApplicationC::AT_Corvane, TT_CVN_POINTS_TOK))");
    }
    m_poMapDialog = new ABL::MapDialogC(1);
    // Shift+F4 is cleared in the map dialog, while this controller keeps its own ALL on that key
    // on both pages.
    m_poMapDialog->ClearFunctionKey(GUI::FKEY_SHIFT_F4);
    if (!AddPage(new CogoDumbControllerC(poModel, DLG_Map, m_poMapDialog), StringC(AT_Corvane, TT_COGO_MAP_TOK)))
    {
        UTL_ASSERT_TEXT("AddPage(pMapController, StringC(ODM::DbApplicationC::AT_Corvane, TT_COGO_MAP_TOK))");
    }
    if (GUI::MapToolbarC* poToolbarMgr = m_poMapDialog->GetToolbarManager())
    {
        poToolbarMgr->AddTool(boost::shared_ptr<UTL::CommandI>(new ABL::CentreToSelectedPointCommandC(m_poMapDialog)),
                              TOOL_POSITION_CENTRE, BMP_CENTRE);
    }
    else
    {
        UTL_ASSERT_TEXT("0 != poToolbarMgr");
    }
    for (const ContextEntryS& oEntry : CONTEXT_MENU)
    {
        const boost::shared_ptr<ABL::SelectionInfoI> spSelection(new ABL::SelectionInfoC(m_poMapDialog));
        const boost::shared_ptr<UTL::CommandI> spCommand =
            oEntry.lCommand < 0 ? boost::shared_ptr<UTL::CommandI>()
                                : ABL::MapCommandFactoryContainerC::Instance()->CreateCommandObject(oEntry.lCommand,
                                                                                                    spSelection);
        const StringC strText = oEntry.lCommand < 0 ? StringC() : StringC(0, oEntry.ulTok);
        // Only a failure to add the entry without a command is reported; for the other entries the
        // loop simply goes on.
        if (!m_poMapDialog->AddContextMenuItem(spCommand, strText, oEntry.lCommand) && oEntry.lCommand < 0)
        {
            UTL_ASSERT_TEXT("m_pMapDialog->AddContextMenuItem(spNull, StringC(), -1)");
        }
    }
    SelectPage(PAGE_POINTS);
    GUI::TabbedControllerC::Setup();
}

// Binds both pages to the model's current job. This is needed after OpenJob, because the list, its
// iterator and the map layers were made for the database the model had before.
void CogoAlignmentInfoTabControllerC::OnControllerActivated()
{
    AlignmentInfoModelC* poModel = GetAlignmentInfoModel();
    if (poModel != nullptr && m_poPointsDialog != nullptr)
    {
        m_poPointsDialog->BindToJob();
    }
    if (poModel != nullptr && m_poMapDialog != nullptr)
    {
        // Removing the layer at index 0 until none is left avoids skipping layers while the
        // indexes shift. The old layers go before the new database is set.
        while (m_poMapDialog->GetLayerCount() > 0)
        {
            m_poMapDialog->RemoveLayer(m_poMapDialog->GetLayerAt(0));
        }
        m_poMapDialog->SetDatabase(poModel->GetJobDatabase());
        auto* poDbPointLayer = new ABL::DbPointLayerC(LAYERID_POINTS, poModel->GetJobDatabase());
        if (!m_poMapDialog->AddLayer(poDbPointLayer))
        {
            UTL_ASSERT_TEXT("m_pMapDialog->AddLayer(poDbPointLayer)");
            // A layer that the dialog did not accept is still owned here and must be deleted.
            delete poDbPointLayer;
        }
        AddCogoDesignLayers(*m_poMapDialog);
    }
    SelectPage(PAGE_POINTS);
    GUI::TabbedControllerC::OnControllerActivated();
}

// Keeps the use marks and the map selection in step. Going to the points page, the selection is
// written to the marks before the list reloads, as the list would otherwise show the old marks.
// Going to the map, the marks are turned into the selection.
void CogoAlignmentInfoTabControllerC::OnActivePageChanged(short nNewPage, short nPreviousPage)
{
    if (GetTabbedDialog() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (nNewPage == PAGE_POINTS)
    {
        ApplyMapSelectionToUse();
        RefreshPointsDialog();
        ShowPointsKeys(true);
    }
    else if (nNewPage == PAGE_MAP)
    {
        ShowUsedPointsInMap();
        GUI::ShowInfoMessage(AT_Corvane, M_COGO_MAP_SELECT_TOK);
        ShowPointsKeys(false);
    }
    GUI::TabbedControllerC::OnActivePageChanged(nNewPage, nPreviousPage);
}

// USE and NONE are offered on the points page only. F1 and Shift+F4 are not touched, so CALC and
// ALL work on both pages.
void CogoAlignmentInfoTabControllerC::ShowPointsKeys(bool bShow)
{
    if (bShow)
    {
        SetKey(*this, GUI::FKEY_F4, 0, K_USE_TOK);
        SetKey(*this, GUI::FKEY_SHIFT_F5, AT_Corvane, K_COGO_NONE_TOK);
        return;
    }
    ClearFunctionKey(GUI::FKEY_F4);
    ClearFunctionKey(GUI::FKEY_SHIFT_F5);
}

// After EXIT_BACK the output controller is removed, so the next CALC builds a new one. The
// iterator returns to the first point and the list is reloaded, which also shows marks that CALC
// has cleared. Other exit codes have no effect here.
void CogoAlignmentInfoTabControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    if (lExitCode == EXIT_BACK)
    {
        if (lCtrlId == CTL_ID_COGO_ROAD_RAIL_ALIGNMENT_OUTPUT)
        {
            RemoveController(CTL_ID_COGO_ROAD_RAIL_ALIGNMENT_OUTPUT);
        }
        AlignmentInfoModelC* poModel = GetAlignmentInfoModel();
        if (poModel != nullptr && poModel->GetPointListIterator() != nullptr)
        {
            poModel->GetPointListIterator()->First();
        }
        RefreshPointsDialog();
    }
    else if (lExitCode == EXIT_STORED)
    {
        Close(EXIT_STORED);
    }
}

// Runs CALC in a fixed order: marks, check, results, output pages. With 5 marked points of which 2
// do not convert, the message names 2, their marks are cleared and the output pages open with the
// other 3. If no point is good, the old results are still dropped and the user stays on this
// controller.
void CogoAlignmentInfoTabControllerC::OnF1Pressed()
{
    AlignmentInfoModelC* poModel = GetAlignmentInfoModel();
    if (poModel == nullptr)
    {
        return;
    }
    const GUI::TabbedDialogC* poTabbed = GetTabbedDialog();
    // On the map the selection has not yet been written to the marks, as that otherwise happens on
    // the change to the points page.
    if (poTabbed != nullptr && poTabbed->GetActivePageIndex() == PAGE_MAP)
    {
        ApplyMapSelectionToUse();
    }
    const UsedCountsS oCounts = CheckUsedPoints();
    if (oCounts.lFailed > 0)
    {
        ABL::MessageBoxC oBox(MSG_KIND_INFO, MSG_NUMBER_INFO, AT_Corvane, M_COGO_NOT_CONVERTED_TOK,
                              GUI::MessageDialogC::BTN_Ok);
        oBox.AddArgument(StringC(std::to_wstring(oCounts.lFailed).c_str()));
        oBox.Run();
    }
    // ComputePointInfos adds to what the model holds, so the results of the last CALC must be gone
    // before it runs.
    poModel->ClearPointInfos();
    if (oCounts.lGood == 0)
    {
        // The check may have cleared marks, and the list must show this because the user stays
        // here.
        RefreshPointsDialog();
        return;
    }
    ComputePointInfos();
    auto* pOutputTab = dynamic_cast<CogoAlignmentInfoOutputTabControllerC*>(
        GetController(CTL_ID_COGO_ROAD_RAIL_ALIGNMENT_OUTPUT));
    if (pOutputTab == nullptr)
    {
        pOutputTab = new CogoAlignmentInfoOutputTabControllerC();
        if (!AddController(CTL_ID_COGO_ROAD_RAIL_ALIGNMENT_OUTPUT, pOutputTab))
        {
            UTL_ASSERT_TEXT("AddController(CTL_ID_COGO_ROAD_RAIL_ALIGNMENT_OUTPUT, pOutputTab)");
            return;
        }
    }
    // The current point is set before the pages update, so they do not start from a choice made in
    // earlier results.
    poModel->SetCurrentPoint(0);
    pOutputTab->SetAlignmentInfoModel(poModel);
    // The dialog pointers start as null in the output controller; pages that exist already, as in
    // a reused controller, must be brought up to date with the new results.
    if (pOutputTab->GetPointsDialog() != nullptr && pOutputTab->GetInfoDialog() != nullptr)
    {
        pOutputTab->GetPointsDialog()->UpdateCtrls();
        pOutputTab->GetInfoDialog()->UpdateCtrls();
    }
    if (!SetActiveController(CTL_ID_COGO_ROAD_RAIL_ALIGNMENT_OUTPUT, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_ID_COGO_ROAD_RAIL_ALIGNMENT_OUTPUT, true)");
    }
}

void CogoAlignmentInfoTabControllerC::OnF4Pressed()
{
    AlignmentInfoModelC* poModel = GetAlignmentInfoModel();
    if (poModel == nullptr)
    {
        return;
    }
    if (m_poPointsDialog != nullptr)
    {
        // The model toggles the point its iterator stands on, so the iterator must first be moved
        // to the selected row.
        m_poPointsDialog->FollowSelectedRow();
    }
    poModel->ToggleUseOfCurrentPoint();
    RefreshPointsDialog();
}

// Marks all points from either page. On the map the selection must be rebuilt from the marks,
// since the next ApplyMapSelectionToUse would otherwise clear every mark whose point is not
// selected.
void CogoAlignmentInfoTabControllerC::OnShiftF4Pressed()
{
    SetUseForAllPoints(true);
    // On the map the marks are its selection.
    const GUI::TabbedDialogC* poTabbed = GetTabbedDialog();
    if (poTabbed != nullptr && poTabbed->GetActivePageIndex() == PAGE_MAP)
    {
        ShowUsedPointsInMap();
    }
}

// Needs no map update, because the key is removed while the map page is showing.
void CogoAlignmentInfoTabControllerC::OnShiftF5Pressed()
{
    SetUseForAllPoints(false);
}

void CogoAlignmentInfoTabControllerC::RefreshPointsDialog()
{
    if (m_poPointsDialog != nullptr)
    {
        m_poPointsDialog->UpdateCtrls();
    }
}

// Counts the marked points that convert to the grid and those that do not, and clears the mark of
// the latter so that ComputePointInfos passes them over. Without a model or an iterator both
// counts keep their initial values.
CogoAlignmentInfoTabControllerC::UsedCountsS CogoAlignmentInfoTabControllerC::CheckUsedPoints()
{
    UsedCountsS oCounts;
    const AlignmentInfoModelC* poModel = GetAlignmentInfoModel();
    if (poModel == nullptr || poModel->GetPointListIterator() == nullptr)
    {
        return oCounts;
    }
    GUI::BusyScopeC oBusy(1);
    try
    {
        const StoredPointsC oStoredPoints(poModel->GetJobDatabase());
        ABL::DbTransactionC oTransaction(1, 0);
        // The walk uses a copy, so the model's iterator keeps its current point.
        std::unique_ptr<GUI::ListIteratorC> upCopy(poModel->GetPointListIterator()->Clone());
        auto* poPoints = dynamic_cast<ABL::PointListIteratorC*>(upCopy.get());
        if (poPoints == nullptr)
        {
            return oCounts;
        }
        poPoints->First();
        const CVT::ConverterC oConverter;
        // The item count is tested before the first point is read, so an empty list never enters
        // the loop.
        for (bool bMore = poPoints->GetItemCount() > 0; bMore; bMore = poPoints->Advance())
        {
            const ODM::DbObjectC oPoint = poPoints->GetCurrentPointRef();
            const ODM::DbPointS* poStored = oStoredPoints.FindUsed(oPoint);
            if (poStored == nullptr)
            {
                continue;
            }
            try
            {
                // The converted point is not kept; only whether the conversion throws matters. The
                // inner try lets the walk go on to the next point after a failure.
                GridPointOf(oConverter, *poStored);
                ++oCounts.lGood;
            }
            catch (const CVT::ErrorC& oError)
            {
                UTL_LOG(UTL::LOG_Info, "a COGO point cannot be converted: %s\n", oError.what());
                ++oCounts.lFailed;
                AlignmentInfoModelC::SetUsed(oPoint, false);
            }
        }
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(*this, oError, true);
    }
    return oCounts;
}

// Makes one PointInfoC for each marked point, in the order of the list, and adds it to the model.
// It relies on CheckUsedPoints having run just before and on an active setout method. Unlike the
// check it moves the model's own iterator and puts it back on the first point at the end.
void CogoAlignmentInfoTabControllerC::ComputePointInfos()
{
    AlignmentInfoModelC* poModel = GetAlignmentInfoModel();
    ABL::PointListIteratorC* poPoints = poModel == nullptr ? nullptr : poModel->GetPointListIterator();
    SetoutMethodI* poMethod = ConfigContainerC::Instance()->GetActiveSetoutMethod();
    if (poPoints == nullptr || poMethod == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    GUI::BusyScopeC oBusy(1);
    try
    {
        // Built anew rather than taken over from the check, so that the marks cleared there are
        // seen as cleared here.
        const StoredPointsC oStoredPoints(poModel->GetJobDatabase());
        ABL::DbTransactionC oTransaction(0, 0);
        const CVT::ConverterC oConverter;
        poPoints->First();
        for (bool bMore = poPoints->GetItemCount() > 0; bMore; bMore = poPoints->Advance())
        {
            const ODM::DbPointS* poStored = oStoredPoints.FindUsed(poPoints->GetCurrentPointRef());
            if (poStored == nullptr)
            {
                continue;
            }
            auto upInfo = std::make_unique<PointInfoC>(poMethod->CreateSetoutModel());
            upInfo->SetPointId(poStored->m_strId);
            const GMP::Point3DC oGridPoint = GridPointOf(oConverter, *poStored);
            poMethod->ComputeForPoint(oGridPoint, *upInfo);
            // Until this line the unique_ptr owns the result, so it is freed if the conversion or
            // the computation throws.
            poModel->AddPointInfo(upInfo.release());
        }
        poPoints->First();
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(*this, oError, true);
    }
    catch (const CVT::ErrorC& oError)
    {
        // The check before has cleared the mark of every point that does not convert.
        UTL_LOG(UTL::LOG_Warning, "a checked COGO point no longer converts: %s\n", oError.what());
    }
}

// Serves ALL and NONE and the clearing in Setup. It returns without a refresh when there is no
// iterator, when the list is empty or when a database error was reported.
void CogoAlignmentInfoTabControllerC::SetUseForAllPoints(bool bUse)
{
    const AlignmentInfoModelC* poModel = GetAlignmentInfoModel();
    if (poModel == nullptr || poModel->GetPointListIterator() == nullptr ||
        poModel->GetPointListIterator()->GetItemCount() == 0)
    {
        return;
    }
    GUI::BusyScopeC oBusy(1);
    try
    {
        ABL::DbTransactionC oTransaction(1, 0);
        // A separate iterator over the job leaves the model's current point where it is.
        ABL::PointListIteratorC oWalk(poModel->GetJobDatabase());
        for (bool bMore = oWalk.GetItemCount() > 0; bMore; bMore = oWalk.Advance())
        {
            const ODM::DbObjectC oPoint = oWalk.GetCurrentPointRef();
            // Writes only where the mark differs: with 3 marked points among 1000, NONE writes 3
            // points and ALL writes 997.
            if (AlignmentInfoModelC::IsUsed(oPoint) != bUse)
            {
                AlignmentInfoModelC::SetUsed(oPoint, bUse);
            }
        }
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(*this, oError, true);
        return;
    }
    RefreshPointsDialog();
}

// Returns 1 when the point was found and its mark set, and 0 without a model, job or point of that
// name. It begins no transaction itself; ApplyMapSelectionToUse calls it inside its own.
int CogoAlignmentInfoTabControllerC::SetUseForPoint(const StringC& strPointId, bool bUse)
{
    const AlignmentInfoModelC* poModel = GetAlignmentInfoModel();
    if (poModel == nullptr || poModel->GetJobDatabase() == nullptr)
    {
        return 0;
    }
    const ODM::DbObjectC oPoint = poModel->GetJobDatabase()->FindPoint(strPointId);
    if (oPoint.IsNull())
    {
        return 0;
    }
    AlignmentInfoModelC::SetUsed(oPoint, bUse);
    return 1;
}

// A layer is returned only when the model and its iterator exist too. The callers rely on this:
// they test the layer alone and then use the model.
GUI::LayerC* CogoAlignmentInfoTabControllerC::GetMapPointsLayer() const
{
    const AlignmentInfoModelC* poModel = GetAlignmentInfoModel();
    const bool bPoints = poModel != nullptr && poModel->GetPointListIterator() != nullptr;
    return bPoints && m_poMapDialog != nullptr ? m_poMapDialog->GetLayer(LAYERID_POINTS) : nullptr;
}

// Makes the marks equal to the map selection by comparing names and writing just the differences.
// With A, B and C marked and B, C and D selected, D is marked, A is cleared, and B and C are not
// written.
void CogoAlignmentInfoTabControllerC::ApplyMapSelectionToUse()
{
    const AlignmentInfoModelC* poModel = GetAlignmentInfoModel();
    GUI::LayerC* poLayer = GetMapPointsLayer();
    if (poLayer == nullptr)
    {
        return;
    }
    try
    {
        ABL::DbTransactionC oTransaction(1, 0);
        CogoPointNameListC oMarked;
        poModel->ForEachUsedPoint([&oMarked](const ODM::DbObjectC& oPoint) { oMarked.Add(PointIdOf(oPoint)); });
        const GUI::MapItemCollectionC& oSelection = poLayer->GetSelection();
        for (unsigned long ul = 0; ul < oSelection.GetItemCount(); ++ul)
        {
            const auto* poItem = dynamic_cast<const ABL::DbPointMapItemC*>(oSelection.GetItem(ul).get());
            // Selected items that are not database points have no use mark and are passed over.
            if (poItem == nullptr)
            {
                continue;
            }
            const StringC strId = PointIdOf(poItem->GetPointRef());
            if (!oMarked.MarkFound(strId))
            {
                SetUseForPoint(strId, true);
            }
        }
        // Names not found in the selection are marked points that the user has deselected. This
        // can be decided only after the whole selection has been walked.
        for (long l = 0; l < oMarked.GetCount(); ++l)
        {
            if (!oMarked.IsFound(l))
            {
                SetUseForPoint(oMarked.GetName(l), false);
            }
        }
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(*this, oError, true);
    }
}

// The reverse of ApplyMapSelectionToUse: the selection is emptied and filled again from the marks,
// so nothing selected earlier remains unless its point is marked.
void CogoAlignmentInfoTabControllerC::ShowUsedPointsInMap()
{
    const AlignmentInfoModelC* poModel = GetAlignmentInfoModel();
    GUI::LayerC* poLayer = GetMapPointsLayer();
    if (poLayer == nullptr)
    {
        return;
    }
    try
    {
        ABL::DbTransactionC oTransaction(0, 0);
        poLayer->GetSelection().Clear();
        poModel->ForEachUsedPoint([poLayer](const ODM::DbObjectC& oPoint) {
            poLayer->GetSelection().AddItem(GUI::MapItemCollectionC::ItemPtrT(new ABL::DbPointMapItemC(oPoint)));
        });
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(*this, oError, true);
    }
}
} // namespace CV
