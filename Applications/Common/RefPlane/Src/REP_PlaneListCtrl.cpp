/*
 * Fills a table of a job's stored planes, one row at a time. The constructor sets up the columns
 * and the views; later FillRow takes the current feature of the base's iterator, loads it inside a
 * transaction and writes its name, modification date and time and number of points. The class
 * keeps no copy of what it loads, so filling a row again reads the feature again.
 */
#include "REP_PlaneListCtrl.h"
#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABL/ReportDbError.h"
#include "GMP/MultipointC.h"
#include "GUI/DateTime.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbFeatureC.h"
#include "REP_DefineRefPlaneModel.h"
#include "UTL/Report.h"

namespace REP
{
namespace
{
constexpr long MODULE = ODM::DbApplicationC::AT_ReferencePlane;
constexpr unsigned long P_NAME_TOK = 5044;
constexpr unsigned long P_DATE_TOK = 5567;
constexpr unsigned long P_TIME_TOK = 5562;
constexpr unsigned long P_RP_NO_POINTS_TOK = 57;
constexpr unsigned long TOK_ViewDate = 101;
constexpr unsigned long TOK_ViewTime = 102;
constexpr unsigned long TOK_ViewPoints = 103;
} // namespace

PlaneListCtrlC::PlaneListCtrlC(ODM::DbDatabaseC* poDatabase, long lId)
    : ABL::GenericFeatureListCtrlC(poDatabase, DefineReferencePlaneModelC::PLANE_FEATURE_TYPE, lId)
{
    // A virtual call made in a constructor runs this class's version, so a derived class's
    // override would not be used here.
    SetupColumns();
}

void PlaneListCtrlC::SetupColumns()
{
    UTL_VERIFY(AddCol(StringC(0, P_NAME_TOK), colName));
    UTL_VERIFY(AddCol(StringC(0, P_DATE_TOK), colDate));
    UTL_VERIFY(AddCol(StringC(0, P_TIME_TOK), colTime));
    UTL_VERIFY(AddCol(StringC(MODULE, P_RP_NO_POINTS_TOK), colNoPoints));
    // Each view pairs the name with one other column: the first shows colName and colDate.
    const std::pair<unsigned long, short> aoViews[] = {
        {TOK_ViewDate, colDate}, {TOK_ViewTime, colTime}, {TOK_ViewPoints, colNoPoints}};
    for (const auto& [ulTitle, nColumn] : aoViews)
    {
        ColumnConfigC oConfig;
        oConfig.SetTitle(StringC(MODULE, ulTitle));
        UTL_VERIFY(oConfig.AddCol(AL_LEFT, colName));
        UTL_VERIFY(oConfig.AddCol(AL_LEFT, nColumn));
        UTL_VERIFY(AddConfig(oConfig));
    }
    SetConfig(0);
}

// False means that there is no row to show: no iterator, a null reference or a feature that did
// not load. A database error is reported instead, and the row still counts as filled, with the
// cells set so far.
bool PlaneListCtrlC::FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow)
{
    ABL::FeatureListIteratorC* poIterator = GetFeatureIterator();
    if (poIterator == nullptr)
    {
        UTL_ASSERT_TEXT("0!=pFtListIterator");
        return false;
    }
    ODM::DbFeatureRefC oRef;
    poIterator->GetCurrentFeature(oRef);
    if (oRef.IsNull())
    {
        return false;
    }
    try
    {
        ABL::DbTransactionGuardC oTransaction(0, 0);
        ODM::DbFeatureC oFeature;
        if (!GetDatabase()->LoadFeature(oRef.GetObject(), oFeature))
        {
            return false;
        }
        // Both cells come from one time stamp, so the date and the time belong together.
        const auto llTime = static_cast<int64_t>(oFeature.GetModificationTime());
        oRow.SetCellText(colName, nRowIndex, oFeature.GetName());
        oRow.SetCellText(colDate, nRowIndex, GUI::DateText(llTime, 0));
        oRow.SetCellText(colTime, nRowIndex, GUI::TimeText(llTime, 0));
        // The count is the plane's own point set: loading a whole definition would compute the
        // plane, its side and offset too, which need the instrument's station it does not have.
        const GMP::RefCountPtrC<GMP::GeometryBaseC> spShape = oFeature.GetShape();
        // The cast gives null for a missing shape and for one that is not a multipoint. Then, as
        // with an empty set, the count cell is not written.
        const auto* poPoints = dynamic_cast<const GMP::MultipointC*>(spShape.Get());
        if (poPoints != nullptr && !poPoints->IsEmpty())
        {
            oRow.SetCellText(colNoPoints, nRowIndex, StringC::Format(L"%d", static_cast<int>(poPoints->GetPointCount())));
        }
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
    }
    return true;
}
} // namespace REP
