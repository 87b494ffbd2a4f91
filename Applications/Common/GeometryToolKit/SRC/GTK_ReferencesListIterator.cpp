/*
 * Builds and keeps the name-sorted rows of the job's lines and areas, and remembers through its
 * current row which reference is chosen. Refresh scans the database by geometry type, turns
 * features into rows and finds the former current row again by name. IsListOutdated looks up the
 * newest features by name in the same list, so it moves the current row for a while and has to put
 * it back. Row building depends on the exclusion flags of the model, which the list keeps alive by
 * a counted reference.
 */
#include "GTK_ReferencesListIterator.h"

#include "GTK_FeatureAccessor.h"
#include "GTK_Model.h"

#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABL/ReportDbError.h"
#include "GMP/PolycurveC.h"
#include "GMP/SegmentC.h"
#include "GUI/BusyScopeC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbFeatureC.h"
#include "ODM/DbNewestLine.h"
#include "UTL/Report.h"

namespace GTK
{
namespace
{
constexpr long COMMON_TEXTS = 0;
constexpr unsigned long TXT_SINGLE_ARC = 10615;
constexpr unsigned long TXT_SINGLE_STRAIGHT = 10616;
constexpr unsigned long TXT_LINE = 10617;
constexpr unsigned long TXT_AREA = 10618;

// The geometry-type bits of the job's line and area features.
constexpr unsigned long MASK_LINES = (1UL << GMP::GeometryBaseC::GT_Polyline2D) | (1UL << GMP::GeometryBaseC::GT_Polyline3D);
constexpr unsigned long MASK_AREAS = (1UL << GMP::GeometryBaseC::GT_Area2D) | (1UL << GMP::GeometryBaseC::GT_Area3D);
} // namespace

GtkReferencesListIteratorC::GtkReferencesListIteratorC(GtkModelC* poGtkModel) : m_poGtkModel(poGtkModel)
{
    if (m_poGtkModel == nullptr)
    {
        UTL_ASSERT_TEXT("0!=m_poGtkModel");
    }
    else
    {
        m_poGtkModel->AddRef();
    }
    Refresh(true);
}

GtkReferencesListIteratorC::~GtkReferencesListIteratorC()
{
    // A borrowed list leaves the rows, the model's pointer and the reference count untouched.
    if (m_bBorrowed)
    {
        return;
    }
    DeleteAllRows();
    if (m_poGtkModel != nullptr)
    {
        // Cleared before Release, which may end the model's life. Controls that ask the model for
        // its list afterwards find null instead of a destroyed list.
        m_poGtkModel->m_poReferencesListIter = nullptr;
        m_poGtkModel->Release();
        m_poGtkModel = nullptr;
    }
}

bool GtkReferencesListIteratorC::SearchName(const StringC& strName, bool bNearest)
{
    return SearchByKey(&GtkReferenceRowDataC::m_strName, strName, bNearest, true);
}

const StringC& GtkReferencesListIteratorC::GetElementStr() const
{
    const GtkReferenceRowDataC* poRow = GetRowData();
    // The result is a reference into the row, valid only as long as the row exists. m_strEmpty is
    // a member so that the empty answer has something lasting to refer to.
    return poRow != nullptr ? poRow->m_strName : m_strEmpty;
}

bool GtkReferencesListIteratorC::DeleteSelected()
{
    if (GetRowData() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    DeleteCurrentRow();
    return true;
}

void GtkReferencesListIteratorC::DeleteAllRows()
{
    FreeAllRows();
}

GtkReferenceRowDataC* GtkReferencesListIteratorC::GetRowDataAt(unsigned short nIndex) const
{
    return dynamic_cast<GtkReferenceRowDataC*>(RowDataListIteratorC::GetRowDataAt(nIndex));
}

GtkReferenceRowDataC* GtkReferencesListIteratorC::GetRowData() const
{
    return GetRowDataAt(m_nIndex);
}

bool GtkReferencesListIteratorC::AddRowData(GtkReferenceRowDataC* poRow, bool bAppend)
{
    if (poRow == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (bAppend)
    {
        // Appending ignores the name order, so a caller that mixes both ways of adding gives up
        // the sorting.
        m_vecRowData.push_back(poRow);
    }
    else
    {
        InsertByKey(poRow, &GtkReferenceRowDataC::m_strName);
    }
    return true;
}

void GtkReferencesListIteratorC::Refresh(bool bReload)
{
    const GUI::BusyScopeC oBusy(1);
    // Must be a copy: GetElementStr refers to the row's own string, and DeleteAllRows below
    // removes that row.
    const StringC strCurrent = GetElementStr();
    if (bReload)
    {
        DeleteAllRows();
        GoToEnd(false);
        ODM::DbDatabaseC* poJob = m_poGtkModel != nullptr ? m_poGtkModel->m_poDatabase : nullptr;
        if (poJob != nullptr)
        {
            try
            {
                ABL::DbTransactionGuardC oTransaction(1, 0);
                ScanFeatures(MASK_LINES);
                // Areas are scanned after lines, yet they are sorted in among them. Lines A and C
                // followed by area B give the rows A, B, C.
                if (!m_poGtkModel->m_bExcludeAreas)
                {
                    ScanFeatures(MASK_AREAS);
                }
                oTransaction.Commit();
            }
            catch (const ODM::DbErrorC& oError)
            {
                // Rows added before the error stay in the list, and the positioning below still
                // runs on them.
                ABL::ReportDbError(oError, true);
            }
        }
    }
    GoToEnd(false);
    if (!strCurrent.IsEmpty())
    {
        SearchName(strCurrent, false);
    }
}

void GtkReferencesListIteratorC::ScanFeatures(unsigned long ulTypeMask)
{
    // Uses the model and its database unchecked. Refresh calls this only after testing both, and
    // inside its transaction and error handling.
    for (const ODM::DbObjectC& oFeature : m_poGtkModel->m_poDatabase->FindLines(ulTypeMask))
    {
        const ODM::DbFeatureRefC oFeatureRef(oFeature);
        if (!oFeatureRef.IsNull() && !AddRowData(CreateRowDataWithFeature(oFeatureRef), false))
        {
            UTL_ASSERT_TEXT("AddRowData(CreateRowDataWithFeature(oFeatureRef))");
        }
    }
}

GtkReferenceRowDataC* GtkReferencesListIteratorC::CreateRowDataWithFeature(const ODM::DbFeatureRefC& oFeatureRef) const
{
    ODM::DbFeatureC oFeature;
    // The feature is loaded from the database its reference belongs to.
    ODM::DbDatabaseC* poJob = oFeatureRef.IsNull() ? nullptr : oFeatureRef.GetObject().GetDatabase();
    if (poJob == nullptr || m_poGtkModel == nullptr || !poJob->LoadFeature(oFeatureRef.GetObject(), oFeature))
    {
        return nullptr;
    }
    const long lType = oFeature.GetShapeType();
    unsigned long ulKind = 0;
    switch (lType)
    {
    case GMP::GeometryBaseC::GT_Polyline2D:
        ulKind = GeometryKindToken(oFeature);
        break;
    case GMP::GeometryBaseC::GT_Polyline3D:
    {
        if (m_poGtkModel->m_bExclude3D)
        {
            return nullptr;
        }
        GtkFeatureAccessorC oAccessor(poJob);
        oAccessor.Attach(oFeatureRef.GetObject());
        // A 3D polyline can turn out to be an area, which only the accessor tells. Such a feature
        // arrives through the line scan, so skipping the area scan in Refresh does not keep it
        // out. With m_bExclude3D false and m_bExcludeAreas true it is dropped here.
        if (!oAccessor.GetArea3D())
        {
            ulKind = GeometryKindToken(oFeature);
        }
        else if (m_poGtkModel->m_bExcludeAreas)
        {
            return nullptr;
        }
        else
        {
            ulKind = TXT_AREA;
        }
        break;
    }
    case GMP::GeometryBaseC::GT_Area2D:
    case GMP::GeometryBaseC::GT_Area3D:
        // A 2D area is dropped only by m_bExcludeAreas, a 3D area by either of the two flags.
        if (m_poGtkModel->m_bExcludeAreas || (lType == GMP::GeometryBaseC::GT_Area3D && m_poGtkModel->m_bExclude3D))
        {
            return nullptr;
        }
        ulKind = TXT_AREA;
        break;
    default:
        UTL_ASSERT_TEXT("false");
        return nullptr;
    }
    if (ulKind == 0)
    {
        return nullptr;
    }
    // The caller receives the new row and has to hand it on, as ScanFeatures does with AddRowData.
    auto* poRow = new GtkReferenceRowDataC;
    poRow->m_strName = oFeature.GetName();
    poRow->m_strKindText = StringC(COMMON_TEXTS, ulKind);
    poRow->m_lFeatureType = lType;
    poRow->m_oFeature = oFeatureRef;
    poRow->m_ulUniqueId = oFeatureRef.GetObject().GetId();
    return poRow;
}

unsigned long GtkReferencesListIteratorC::GeometryKindToken(const ODM::DbFeatureC& oFeature)
{
    // The counted pointer keeps the shape alive while poCurve and poElement point into it.
    const GMP::RefCountPtrC<GMP::GeometryBaseC> spShape = oFeature.GetShape();
    const auto* poCurve = dynamic_cast<const GMP::PolycurveC*>(spShape.Get());
    if (poCurve == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return 0;
    }
    unsigned long ulToken = TXT_LINE;
    // Only a curve of exactly one segment can get a special kind. One arc gives TXT_SINGLE_ARC and
    // one straight TXT_SINGLE_STRAIGHT, while two straights leave poElement null and stay
    // TXT_LINE, as does a single segment of another type.
    const GMP::SegmentC* poElement = poCurve->GetSegmentCount() == 1 ? poCurve->GetSegment(0) : nullptr;
    if (poElement != nullptr && poElement->GetGeometryType() == GMP::GeometryBaseC::GT_CircularArcSegment)
    {
        ulToken = TXT_SINGLE_ARC;
    }
    else if (poElement != nullptr && poElement->GetGeometryType() == GMP::GeometryBaseC::GT_LineSegment)
    {
        ulToken = TXT_SINGLE_STRAIGHT;
    }
    return ulToken;
}

bool GtkReferencesListIteratorC::HasNewest(unsigned long ulTypeMask)
{
    const ODM::DbObjectC oNewest = ODM::FindNewestLine(*m_poGtkModel->m_poDatabase, ulTypeMask);
    if (oNewest.IsNull())
    {
        return true;
    }
    ODM::DbFeatureC oFeature;
    // A newest feature that cannot be loaded counts as missing. The search moves the current row,
    // which IsListOutdated restores.
    return m_poGtkModel->m_poDatabase->LoadFeature(oNewest, oFeature) && SearchName(oFeature.GetName(), false);
}

bool GtkReferencesListIteratorC::IsListOutdated()
{
    if (m_poGtkModel == nullptr || m_poGtkModel->m_poDatabase == nullptr)
    {
        return false;
    }
    // Copied before HasNewest moves the current row, so that Reposition can return to it on both
    // the normal and the error path.
    const StringC strSelected = GetElementStr();
    auto Reposition = [this, &strSelected]() {
        if (!IsEmpty() && !SearchName(strSelected, false))
        {
            UTL_ASSERT_TEXT("Search(strSelected, false)");
        }
    };
    bool bOutdated = false;
    try
    {
        ABL::DbTransactionGuardC oTransaction(1, 0);
        // If the newest line is missing, the areas are not asked any more. If a database error
        // interrupts the test, bOutdated is still false and the list does not count as outdated.
        bOutdated = !HasNewest(MASK_LINES) || !HasNewest(MASK_AREAS);
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        Reposition();
        ABL::ReportDbError(oError, true);
        return bOutdated;
    }
    Reposition();
    return bOutdated;
}
} // namespace GTK
