/*
 * Lists the features of the data job database with length, code and times, row by row through an
 * iterator. CreateIterator supplies the iterator, and FillRow and GetCurrentFeature both work on
 * the feature it currently stands at. Each row loads its feature in a database transaction of its
 * own, and a database error is reported there without stopping the table.
 */
#include "CV_SelectElementLineDynCtrl.h"

#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABL/FeatureListIteratorC.h"
#include "ABL/ReportDbError.h"
#include "CV_JobSelectionInfo.h"
#include "CV_SelectElementModel.h"
#include "GMP/Polyline2DC.h"
#include "GMP/Polyline3DC.h"
#include "GUI/ColumnDefsC.h"
#include "GUI/DateTime.h"
#include "GUI/FormatValue.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbFeatureC.h"
#include "UTL/Report.h"

#include <initializer_list>

namespace CV
{
namespace
{
constexpr int LOG_LEVEL = 6;
constexpr unsigned long V_LINE_TOK = 7696;
constexpr unsigned long P_LENGTH_TOK = 5995;
constexpr unsigned long P_CODE_LINECODE_TOK = 5029;
constexpr unsigned long P_START_TIME_TOK = 5786;
constexpr unsigned long P_END_TIME_TOK = 5790;

// The plan or spatial length of a line's geometry; undefined for any other geometry.
double LineLength(const ODM::DbFeatureC& oFeature)
{
    // The casts below give bare pointers into this geometry, so the counted pointer has to live
    // until the length is read.
    const GMP::RefCountPtrC<GMP::GeometryBaseC> spShape = oFeature.GetShape();
    if (const auto* poPlan = dynamic_cast<const GMP::Polyline2DC*>(spShape.Get()))
    {
        return poPlan->GetLength();
    }
    if (const auto* poSpatial = dynamic_cast<const GMP::Polyline3DC*>(spShape.Get()))
    {
        return poSpatial->GetLength();
    }
    return GMP::UNDEFINED_DOUBLE;
}

// A feature time (seconds) as the framework's time of day.
StringC TimeText(double dSeconds)
{
    // The time goes in as whole milliseconds, and the cast cuts off the rest: 12.3456 seconds
    // become 12345.
    return GUI::FormatTime(static_cast<int64_t>(dSeconds * 1000.0), 0);
}
} // namespace

SelectElementLineDynCtrlC::SelectElementLineDynCtrlC(SelectElementModelC* poModel)
{
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
    SetNoneRow(true);
    // The views have to be defined before SetConfig(0) can show the first of them, the one with
    // the line code.
    DefineColumns();
    SetConfig(0);
}

SelectElementLineDynCtrlC::~SelectElementLineDynCtrlC() = default;

void SelectElementLineDynCtrlC::DefineColumns()
{
    // Each view is named by the heading of its last column: texts 116 and 117 are the
    // words of other pages and would name the views wrongly.
    const struct
    {
        unsigned long ulTitle;
        // The third column of the view, after name and length.
        short nLast;
    } aConfigs[] = {{P_CODE_LINECODE_TOK, COL_LineCode}, {P_END_TIME_TOK, COL_EndTime}, {P_START_TIME_TOK, COL_StartTime}};
    const struct
    {
        unsigned long ulToken;
        short nColumn;
    } aColumns[] = {{V_LINE_TOK, COL_Name},
                    {P_LENGTH_TOK, COL_Length},
                    {P_CODE_LINECODE_TOK, COL_LineCode},
                    {P_START_TIME_TOK, COL_StartTime},
                    {P_END_TIME_TOK, COL_EndTime}};
    for (const auto& oColumn : aColumns)
    {
        if (!AddCol(StringC(0, oColumn.ulToken), oColumn.nColumn))
        {
            UTL_ASSERT_TEXT("AddCol(StringC(0, unToken), nColumn)");
        }
    }
    for (const auto& oConfig : aConfigs)
    {
        GUI::ColumnDefsC oListConfigCol(0, oConfig.ulTitle);
        for (const short nColumn : std::initializer_list<short>{COL_Name, COL_Length, oConfig.nLast})
        {
            if (!oListConfigCol.AddCol(AL_LEFT, nColumn))
            {
                UTL_ASSERT_TEXT("oListConfigCol.AddCol(AL_LEFT, nColumn)");
            }
        }
        if (!AddConfig(oListConfigCol))
        {
            UTL_ASSERT_TEXT("AddConfig(oListConfigCol)");
        }
    }
}

GUI::ListIteratorC* SelectElementLineDynCtrlC::CreateIterator()
{
    ODM::DbDatabaseC* poDataJob = JobSelectionInfoC::Instance()->GetDataJobDatabase();
    // Without a data job there is nothing to run through. The methods that use the iterator test
    // for null and then return false or an empty reference.
    return poDataJob == nullptr ? nullptr : new ABL::FeatureListIteratorC(0, poDataJob, 0, 0);
}

bool SelectElementLineDynCtrlC::FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow)
{
    const auto* poIterator = dynamic_cast<const ABL::FeatureListIteratorC*>(GetListIterator());
    if (poIterator == nullptr)
    {
        return false;
    }
    // The name comes from the iterator and not from the loaded feature, so it is set before the
    // transaction and does not depend on the load.
    const StringC& strText = poIterator->GetCurrentText();
    if (!oRow.SetCellText(COL_Name, nRowIndex, strText))
    {
        UTL_ASSERT_TEXT("poRow->SetItemText(COL_Name, strText)");
    }
    // All four start as empty-cell text, so a row without a feature, a failed load or a database
    // error still gets a defined text in each cell.
    StringC strLength = EmptyCellText();
    StringC strCode = EmptyCellText();
    StringC strStart = EmptyCellText();
    StringC strEnd = EmptyCellText();
    ABL::DbTransactionC oTransaction;
    try
    {
        oTransaction.Begin(1, 0);
        ODM::DbFeatureRefC oRef;
        poIterator->GetCurrentFeature(oRef);
        ODM::DbFeatureC oFeature;
        // A null reference has no object to load, so it is tested first; the row then keeps its
        // name and the empty texts.
        if (!oRef.IsNull() && poIterator->GetDatabase()->LoadFeature(oRef.GetObject(), oFeature))
        {
            const double dLength = LineLength(oFeature);
            // An undefined length, as for geometry that is not a polyline, keeps the empty text
            // and is not formatted as a number.
            if (!GMP::IsUndefined(dLength))
            {
                strLength = GUI::FormatLength(dLength, 0);
            }
            const StringC strCodeName = oFeature.GetCode();
            if (!strCodeName.IsEmpty())
            {
                strCode = strCodeName;
            }
            // The start column shows the time the feature was created, the end column the time it
            // was last modified.
            strStart = TimeText(oFeature.GetCreationTime());
            strEnd = TimeText(oFeature.GetModificationTime());
        }
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        UTL_LOG(LOG_LEVEL, "Exception catched (%d)\n", static_cast<int>(oError.GetCode()));
        UTL_LOG(LOG_LEVEL, "Error string: (%s)\n", oError.GetText());
        // The error goes no further than this handler. The cells are written below with whatever
        // was read before it, and the row still counts as filled.
        ABL::ReportDbError(oTransaction, oError, true);
    }
    oRow.SetCellText(COL_Length, nRowIndex, strLength);
    oRow.SetCellText(COL_LineCode, nRowIndex, strCode);
    oRow.SetCellText(COL_StartTime, nRowIndex, strStart);
    oRow.SetCellText(COL_EndTime, nRowIndex, strEnd);
    return true;
}

void SelectElementLineDynCtrlC::GetCurrentFeature(ODM::DbFeatureRefC& oFeature) const
{
    const auto* poIterator = dynamic_cast<const ABL::FeatureListIteratorC*>(GetListIterator());
    if (poIterator == nullptr)
    {
        // The caller's reference is reset so that it does not keep a feature from an earlier call.
        oFeature = ODM::DbFeatureRefC();
        return;
    }
    poIterator->GetCurrentFeature(oFeature);
}

bool SelectElementLineDynCtrlC::IsNoneEntrySelected() const
{
    const GUI::ListIteratorC* poIterator = GetListIterator();
    // A missing iterator gives false, so false does not prove that a line is selected.
    return poIterator != nullptr && poIterator->IsNoneEntry();
}
} // namespace CV
