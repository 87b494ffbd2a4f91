// Building the model's reference from its sources.
#include "GTK_Model.h"

#include "GTK_GapRecord.h"
#include "GTK_PwkAlignmentFile.h"
#include "GTK_PwkProfileFile.h"
#include "GTK_Reference3D.h"

#include "GTK_FeatureAccessor.h"
#include "GTK_ReferencesListIterator.h"
#include "GTK_StationShiftAccessor.h"

#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABL/MessageBoxC.h"
#include "ABL/ReportDbError.h"
#include "GMP/Polyline3DC.h"
#include "KRT/RoadJobLayout.h"
#include "KRT/RoadJobReaderC.h"
#include "KRT/StringlineBuilderC.h"
#include "KRT/StringlineC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFeatureC.h"
#include "ODM/DbTransactionC.h"
#include "UTL/Report.h"

namespace GTK
{
namespace
{
constexpr long TEXT_MODULE = 10010;
constexpr long MSG_INVALID = 8131;
constexpr unsigned long TXT_INVALID = 8664;
constexpr long MSG_NOT_LINES_ARCS = 8132;
constexpr unsigned long TXT_NOT_LINES_ARCS = 8665;
// LoadLine refuses lines of any other line type unless they come from a road job.
constexpr long TOOLKIT_LINE_TYPE = 1;

// The plan and profile of a road-job stringline from its elements: a 2D reference, or a 3D
// one when the stringline has heights. Null when the stringline cannot be built.
GtkReference2DC* ReferenceFromStringline(ODM::DbDatabaseC& oJob, const ODM::DbFeatureC& oFeature)
{
    KRT::RoadJobReaderC::StringlineS oLine;
    KRT::StringlineC oStringline;
    if (!KRT::RoadJobReaderC::ReadStringline(oJob, oFeature, oLine) || !KRT::StringlineBuilderC::Build(oLine, oStringline))
    {
        return nullptr;
    }
    GtkReference3DC* po3D = oStringline.HasVerticalAlignment() ? new GtkReference3DC(RT_Line3D) : nullptr;
    // With heights both pointers name one object, as the 3D reference is its own plan. Deleting
    // poPlan on failure therefore frees everything, and po3D must not be deleted as well.
    GtkReference2DC* poPlan = po3D != nullptr ? po3D : new GtkReference2DC(RT_Line2D, false);
    bool bBuilt = true;
    // The flag in the loop condition stops at the first element that is refused; the loop for the
    // heights is then skipped too.
    for (size_t i = 0; i < oStringline.GetHorizontalCount() && bBuilt; ++i)
    {
        bBuilt = poPlan->AppendSegment(oStringline.GetHorizontalElement(i)) == RES_OK;
    }
    for (size_t i = 0; po3D != nullptr && i < oStringline.GetVerticalCount() && bBuilt; ++i)
    {
        bBuilt = po3D->GetVerticalAlignment()->AppendSegment(oStringline.GetVerticalElement(i)) == RES_OK;
    }
    if (!bBuilt)
    {
        delete poPlan;
        return nullptr;
    }
    return poPlan;
}
} // namespace

void GtkModelC::ShowMessage(long lNumber, unsigned long ulToken)
{
    ABL::MessageBoxC oBox(0, lNumber, TEXT_MODULE, ulToken);
    oBox.Run();
}

void GtkModelC::ShowInvalidGeometry()
{
    ShowMessage(MSG_INVALID, TXT_INVALID);
}

bool GtkModelC::HasNoGap(const GtkReference2DC& oReference, bool bClosed)
{
    GtkGapRecordC oGap;
    oReference.FindPositionGap(LENGTH_TOLERANCE, oGap, 0);
    // The closure is tested only when the elements themselves join, so oGap keeps the first gap
    // found. Areas pass bClosed, since their end has to meet their start.
    if (!oGap.m_bFailed && bClosed)
    {
        oReference.FindClosureGap(LENGTH_TOLERANCE, oGap);
    }
    return !oGap.m_bFailed;
}

// With bReport a failed check deletes m_poReference. When oReference is that same object, as in
// CreateReferenceFromPwkFiles, it is gone after a false result and must not be touched again.
// LoadLine passes false because it still uses the reference afterwards.
bool GtkModelC::CheckLinesAndArcs(const GtkReference2DC& oReference, bool bReport)
{
    if (!m_bLinesArcsOnly || oReference.HasOnlyLinesAndArcs())
    {
        return true;
    }
    if (bReport)
    {
        ShowMessage(MSG_NOT_LINES_ARCS, TXT_NOT_LINES_ARCS);
        DeleteReferenceGeometry();
    }
    return false;
}

bool GtkModelC::CreateReferenceFromPwkFiles()
{
    DeleteReferenceGeometry();
    if (m_strAlignmentPath.IsEmpty())
    {
        return false;
    }
    GtkReference3DC* po3D = m_strProfilePath.IsEmpty() ? nullptr : new GtkReference3DC(RT_Line3D);
    GtkReference2DC* poPlan = po3D != nullptr ? po3D : new GtkReference2DC(RT_Line2D, false);
    // The model takes the reference before anything is read into it, so each failure below can
    // clean up through DeleteReferenceGeometry.
    m_poReference = poPlan;
    {
        GtkPwkAlignmentFileC oAlignment;
        if (!oAlignment.Read(poPlan, m_strAlignmentPath))
        {
            // Whatever was read before the fault is no design to work on.
            DeleteReferenceGeometry();
            return false;
        }
    }
    // A failure here has already been reported and the reference deleted, hence the bare return.
    if (!CheckLinesAndArcs(*poPlan, true))
    {
        return false;
    }
    bool bUsable = HasNoGap(*poPlan, false);
    if (bUsable && po3D != nullptr)
    {
        GtkPwkProfileFileC oProfile;
        // The profile reader is given the plan's start chainage, so the alignment file has to be
        // read first.
        if (!oProfile.Read(po3D->GetVerticalAlignment(), m_strProfilePath, po3D->GetStartChainage()))
        {
            DeleteReferenceGeometry();
            return false;
        }
        // A profile file that reads but leaves no element makes no reference: stored, it
        // could not be loaded again.
        const GtkReference2DC& oProfileRead = *po3D->GetVerticalAlignment();
        bUsable = oProfileRead.GetSegmentCount() > 0 && HasNoGap(oProfileRead, false);
    }
    if (!bUsable)
    {
        ShowInvalidGeometry();
        DeleteReferenceGeometry();
        return false;
    }
    // The extensions are built only after all checks have passed, for the plan and the profile
    // separately.
    poPlan->BuildExtensions();
    if (po3D != nullptr)
    {
        po3D->GetVerticalAlignment()->BuildExtensions();
    }
    return true;
}

bool GtkModelC::CreateReferenceGeometry()
{
    DeleteReferenceGeometry();
    if (m_poDatabase == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // The chosen row of the references list is the reference; without a list the model's
    // line name says which line to load.
    if (m_poReferencesListIter != nullptr)
    {
        const GtkReferenceRowDataC* poRow = m_poReferencesListIter->GetRowData();
        if (poRow == nullptr)
        {
            return false;
        }
        // The row's name replaces the model's line name, so the search below and the name given to
        // the reference agree with the list.
        m_strLineName = poRow->m_strName;
    }
    // The mask covers bits 0 to 15. Of the types known to GetGeometryTypeMask, only 17 (0x10000)
    // and 19 (0x20000) fall outside it.
    const ODM::DbObjectC oLine = FindLineByName(m_strLineName, m_poDatabase, 0xFFFF);
    if (oLine.IsNull())
    {
        return false;
    }
    // No transaction may be current here, because the load opens its own just below.
    UTL_VERIFY(!ODM::DbTransactionC::Current());
    bool bValid = false;
    bool bLinesArcs = true;
    bool bStartTaken = false;
    try
    {
        ABL::DbTransactionGuardC oTransaction(1, 0);
        const bool bWritten = LoadLine(oLine, bValid, bLinesArcs, bStartTaken);
        // A load that wrote nothing has nothing to commit, so the transaction ends without one.
        if (bWritten)
        {
            oTransaction.Commit();
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
        // Once the start chainage is read the line is whole: a refused upkeep of its record
        // loses only the record's copy of the line's values, which the next load writes
        // again. Before that the line would start at chainage 0.
        bValid = bValid && bStartTaken;
    }
    // bValid is set only after LoadLine has created a reference, so m_poReference is not null in
    // this branch.
    if (bValid && bLinesArcs)
    {
        m_poReference->SetName(m_strLineName);
        m_poReference->BuildExtensions();
        return true;
    }
    // The guard's scope has ended by now, so the message box does not keep a transaction open
    // while the user reads it.
    DeleteReferenceGeometry();
    ShowMessage(bValid ? MSG_NOT_LINES_ARCS : MSG_INVALID, bValid ? TXT_NOT_LINES_ARCS : TXT_INVALID);
    return false;
}

// The return value does not tell success: false also follows a good load from a road job, during
// an import or with an unchanged record. The outcome is in the three flags, which the caller has
// to set beforehand because early returns leave them as they were.
bool GtkModelC::LoadLine(const ODM::DbObjectC& oLine, bool& bValid, bool& bLinesArcs, bool& bStartTaken)
{
    ODM::DbFeatureC oFeature;
    if (!m_poDatabase->LoadFeature(oLine, oFeature))
    {
        return false;
    }
    const bool bRoadJob = IsRoadJobSource(m_nImportDataSource);
    GtkFeatureAccessorC oAccessor(m_poDatabase);
    oAccessor.Attach(oLine);
    int nType = oFeature.GetShapeType();
    // An area with heights is stored as a 3D line, and only the flag in its toolkit record tells
    // it from a real line.
    if (nType == RT_Line3D && oAccessor.GetArea3D())
    {
        nType = RT_Area3D;
    }
    bool bRecordUsed = true;
    if (bRoadJob)
    {
        if (oFeature.GetType() != KRT::RoadJobLayout::FEATURE_TYPE_STRINGLINE)
        {
            return false;
        }
        GtkReference2DC* poPlan = ReferenceFromStringline(*m_poDatabase, oFeature);
        m_poReference = poPlan;
        bValid = poPlan != nullptr;
        // A failed build leaves bLinesArcs true and, by the short circuit, never dereferences the
        // null poPlan.
        bLinesArcs = !bValid || CheckLinesAndArcs(*poPlan, false);
        // Gaps are looked for only in a reference whose elements are accepted. A refused element
        // thus leaves bValid true and bLinesArcs false, and the caller shows the lines-and-arcs
        // message instead of the one for invalid geometry.
        if (bValid && bLinesArcs)
        {
            auto* po3D = dynamic_cast<GtkReference3DC*>(poPlan);
            bValid = HasNoGap(*poPlan, false) && (po3D == nullptr || HasNoGap(*po3D->GetVerticalAlignment(), false));
        }
        if (m_poReference != nullptr)
        {
            // A road-job line takes its start from the job's station fields, not from the toolkit
            // record, and nothing is written back.
            m_poReference->SetStartChainage(GetStationShift(oLine));
            bStartTaken = true;
        }
        return false;
    }
    if (oFeature.GetLineType() != TOOLKIT_LINE_TYPE)
    {
        return false;
    }
    // This pointer must outlive poCurve, which only looks into the shape it holds.
    const GMP::RefCountPtrC<GMP::GeometryBaseC> spShape = oFeature.GetShape();
    const auto* poCurve = dynamic_cast<const GMP::PolycurveC*>(spShape.Get());
    if (poCurve == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    switch (nType)
    {
    case RT_Line2D:
    {
        auto* poPlan = new GtkReference2DC(RT_Line2D, false);
        m_poReference = poPlan;
        bValid = poPlan->LoadFromCurve(poCurve, m_poDatabase, false) == RES_OK;
        bLinesArcs = !bValid || CheckLinesAndArcs(*poPlan, false);
        bValid = bValid && (!bLinesArcs || HasNoGap(*poPlan, false));
        // A 2D line without a start or end point does not take its start chainage from the record,
        // and its record is not updated either.
        bRecordUsed = !poPlan->GetStartPoint().IsEmpty() && !poPlan->GetEndPoint().IsEmpty();
        break;
    }
    case RT_Line3D:
    case RT_Area3D:
    {
        auto* po3D = new GtkReference3DC(nType);
        m_poReference = po3D;
        const auto* poPolyline = dynamic_cast<const GMP::Polyline3DC*>(poCurve);
        // A curve that is no 3D polyline fails here through the null cast and counts as invalid.
        bValid = poPolyline != nullptr && po3D->LoadFromPolyline3D(poPolyline, m_poDatabase) == RES_OK;
        bLinesArcs = !bValid || CheckLinesAndArcs(*po3D, false);
        const bool bClosed = nType == RT_Area3D;
        // For an area both the plan and the profile have to close; a line needs only joined
        // elements in each.
        bValid = bValid && (!bLinesArcs || (HasNoGap(*po3D, bClosed) && HasNoGap(*po3D->GetVerticalAlignment(), bClosed)));
        break;
    }
    case RT_Area2D:
    {
        auto* poArea = new GtkReference2DC(RT_Area2D, false);
        m_poReference = poArea;
        bValid = poArea->LoadFromCurveSegments(poCurve, m_poDatabase) == RES_OK;
        bLinesArcs = !bValid || CheckLinesAndArcs(*poArea, false);
        bValid = bValid && (!bLinesArcs || HasNoGap(*poArea, true));
        break;
    }
    default:
        UTL_ASSERT_TEXT("false");
        // bValid is still false here, so the caller reports invalid geometry.
        bLinesArcs = false;
        return false;
    }
    if (bRecordUsed)
    {
        m_poReference->SetStartChainage(oAccessor.GetStartChainage());
    }
    // Set only once the start chainage is settled: a database error from UpdateRecord below then
    // costs the record update but not the loaded line.
    bStartTaken = true;
    // An import only reads its source, so the record there is left as it is even when its values
    // differ.
    if (!bRecordUsed || !bValid || !bLinesArcs || m_eDesignState == DES_Import)
    {
        return false;
    }
    return UpdateRecord(oAccessor, nType == RT_Area3D);
}

bool GtkModelC::UpdateRecord(GtkFeatureAccessorC& oAccessor, bool bArea3D) const
{
    const double dStart = m_poReference->GetStartChainage();
    const double dLength = m_poReference->GetLength();
    const double dEnd = dStart + dLength;
    double dStoredLength = 0.0;
    double dStoredEnd = 0.0;
    // A stored value that cannot be read counts as changed, and it is compared only after a
    // successful read. With start 100 and length 50 the end is 150; a record that says 140 gets
    // all four values rewritten, and the true result makes the caller commit. The next load finds
    // them equal and writes nothing.
    const bool bChanged = oAccessor.GetStartChainage() != dStart || !oAccessor.GetLength(dStoredLength) ||
                          dStoredLength != dLength || !oAccessor.GetEndChainage(dStoredEnd) || dStoredEnd != dEnd ||
                          oAccessor.GetArea3D() != bArea3D;
    if (bChanged)
    {
        oAccessor.SetStartChainage(dStart);
        oAccessor.SetLength(dLength);
        oAccessor.SetEndChainage(dEnd);
        oAccessor.SetArea3D(bArea3D);
    }
    return bChanged;
}

double GtkModelC::GetStationShift(const ODM::DbObjectC& oLine)
{
    if (!IsRoadJobSource(m_nImportDataSource) || oLine.IsNull() || m_poDatabase == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return 0.0;
    }
    ODM::DbFeatureC oFeature;
    if (!m_poDatabase->LoadFeature(oLine, oFeature))
    {
        return 0.0;
    }
    ODM::DbVariantC oStart;
    // A line without the start field begins at 0. A start of 1000 with a shift of 25 gives 1025.
    const double dStart = oFeature.GetRecord()->GetField(KRT::RoadJobLayout::FLD_START_STATION, oStart) ? oStart.GetDouble() : 0.0;
    StationShiftAccessorC oShift(m_poDatabase);
    oShift.Attach(oLine);
    return dStart + oShift.GetStationShift();
}

bool GtkModelC::MakeReference3D()
{
    if (m_poReference == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const int nType = m_poReference->GetReferenceType();
    if (nType == RT_Line3D || nType == RT_Area3D)
    {
        // A reference that already has heights is left untouched, and no message is shown.
        return false;
    }
    const auto* po2D = dynamic_cast<const GtkReference2DC*>(m_poReference);
    if ((nType != RT_Line2D && nType != RT_Area2D) || po2D == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // The new reference is built beside the old one, so a failure leaves the model's reference as
    // it was.
    auto* po3D = new GtkReference3DC(RT_Line3D);
    if (po3D->CreateFrom2D(po2D) == RES_OK && HasNoGap(*po3D, false) &&
        HasNoGap(*po3D->GetVerticalAlignment(), false))
    {
        // The old reference may go only now, because po2D points to it and CreateFrom2D has read
        // from it.
        DeleteReferenceGeometry();
        m_poReference = po3D;
        return true;
    }
    delete po3D;
    ShowInvalidGeometry();
    return false;
}
} // namespace GTK
