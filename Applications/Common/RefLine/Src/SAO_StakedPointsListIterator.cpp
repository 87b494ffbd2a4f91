/*
 * Reads the points stored against the current line from the measurement job and keeps them as rows
 * sorted by staked chainage. Refresh drives a load: it notes the current station, empties the
 * list, lets Reload find job, line and application, and then returns to that station. Reload hands
 * over to ReadPoints, which walks the line's points, has MakeRow build a row from point and result
 * record, and passes it to AddRowData for sorted insertion. AddRowData moves the current index
 * m_nIndex, so a load has to end by setting it again.
 */
#include "SAO_StakedPointsListIterator.h"

#include "REF_CutFill.h"
#include "REF_DbSurveyResultAccessor.h"
#include "REF_RefLineModel.h"
#include "SAO_DeltaHeight.h"
#include "SAO_LinePoints.h"
#include "SAO_SaoModel.h"

#include "ABL/JobHelperC.h"
#include "ABL/ReportDbError.h"
#include "CTT/Compare.h"
#include "GUI/BusyScopeC.h"
#include "GUI/FormatValue.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbTransactionC.h"
#include "UTL/Report.h"

#include <algorithm>
#include <cwchar>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace SAO
{
namespace
{
constexpr unsigned long TOK_NO_VALUE = 5866;
constexpr short CHAINAGE_FORMAT = 0;
constexpr int DISTANCE_FORMAT = 0;
const wchar_t* const NO_STATION = L"-----";

// Reads the leading number and ignores what follows: "12A" gives 12, "A12" gives 0.
long ParsePointId(const StringC& strText)
{
    int nId = 0;
    return std::swscanf(static_cast<const wchar_t*>(strText), L"%d", &nId) == 1 ? nId : 0;
}

// The five values of the row from the point's result; "-----" for a record the
// application cannot read.
void FillResultTexts(SaoStakedPointsRowDataC& oRow, ODM::DbDatabaseC& oMeasJob, const ODM::DbObjectC& oPoint,
                     long lApplicationId)
{
    const std::unique_ptr<REF::ACS::DbSurveyResultAccessorC> poResult = CreateResultAccessor(lApplicationId);
    // The sort key keeps its default 0.0 here, so such a row is sorted as if it stood at chainage
    // 0.
    if (poResult == nullptr)
    {
        oRow.m_strStation = oRow.m_strOffset = oRow.m_strCutFill = oRow.m_strHeight = oRow.m_strDesignHeight =
            StringC(NO_STATION);
        return;
    }
    // All fields of the record in one read; a point without one reads as a record without
    // fields.
    std::vector<ODM::DbGenericResultC> vecRecords = oMeasJob.ReadRecords(oPoint, poResult->GetTableName());
    if (!vecRecords.empty())
    {
        poResult->Attach(std::move(vecRecords.front()));
    }
    double dChainage = 0.0;
    const bool bChainage = poResult->GetChainage(false, dChainage);
    oRow.m_strStation = bChainage ? GUI::FormatChainage(dChainage, CHAINAGE_FORMAT) : StringC(NO_STATION);
    oRow.m_dStakedChainage = bChainage ? dChainage : 0.0;
    double dStoredDelta = 0.0;
    double dHeight = 0.0;
    poResult->GetDeltaHt(dStoredDelta);
    poResult->GetOrthoHeight(dHeight);
    const double dOffset = poResult->GetStakedOffset();
    // A point measured to the line stands against the line's height at it, as its stake
    // result shows it.
    double dDesignHeight = 0.0;
    GetDesignHeight(*poResult, lApplicationId, dDesignHeight);
    oRow.m_strOffset = GUI::FormatDistance(dOffset, DISTANCE_FORMAT);
    oRow.m_strHeight = GUI::FormatDistance(dHeight, DISTANCE_FORMAT);
    oRow.m_strDesignHeight = GUI::FormatDistance(dDesignHeight, DISTANCE_FORMAT);
    const double dDelta = DesignMinusMeasured(dStoredDelta, lApplicationId);
    // The flag is true for a design above the measured height: design 101.20 and measured 100.00
    // give a delta of 1.20 and true. A delta of 0 passes false.
    oRow.m_strCutFill = REF::CutFillText(dDelta, dDelta > 0.0);
}
} // namespace

SaoStakedPointsListIteratorC::SaoStakedPointsListIteratorC(REF::RefLineModelC* poRefLineModel)
    : m_poRefLineModel(poRefLineModel)
{
    if (poRefLineModel == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poRefLineModel");
    }
    // No rows exist yet, so Refresh has no station to return to. With a null model Reload gives up
    // and the list stays empty.
    Refresh(true);
}

SaoStakedPointsListIteratorC::~SaoStakedPointsListIteratorC()
{
    DeleteAllRows();
    m_poRefLineModel = nullptr;
}

bool SaoStakedPointsListIteratorC::SearchName(const StringC& strStation, bool bNearest)
{
    return SearchByKey(&SaoStakedPointsRowDataC::m_strStation, strStation, bNearest, true);
}

bool SaoStakedPointsListIteratorC::SearchDateTime(const StringC& strPointId, bool)
{
    // An empty list has no current row and gives false at once. The current row is tested before
    // the others, so the index does not move when it already matches; without a match m_nIndex
    // also stays as it was.
    const SaoStakedPointsRowDataC* poCurrent = GetRowData();
    if (poCurrent == nullptr)
    {
        return false;
    }
    const long lId = ParsePointId(strPointId);
    if (poCurrent->m_lPointId == lId)
    {
        return true;
    }
    // MAX_ROWS is 65535, the largest value of the 16-bit i, so i can still reach the count and end
    // the loop.
    for (unsigned short i = 0; i < GetItemCount(); ++i)
    {
        if (GetRowDataAt(i)->m_lPointId == lId)
        {
            m_nIndex = i;
            return true;
        }
    }
    return false;
}

const StringC& SaoStakedPointsListIteratorC::GetElementStr() const
{
    const SaoStakedPointsRowDataC* poRow = GetRowData();
    // The method returns a reference, so the empty case needs a member to refer to.
    return poRow != nullptr ? poRow->m_strStation : m_strEmpty;
}

const StringC& SaoStakedPointsListIteratorC::GetDateTimeStr() const
{
    // One text for every list, as the platform's lists hand theirs out.
    static StringC s_strIdText;
    // The next call on whichever list overwrites this text, so a caller that needs it longer has
    // to copy it. Id 42 gives "42", which SearchDateTime turns back into 42.
    s_strIdText = StringC();
    if (const SaoStakedPointsRowDataC* poRow = GetRowData())
    {
        s_strIdText = StringC(std::to_wstring(poRow->m_lPointId).c_str());
    }
    return s_strIdText;
}

bool SaoStakedPointsListIteratorC::DeleteSelected()
{
    if (GetRowData() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    DeleteCurrentRow();
    return true;
}

void SaoStakedPointsListIteratorC::Refresh(bool bReload)
{
    GUI::BusyScopeC oBusy(1);
    // A copy and not a reference, because DeleteAllRows destroys the row that GetElementStr refers
    // to.
    const StringC strCurrent = GetElementStr();
    if (bReload)
    {
        DeleteAllRows();
        GoToEnd(false);
        Reload();
    }
    // AddRowData left the index near the last row it placed, so it is set back before the search;
    // this position remains if the station is gone.
    GoToEnd(false);
    if (!strCurrent.IsEmpty())
    {
        SearchName(strCurrent, false);
    }
}

bool SaoStakedPointsListIteratorC::AddRowData(SaoStakedPointsRowDataC* poRow)
{
    if (poRow == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (m_vecRowData.size() >= MAX_ROWS)
    {
        return false;
    }
    // With rows at 10, 20, 20 and 30, a new 20 goes to index 1, before both others, and becomes
    // current; a new 40 is appended and the row at 30, index 3, becomes current. The search halves
    // the range, so it relies on the rows being sorted already.
    const double dChainage = poRow->m_dStakedChainage;
    // The rows stand in ascending chainage: the first one not below the new chainage.
    const auto itAt = std::partition_point(m_vecRowData.begin(), m_vecRowData.end(), [dChainage](GTK::RowDataC* poAt) {
        return !CTT::IsGreaterEqual(static_cast<SaoStakedPointsRowDataC*>(poAt)->m_dStakedChainage, dChainage);
    });
    if (itAt == m_vecRowData.end())
    {
        if (!m_vecRowData.empty())
        {
            // Taken before push_back, so this is the row that was last until now; MAX_ROWS keeps
            // it within 16 bits.
            m_nIndex = static_cast<unsigned short>(m_vecRowData.size() - 1);
        }
        m_vecRowData.push_back(poRow);
        return true;
    }
    // The index is worked out before the insert, which may invalidate itAt.
    m_nIndex = static_cast<unsigned short>(itAt - m_vecRowData.begin());
    m_vecRowData.insert(itAt, poRow);
    return true;
}

bool SaoStakedPointsListIteratorC::Reload()
{
    SaoModelC* poSaoModel = m_poRefLineModel != nullptr ? m_poRefLineModel->GetSaoModel() : nullptr;
    if (poSaoModel == nullptr || poSaoModel->GetConfigModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    ABL::JobHelperC oJobHelper;
    oJobHelper.Open(ABL::JobHelperC::JUT_MeasJob);
    ODM::DbDatabaseC* poMeasJob = oJobHelper.GetDatabase();
    if (poMeasJob == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // 0 stands for no line, so a failed read that leaves it in place ends at the second check,
    // before m_strLineName is changed.
    long lLine = 0;
    if (!m_poRefLineModel->GetItemVal(REF::RefLineModelC::MI_LINE_INDEX, lLine))
    {
        UTL_ASSERT_TEXT("m_poRefLineModel->GetItemVal(m_poRefLineModel->MI_LINE_INDEX, ulCurrentFeatureUniqueId)");
    }
    if (lLine == 0)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    StringC strLine;
    m_poRefLineModel->GetItemVal(REF::RefLineModelC::MI_LINE_NAME, strLine);
    m_strLineName = strLine;
    const ODM::DbDatabaseC* poLineJob = m_poRefLineModel->GetJobHelper()->GetDatabase();
    const StringC strCtrlJob = poLineJob != nullptr ? poLineJob->GetJobInfo().GetName() : StringC();
    // A mode other than 0 and 1 is reported and then read with this default id.
    long lApplicationId = ODM::DbApplicationC::AT_ReferenceLine;
    switch (m_poRefLineModel->GetApplMode())
    {
    case 0: lApplicationId = APPL_SURVEY; break;
    case 1: lApplicationId = APPL_STAKEOUT; break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
    ReadPoints(*poMeasJob, strCtrlJob, lApplicationId);
    // True also after a database error in ReadPoints, which reports it itself.
    return true;
}

void SaoStakedPointsListIteratorC::ReadPoints(ODM::DbDatabaseC& oMeasJob, const StringC& strCtrlJob,
                                              long lApplicationId)
{
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(0);
        // The points in one read; their results point by point.
        const std::shared_ptr<const std::vector<ODM::DbPointS>> spPoints = oMeasJob.LoadAllPoints();
        // The map points into the vector behind spPoints, which has to live as long as the map is
        // used.
        std::unordered_map<unsigned long, const ODM::DbPointS*> mapPoints;
        for (const ODM::DbPointS& oStored : *spPoints)
        {
            mapPoints.emplace(oStored.m_ulUniqueId, &oStored);
        }
        unsigned nRead = 0;
        WalkLinePoints(oMeasJob, strCtrlJob, m_strLineName, lApplicationId, [&](const ODM::DbObjectC& oPoint) {
            // Other writers get the job between the reads of a long list.
            if (nRead > POINTS_PER_TRANSACTION)
            {
                oTransaction.Commit();
                oTransaction.Begin(0);
                nRead = 0;
            }
            ++nRead;
            const auto itPoint = mapPoints.find(oPoint.GetId());
            // A point removed since it was stored is listed no more.
            if (itPoint == mapPoints.end())
            {
                return true;
            }
            SaoStakedPointsRowDataC* poRow = MakeRow(oMeasJob, oPoint, *itPoint->second, lApplicationId);
            if (!AddRowData(poRow))
            {
                // A refused row is still owned here. The list is full, so the walk is told to
                // stop, and the rows added so far stay.
                delete poRow;
                UTL_ASSERT_TEXT("false");
                return false;
            }
            return true;
        });
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        // Rows added before the failure stay in the list.
        ABL::ShowErrorReport(oError);
    }
}

SaoStakedPointsRowDataC* SaoStakedPointsListIteratorC::MakeRow(ODM::DbDatabaseC& oMeasJob, const ODM::DbObjectC& oPoint,
                                                              const ODM::DbPointS& oStored, long lApplicationId)
{
    // The job may fail while the row is filled: the row goes with the failure.
    auto poRow = std::make_unique<SaoStakedPointsRowDataC>();
    FillResultTexts(*poRow, oMeasJob, oPoint, lApplicationId);
    poRow->m_strPointName = oStored.m_strId;
    poRow->m_strCode = oStored.m_strCode.IsEmpty() ? StringC(0, TOK_NO_VALUE) : oStored.m_strCode;
    poRow->m_oPointRef = oPoint;
    poRow->m_lPointId = static_cast<long>(oStored.m_ulUniqueId);
    // Ownership passes to the caller, which hands the row to AddRowData or deletes it.
    return poRow.release();
}
} // namespace SAO
