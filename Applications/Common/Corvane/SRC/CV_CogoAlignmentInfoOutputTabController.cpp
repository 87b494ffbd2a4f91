/*
 * Shows the results of a COGO alignment calculation on three pages and stores the chosen points
 * with their road values in the measurement job. Setup gives every page the same alignment model.
 * Storing runs from OnF1Pressed, which pairs points with results, through StorePoint, which
 * settles the id and any overwrite, to WriteRecord, which fills the check record. A StoreRunS
 * travels along that path with the destination, the remembered answers and the ids already used.
 * The run is committed only when at least one record was written.
 */
#include "CV_CogoAlignmentInfoOutputTabController.h"

#include "ABL/DBCommonFunctionsC.h"
#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABL/JobHelperC.h"
#include "ABL/MessageBoxC.h"
#include "ABL/PointListIteratorC.h"
#include "ABL/ReportDbError.h"
#include "CV_AlignmentInfoModel.h"
#include "CV_CogoAlignmentResultsInfoDialog.h"
#include "CV_CogoAlignmentResultsPlotDialog.h"
#include "CV_CogoAlignmentResultsPointsDialog.h"
#include "CV_CogoConfigController.h"
#include "CV_CogoDumbController.h"
#include "CV_CogoPointStorer.h"
#include "CV_CogoRoadConfig.h"
#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_PointInfo.h"
#include "CV_PointsAccessor.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "CV_StringlinePointsAccessor.h"
#include "GUI/BusyScopeC.h"
#include "GUI/InfoMessage.h"
#include "GUI/TabbedDialogC.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbStorageC.h"
#include "UTL/Report.h"

#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace CV
{
namespace
{
constexpr long AT_Corvane = ODM::DbApplicationC::AT_Corvane;
constexpr long CTL_ID_COGO_ROAD_RAIL_CONFIG = CogoConfigControllerC::CTL_ID_COGO_ROAD_RAIL_CONFIG;
constexpr unsigned long TT_COGO_RESULTS_TOK = 1000;
constexpr unsigned long TT_CVN_POINTS_TOK = 871;
constexpr unsigned long TT_COGO_INFO_TOK = 128;
constexpr unsigned long TT_COGO_PLOT_TOK = 1019;
constexpr unsigned long M_COGO_OVERWRITE_TOK = 1013;
constexpr unsigned long M_COGO_STORED_TOK = 1021;
constexpr unsigned long M_COGO_IDS_TAKEN_TOK = 1029;
constexpr unsigned long K_STORE_TOK = 5645;
constexpr unsigned long K_CONF_TOK = 5116;
constexpr unsigned long K_HELP_TOK = 5458;
// The page numbers follow the order of the AddPage calls in Setup, so the two have to be changed
// together.
constexpr short PAGE_LIST = 0;
constexpr short PAGE_INFO = 1;
constexpr short PAGE_PLOT = 2;
constexpr long EXIT_STORED = 1000;
constexpr long MSG_KIND_QUESTION = 2;
constexpr long MSG_KIND_INFO = 1;
constexpr long MSG_NUMBER_INFO = 6752;
// The answers of the overwrite question: its keys F3 to F6.
constexpr long ANSWER_OVERWRITE_ALL = 2;
constexpr long ANSWER_OVERWRITE = 3;
constexpr long ANSWER_SKIP_ALL = 4;
struct AnswerKeyS
{
    unsigned short unIndex;
    unsigned long ulTok;
};
// Index and label of each key. The first three indexes equal the ANSWER_ values that StorePoint
// compares the reply with.
constexpr AnswerKeyS OVERWRITE_KEYS[] = {{2, 4658}, {3, 5526}, {4, 4657}, {5, 5525}};
constexpr const char* CHECK_RECORD_CODE = "Check";
constexpr const char* TASK_POINT_LINK = "CVTaskPoints";

// A label that cannot be loaded is asserted, and the key is set all the same.
void SetKey(GUI::FunctionKeyI& oKeys, unsigned short unIndex, unsigned long ulTok)
{
    GUI::FKeyDef vFKey;
    if (!vFKey.strLable.LoadTxt(0, ulTok))
    {
        UTL_ASSERT_TEXT("vFKey.strLable.LoadTxt(0, K_STORE_TOK)");
    }
    oKeys.SetFunctionKey(unIndex, vFKey);
}

// Asks the database the object itself belongs to, so it works for a point of any job. If the point
// cannot be loaded, the id is empty.
StringC PointIdOf(const ODM::DbObjectC& oPoint)
{
    ODM::DbPointS oStored;
    return oPoint.GetDatabase()->LoadPoint(oPoint, oStored) ? oStored.m_strId : StringC();
}

// Calls the given setter only for a valid value. An invalid one leaves its field in the record
// untouched, so a missing result is not stored as a number.
template <typename SetT> void SetIfValid(DbPointsAccessorC& oAccessor, SetT pfnSet, const KRT::ValueC& oValue)
{
    if (oValue.IsValid())
    {
        (oAccessor.*pfnSet)(oValue.GetDbl());
    }
}

// The road point fields of a COGO point.
void FillRoadFields(DbPointsAccessorC& oAccessor, const PointInfoC& oInfo)
{
    SetIfValid(oAccessor, &DbPointsAccessorC::SetCurrDesEast, oInfo.GetDouble(MVI_DesEst));
    SetIfValid(oAccessor, &DbPointsAccessorC::SetCurrDesNorth, oInfo.GetDouble(MVI_DesNor));
    SetIfValid(oAccessor, &DbPointsAccessorC::SetCurrDesHeight, oInfo.GetDouble(MVI_DesHgt));
    oAccessor.SetRoadScaleFactor(GetScaleFactor().GetDbl());
    // The chainage is a ChainageC with its own validity test, so it is handled outside SetIfValid.
    const KRT::ChainageC oChainage = oInfo.GetChainage(MVI_ActSta);
    if (oChainage.IsValid())
    {
        oAccessor.SetCurrentChainage(oChainage.GetDbl());
    }
    SetIfValid(oAccessor, &DbPointsAccessorC::SetOffsetCLine, oInfo.GetDouble(MVI_ActHosPntCtl));
    SetIfValid(oAccessor, &DbPointsAccessorC::SetHeightDiffCLine, oInfo.GetDouble(MVI_ActVosPntCtl));
    SetIfValid(oAccessor, &DbPointsAccessorC::SetCLineHeight, oInfo.GetDouble(MVI_ActHgtCtl));
    SetIfValid(oAccessor, &DbPointsAccessorC::SetCLineRadius, oInfo.GetDouble(MVI_ActRadCtl));
    // The tangent is turned into a bearing before the validity test, which therefore judges the
    // converted value.
    SetIfValid(oAccessor, &DbPointsAccessorC::SetCLineTangent, SetoutModelC::ToBearing(oInfo.GetDouble(MVI_ActTngCtl)));
    SetIfValid(oAccessor, &DbPointsAccessorC::SetCentreLineGrade, oInfo.GetDouble(MVI_ActRatXslCtl));
    // Only the low byte of the element type is kept, so it fits the short field: 0x0103 would be
    // stored as 3.
    oAccessor.SetCLineType(static_cast<short>(oInfo.GetLong(MVI_ActTypCtl) & 0xFF));
    SetIfValid(oAccessor, &DbPointsAccessorC::SetNearestTangPt, oInfo.GetDouble(MVI_DelStaNeaHzTng));
    SetIfValid(oAccessor, &DbPointsAccessorC::SetNearestVtTangPt, oInfo.GetDouble(MVI_DelStaNeaVtTng));
    SetIfValid(oAccessor, &DbPointsAccessorC::SetLenOnVertAlign, oInfo.GetDouble(MVI_ActVtlLenPntCtl));
    SetIfValid(oAccessor, &DbPointsAccessorC::SetSqrOffVertAlign, oInfo.GetDouble(MVI_ActSqrVosPntCtl));
}
} // namespace

// One STORE run: where it stores, the answers remembered, and what it did.
struct CogoAlignmentInfoOutputTabControllerC::StoreRunS
{
    // Set by OnF1Pressed once the job is open, and needed by StorePoint and WriteRecord.
    ODM::DbDatabaseC* poDestDb = nullptr;
    // Stays null without an active set-out model. Points are then stored without a link to a task.
    ODM::DbObjectC oTaskRecord;
    // Borrowed: the unique pointer in OnF1Pressed owns the storer and outlives the calls that use
    // it here.
    CogoPointStorerC* poStorer = nullptr;
    // This and bSkipAll hold an answer given for all points. They last for one run, so the next
    // STORE asks again.
    bool bOverwriteAll = false;
    bool bSkipAll = false;
    // Set by WriteRecord and tested before the commit.
    bool bStored = false;
    // The ids this run has stored points under, and the points it left out for them.
    std::set<std::wstring> setStoredIds;
    // Counts points left out because this run had already used their id. The number is reported
    // after the commit.
    long lTaken = 0;
};

CogoAlignmentInfoOutputTabControllerC::CogoAlignmentInfoOutputTabControllerC()
{
    SetApplType(AT_Corvane);
}

CogoAlignmentInfoOutputTabControllerC::~CogoAlignmentInfoOutputTabControllerC() = default;

// Each dialog gets the model before its controller is added as a page. The dialog pointers are
// kept as members because the page change and activation handlers refresh the dialogs through
// them. The base class is set up last, when the pages exist and the list is selected.
void CogoAlignmentInfoOutputTabControllerC::Setup()
{
    SetTitle(StringC(AT_Corvane, TT_COGO_RESULTS_TOK));
    SetKey(*this, GUI::FKEY_F1, K_STORE_TOK);
    SetKey(*this, GUI::FKEY_F2, K_CONF_TOK);
    SetKey(*this, GUI::FKEY_SHIFT_F1, K_HELP_TOK);
    m_poPointsDialog = new CogoAlignmentResultsPointsDialogC();
    m_poPointsDialog->SetAlignmentInfoModel(m_poModel);
    if (!AddPage(new CogoDumbControllerC(m_poModel, CogoAlignmentResultsPointsDialogC::DLG_ResultPoints,
                                         m_poPointsDialog),
                 StringC(AT_Corvane, TT_CVN_POINTS_TOK)))
    {
        UTL_ASSERT_TEXT("AddPage(pPointsController, StringC(ODM::DbApplicationC::AT_Corvane, TT_CVN_POINTS_TOK))");
    }
    m_poInfoDialog = new CogoAlignmentResultsInfoDialogC();
    m_poInfoDialog->SetAlignmentInfoModel(m_poModel);
    if (!AddPage(new CogoDumbControllerC(m_poModel, CogoAlignmentResultsInfoDialogC::DLG_ResultInfo, m_poInfoDialog),
                 StringC(AT_Corvane, TT_COGO_INFO_TOK)))
    {
        UTL_ASSERT_TEXT("AddPage(pInfoController, StringC(ODM::DbApplicationC::AT_Corvane, TT_INFO_TOK))");
    }
    m_poPlotDialog = new CogoAlignmentResultsPlotDialogC();
    m_poPlotDialog->SetAlignmentInfoModel(m_poModel);
    // The plot also needs the job database the model works on, and gets null when there is no
    // model.
    m_poPlotDialog->SetDatabase(m_poModel != nullptr ? m_poModel->GetJobDatabase() : nullptr);
    if (!AddPage(new CogoDumbControllerC(m_poModel, CogoAlignmentResultsPlotDialogC::DLG_ResultPlot, m_poPlotDialog),
                 StringC(AT_Corvane, TT_COGO_PLOT_TOK)))
    {
        UTL_ASSERT_TEXT("AddPage(pPlotController, StringC(ODM::DbApplicationC::AT_Corvane, TT_PLOT_TOK))");
    }
    SelectPage(PAGE_LIST);
    GUI::TabbedControllerC::Setup();
}

// Refreshes the plot whichever page is showing, in addition to the refresh on each page change.
void CogoAlignmentInfoOutputTabControllerC::OnControllerActivated()
{
    if (m_poPlotDialog != nullptr)
    {
        m_poPlotDialog->UpdateCtrls();
    }
    GUI::TabbedControllerC::OnControllerActivated();
}

// Refreshes the page being entered and adjusts F2 to it before the base class handles the change.
// Without a tabbed dialog, neither happens.
void CogoAlignmentInfoOutputTabControllerC::OnActivePageChanged(short nNewPage, short nPreviousPage)
{
    if (GetTabbedDialog() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    switch (nNewPage)
    {
    case PAGE_LIST:
        if (m_poPointsDialog != nullptr)
        {
            m_poPointsDialog->UpdateCtrls();
        }
        SetKey(*this, GUI::FKEY_F2, K_CONF_TOK);
        break;
    case PAGE_INFO:
        if (m_poInfoDialog != nullptr)
        {
            m_poInfoDialog->UpdateCtrls();
        }
        SetKey(*this, GUI::FKEY_F2, K_CONF_TOK);
        break;
    case PAGE_PLOT:
        if (m_poPlotDialog != nullptr)
        {
            m_poPlotDialog->UpdateCtrls();
        }
        // The plot page offers no configuration. Because the key is removed here, the other two
        // pages have to set it again on entry.
        ClearFunctionKey(GUI::FKEY_F2);
        break;
    default: break;
    }
    GUI::TabbedControllerC::OnActivePageChanged(nNewPage, nPreviousPage);
}

void CogoAlignmentInfoOutputTabControllerC::OnF2Pressed()
{
    // The configuration controller is created at the first press and found again at later ones, so
    // there is one under this id.
    if (GetController(CTL_ID_COGO_ROAD_RAIL_CONFIG) == nullptr &&
        !AddController(CTL_ID_COGO_ROAD_RAIL_CONFIG, new CogoConfigControllerC()))
    {
        UTL_ASSERT_TEXT("AddController(CTL_ID_COGO_ROAD_RAIL_CONFIG, new CogoConfigControllerC())");
    }
    if (!SetActiveController(CTL_ID_COGO_ROAD_RAIL_CONFIG, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_ID_COGO_ROAD_RAIL_CONFIG, true)");
    }
}

StringC CogoAlignmentInfoOutputTabControllerC::MakeStoredPointId(const StringC& strPointId)
{
    return MakeCogoPointId(strPointId);
}

// The result is not returned: a failed deletion is asserted and StorePoint carries on.
void CogoAlignmentInfoOutputTabControllerC::DeleteStoredPoint(const ODM::DbObjectC& oPoint)
{
    const ABL::DBCommonFunctionsC::DeleteResultE eResult = ABL::DBCommonFunctionsC::DeleteTechPoint(oPoint);
    if (eResult != ABL::DBCommonFunctionsC::OD_DeleteSuccess)
    {
        UTL_ASSERT_TEXT("eResult == ABL::DBCommonFunctionsC::OD_DeleteSuccess");
    }
}

void CogoAlignmentInfoOutputTabControllerC::CopyPointToJob(ODM::DbDatabaseC* poDestDb,
                                                           const ODM::DbObjectC& oSourcePoint,
                                                           const StringC& strNewId)
{
    // The points were chosen in the job of the COGO job selection, which need not be the
    // data job: the copy reads them from there.
    ODM::DbObjectC oDestPoint;
    // When copying fails, nothing is marked and no error goes back. StorePoint notices it because
    // its later search for the new id finds no point.
    if (!ABL::DBCommonFunctionsC::CopyTechPoint(m_poModel->GetJobDatabase(), oSourcePoint, poDestDb, strNewId,
                                                oDestPoint))
    {
        UTL_ASSERT_TEXT("ABL::DBCommonFunctionsC::CopyTechPoint(m_poModel->GetJobDatabase(), oSourcePoint, "
                        "poDestDb, oNewPointId, oDestPoint)");
        return;
    }
    // The chosen points are the ones marked as used, so the copy is unmarked and does not join the
    // choice itself.
    AlignmentInfoModelC::SetUsed(oDestPoint, false);
}

// Stores all chosen points in one transaction. The dialog closes only after a commit; every other
// way out leaves it open with the results still there.
void CogoAlignmentInfoOutputTabControllerC::OnF1Pressed()
{
    ABL::PointListIteratorC* poPoints = m_poModel == nullptr ? nullptr : m_poModel->GetPointListIterator();
    ConfigContainerC* poContainer = ConfigContainerC::Instance();
    SetoutMethodI* poMethod = poContainer->GetActiveSetoutMethod();
    const SetoutModelC* poSetoutModel = poContainer->GetActiveSetoutModel();
    // The iterator is also null when there is no model, so this one test covers the later uses of
    // m_poModel.
    if (poPoints == nullptr || poMethod == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    GUI::BusyScopeC oBusy(1);
    StoreRunS oRun;
    if (poSetoutModel != nullptr)
    {
        oRun.oTaskRecord = poSetoutModel->GetJobRecord();
    }
    // The active set-out method creates the storer, which is how the fields special to that method
    // get into the records.
    const std::unique_ptr<CogoPointStorerC> upStorer(poMethod->CreateCogoPointStorer());
    oRun.poStorer = upStorer.get();
    try
    {
        // Declared before the job helper and therefore destroyed after it. The early returns and
        // exceptions below leave the block without reaching Commit.
        ABL::DbTransactionC oTransaction(1, 0);
        ABL::JobHelperC oActiveJob;
        if (!oActiveJob.Open(ABL::JobHelperC::JUT_MeasJob))
        {
            UTL_ASSERT_TEXT("oActiveJob.Open(ABL::JobHelperC::JUT_MeasJob)");
            return;
        }
        oRun.poDestDb = oActiveJob.GetDatabase();
        // The chosen points are paired with their results before anything is stored: an
        // overwrite in the tool's own job can delete a chosen point further on, and the
        // points after it keep their own results.
        std::vector<std::pair<ODM::DbObjectC, const PointInfoC*>> vecChosen;
        m_poModel->ForEachUsedPoint([&](const ODM::DbObjectC& oPoint) {
            // The number of pairs collected so far is the index of the next result: the first
            // chosen point takes result 0, the second result 1.
            if (const PointInfoC* poInfo = m_poModel->GetPointInfo(vecChosen.size()))
            {
                vecChosen.emplace_back(oPoint, poInfo);
            }
        });
        for (const auto& [oPoint, poInfo] : vecChosen)
        {
            // A chosen point replaced by an earlier one's copy is no longer there to copy.
            ODM::DbPointS oStill;
            if (oPoint.GetDatabase()->LoadPoint(oPoint, oStill))
            {
                StorePoint(oRun, oPoint, *poInfo);
            }
        }
        // No record was written, for example because all conflicts were skipped by a remembered
        // answer, so there is no commit and no message.
        if (!oRun.bStored)
        {
            return;
        }
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(*this, oError, true);
        return;
    }
    // Reached only after the commit, so the messages report points that are really stored.
    if (oRun.lTaken > 0)
    {
        ABL::MessageBoxC oBox(MSG_KIND_INFO, MSG_NUMBER_INFO, AT_Corvane, M_COGO_IDS_TAKEN_TOK,
                              GUI::MessageDialogC::BTN_Ok);
        oBox.AddArgument(StringC(std::to_wstring(oRun.lTaken).c_str()));
        oBox.Run();
    }
    GUI::ShowInfoMessage(AT_Corvane, M_COGO_STORED_TOK);
    Close(EXIT_STORED);
}

// Decides between copying, recording or leaving out one point. A free id gives a copy and a
// record. An overwritten id gives a deletion, a copy and a record. After an earlier answer to skip
// all, a taken id gives neither.
void CogoAlignmentInfoOutputTabControllerC::StorePoint(StoreRunS& oRun, const ODM::DbObjectC& oSource,
                                                       const PointInfoC& oInfo)
{
    const StringC strOldId = PointIdOf(oSource);
    const StringC strNewId = MakeStoredPointId(strOldId);
    // Two source ids that end alike give one stored id: the point stored first keeps it.
    if (oRun.setStoredIds.count(strNewId.GetWStr()) > 0)
    {
        // This has to happen before the database search, which would find the copy just stored and
        // treat it as an older point to be overwritten.
        ++oRun.lTaken;
        return;
    }
    const ODM::DbObjectC oExisting = oRun.poDestDb->FindPoint(strNewId);
    // A free id needs a copy straight away. For a taken one, a copy is made only if the overwrite
    // below removes the old point.
    bool bCopy = oExisting.IsNull();
    bool bRecord = true;
    bool bOverwrite = false;
    if (!oExisting.IsNull())
    {
        // Remembered answers are tried first, so the question appears only while neither has been
        // given.
        if (oRun.bOverwriteAll)
        {
            bOverwrite = true;
        }
        else if (oRun.bSkipAll)
        {
            bRecord = false;
        }
        else
        {
            ABL::MessageBoxC oAsk(MSG_KIND_QUESTION, 0, AT_Corvane, M_COGO_OVERWRITE_TOK);
            oAsk.AddArgument(strNewId);
            for (const AnswerKeyS& oKey : OVERWRITE_KEYS)
            {
                oAsk.SetFunctionKey(oKey.unIndex, GUI::TextKey(0, oKey.ulTok));
            }
            const long lAnswer = oAsk.Run();
            // The answer for all points also counts for this one, as the flag set below is not
            // read until the next conflict.
            bOverwrite = lAnswer == ANSWER_OVERWRITE_ALL || lAnswer == ANSWER_OVERWRITE;
            oRun.bOverwriteAll = lAnswer == ANSWER_OVERWRITE_ALL;
            oRun.bSkipAll = lAnswer == ANSWER_SKIP_ALL;
        }
    }
    if (bOverwrite)
    {
        // Stored under its own id into its own job, the existing point is the source itself.
        const bool bIsSource = strNewId == strOldId && oRun.poDestDb == m_poModel->GetJobDatabase();
        // Deleting the source would leave nothing to copy. It stays in place, bCopy remains false
        // and the new record is added to it.
        if (!bIsSource)
        {
            // The old point goes first, because the copy takes over the same id.
            DeleteStoredPoint(oExisting);
            bCopy = true;
        }
    }
    if (bCopy)
    {
        CopyPointToJob(oRun.poDestDb, oSource, strNewId);
    }
    if (bRecord)
    {
        // Searched again by id, since the record may belong to a fresh copy or to a point that
        // stayed in place. If the copy failed, there is no point, no record is written and the id
        // is not counted as used.
        const ODM::DbObjectC oStored = oRun.poDestDb->FindPoint(strNewId);
        if (!oStored.IsNull())
        {
            WriteRecord(oRun, oStored, oInfo);
            oRun.setStoredIds.insert(strNewId.GetWStr());
        }
    }
}

// Creates one check record on the point and fills it through several accessors attached to that
// same record: road values, stringline values, the method's own fields and the COGO method.
void CogoAlignmentInfoOutputTabControllerC::WriteRecord(StoreRunS& oRun, const ODM::DbObjectC& oPoint,
                                                        const PointInfoC& oInfo)
{
    const std::unique_ptr<DbPointsAccessorC> upAccessor(oRun.poStorer->CreatePointsAccessor());
    // One time for both the record and the link, so the two agree.
    const double dNow = ODM::DbStorageC::Now();
    // The record belongs to the stored point; the point joins the task unless it has. The task
    // reaches the record through its point: a link of its own from the task would name the
    // same record a second way, and no reader of the job follows one.
    ODM::DbGenericResultC oRecord =
        oRun.poDestDb->CreateRecord(oPoint, upAccessor->GetTableName(), CHECK_RECORD_CODE, dNow);
    // A point that is already linked, such as a source kept in its own job, does not get a second
    // link.
    if (!oRun.oTaskRecord.IsNull() && oRun.poDestDb->FindLinksTo(oPoint, TASK_POINT_LINK).empty())
    {
        oRun.poDestDb->CreateLink(oRun.oTaskRecord, oPoint, TASK_POINT_LINK, dNow);
    }
    upAccessor->Attach(oRecord);
    FillRoadFields(*upAccessor, oInfo);
    // The offset decides whether stringline values are written at all. A height difference or name
    // without a valid offset is not stored.
    const KRT::ValueC oOffset = oInfo.GetDouble(MVI_StlActHosPntRef);
    if (oOffset.IsValid())
    {
        DbStringlinePointsAccessorC oStringline(oRun.poDestDb);
        oStringline.Attach(oRecord);
        oStringline.SetOffsetStrline(oOffset.GetDbl());
        const KRT::ValueC oHeight = oInfo.GetDouble(MVI_StlActVosPntRef);
        if (oHeight.IsValid())
        {
            oStringline.SetHDiffStrline(oHeight.GetDbl());
        }
        const SetoutModelC* poSetoutModel = ConfigContainerC::Instance()->GetActiveSetoutModel();
        // The name comes from the active set-out model and not from the point's results. Without a
        // model or a name the field is left alone.
        const StringC strName = poSetoutModel != nullptr ? poSetoutModel->GetStr(MVI_StlNamRef) : StringC();
        if (!strName.IsEmpty())
        {
            oStringline.SetStrlineName(strName.GetWStr());
        }
    }
    // Runs after the common road fields are filled, on the same accessor, so the method can build
    // on them.
    oRun.poStorer->FillPointsAccessor(upAccessor.get(), &oInfo);
    CogoRoadInfoAccessorC oCogoInfo(oRun.poDestDb);
    oCogoInfo.Attach(oRecord);
    oCogoInfo.WriteCogoMethod();
    // A single completed record is enough for OnF1Pressed to commit the run.
    oRun.bStored = true;
}
} // namespace CV
