/*
 * Keeps one surface's points, boundary chain and counts in step with its record in the measuring
 * job. Writes are passed as lambdas to RunInMeasJob or RunOnSurfaceRecord, which supply the
 * database and report whether the work was done. The deleting methods remove the job records first
 * and destroy the point objects after success, because the records are found through ids held by
 * those objects. The boundary chain is the exception: it changes during the write, so its state is
 * saved beforehand and restored on failure. LoadFromResult fills the counts and names from the
 * record but makes no point objects.
 */
#include "SUV_Surface.h"
#include <algorithm>
#include "GUI/BusyIndicatorC.h"
#include "GUI/DateTime.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "SUV_JobOperation.h"
#include "SUV_SurfaceAppResultsAccessor.h"
#include "SUV_SurfaceAppSettingsAccessor.h"
#include "UTL/Report.h"

namespace SUV
{
namespace
{
// Shown for the date and time of the point added last while there is none.
constexpr const wchar_t* NO_DATE_TIME = L"-----";

// Looks the record up by the point's result id, which is not the id of the job point that
// FindPointByUniqueId compares. A record that is already gone is passed over, so a bulk deletion
// carries on with the next point.
void DeleteRecordOf(ODM::DbDatabaseC& oDatabase, const SuvPointC& oPoint)
{
    ODM::DbGenericResultC oRecord = oDatabase.GetRecord(static_cast<unsigned long>(oPoint.GetResultUniqueId()));
    if (!oRecord.IsNull())
    {
        oRecord.Delete();
    }
}

} // namespace

// Nothing is read from the job here: counts, name and flags keep their defaults until
// LoadFromResult runs.
SurfaceC::SurfaceC(const ODM::DbObjectC& oResultRef)
    : m_oResultRef(oResultRef), m_oBoundary(oResultRef), m_oTriangulationResults(oResultRef)
{
}

SurfaceC::~SurfaceC()
{
    m_pVolume.reset();
    // m_vecPoints holds plain pointers, so destroying the vector alone would not free the points.
    ClearPoints();
}

StringC SurfaceC::GetLastAddedPointDate() const
{
    // Exactly 0.0 marks that there is no last point. DeletePoint and DeleteAllPoints assign that
    // value literally, so comparing without a tolerance works. The cast below drops fractions of
    // the time stamp.
    return m_dLastAddedPointDateTime == 0.0
               ? StringC(NO_DATE_TIME)
               : StringC::Format(L"%s", GUI::DateText(static_cast<int64_t>(m_dLastAddedPointDateTime), 0).GetWStr());
}

StringC SurfaceC::GetLastAddedPointTime() const
{
    return m_dLastAddedPointDateTime == 0.0
               ? StringC(NO_DATE_TIME)
               : StringC::Format(L"%s", GUI::TimeText(static_cast<int64_t>(m_dLastAddedPointDateTime), 0).GetWStr());
}

VolumeC* SurfaceC::GetVolume() { return m_pVolume ? m_pVolume.get() : CreateVolume(); }

// Destroys the volume held so far, so pointers obtained earlier from GetVolume must not be used
// afterwards. The new volume takes m_nRecordAttribute, which is 0 until LoadFromResult has read
// the flags.
VolumeC* SurfaceC::CreateVolume()
{
    m_pVolume.reset();
    m_pVolume = std::make_unique<VolumeC>(m_nRecordAttribute);
    m_pVolume->SetSurfaceName1(GetName());
    return m_pVolume.get();
}

std::vector<ODM::DbGenericResultC> SurfaceC::PointRecordsOf(ODM::DbDatabaseC& oDatabase, const ODM::DbObjectC& oSurface)
{
    std::vector<ODM::DbGenericResultC> vecRecords = oDatabase.ListRecords(oSurface);
    const ACS::SurfaceAppResultsAccessorC oResults;
    const ACS::SurfaceAppSettingsAccessorC oSettings;
    // Whatever is not in the results or settings table counts as a point. A further kind of record
    // stored below the surface must be excluded here too, or DeleteFromJob would delete it along
    // with the points.
    std::erase_if(vecRecords, [&](const ODM::DbGenericResultC& oRecord) {
        const std::string strTable = oRecord.GetTableName();
        return strTable == oResults.GetTableName() || strTable == oSettings.GetTableName();
    });
    return vecRecords;
}

// Compares addresses, not ids. For null the iterator is left untouched, and for a point not in the
// surface it is set to the end, so callers may use it as a position just when the result is true.
// Changing the vector can invalidate it.
bool SurfaceC::FindPoint(const SuvPointC* poPoint, std::vector<SuvPointC*>::iterator& itrPosition)
{
    if (poPoint == nullptr)
    {
        return false;
    }
    itrPosition = std::find(m_vecPoints.begin(), m_vecPoints.end(), poPoint);
    return itrPosition != m_vecPoints.end();
}

bool SurfaceC::ContainsPoint(const SuvPointC* poPoint)
{
    std::vector<SuvPointC*>::iterator itrPosition;
    return FindPoint(poPoint, itrPosition);
}

SuvPointC* SurfaceC::FindPointByUniqueId(long lPointUniqueId) const
{
    return FindPointByUniqueIdInFirst(lPointUniqueId, m_vecPoints.size());
}

SuvPointC* SurfaceC::FindPointByUniqueIdInFirst(long lPointUniqueId, size_t nCount) const
{
    // A count beyond the number of points is cut down: with 3 points and nCount 10, the search
    // ends after the third instead of running past the vector.
    const auto itrEnd = m_vecPoints.begin() + static_cast<long>(std::min(nCount, m_vecPoints.size()));
    const auto itr = std::find_if(m_vecPoints.begin(), itrEnd, [lPointUniqueId](const SuvPointC* poPoint) {
        return poPoint->GetPointUniqueId() == lPointUniqueId;
    });
    return itr == itrEnd ? nullptr : *itr;
}

void SurfaceC::SetPointsCoordsReference(const GMP::RefCountPtrC<GMP::SpatialReferenceC>& spReference)
{
    for (SuvPointC* poPoint : m_vecPoints)
    {
        poPoint->SetCoordsReference(spReference);
    }
    m_bCoordsReferenceSet = true;
}

void SurfaceC::SetName(const StringC& strName)
{
    const bool bStored = RunOnSurfaceRecord(true, m_oResultRef, [&](ODM::DbDatabaseC& oDatabase) {
        ACS::SurfaceAppResultsAccessorC oResults;
        oResults.Attach(m_oResultRef);
        oResults.SetSurfaceName(strName);
        return true;
    });
    // Memory follows once the job has committed: a refused rename keeps the name the job has.
    if (bStored)
    {
        m_strName = strName;
    }
}

void SurfaceC::SetNoSurfacePoints(long lCount)
{
    RunOnSurfaceRecord(true, m_oResultRef, [&](ODM::DbDatabaseC& oDatabase) {
        ACS::SurfaceAppResultsAccessorC oResults;
        oResults.Attach(m_oResultRef);
        oResults.SetNoSurfacePoints(static_cast<unsigned long>(lCount));
        StampSurfaceRecord(oDatabase, m_oResultRef);
        m_nNoSurfacePoints = lCount;
        return true;
    });
}

void SurfaceC::SetTriangulationIsValid(bool bValid)
{
    const bool bWasValid = m_bTriangulationIsValid;
    m_bTriangulationIsValid = bValid;
    try
    {
        RunOnSurfaceRecord(true, m_oResultRef, [&](ODM::DbDatabaseC& oDatabase) {
            ACS::SurfaceAppResultsAccessorC oResults;
            oResults.Attach(m_oResultRef);
            oResults.TriangulationIsValid(bValid);
            StampSurfaceRecord(oDatabase, m_oResultRef);
            return true;
        });
    }
    catch (const ODM::DbErrorC&)
    {
        // Refused inside another operation's transaction, which leaves nothing of its work:
        // the mark stays what the job keeps.
        m_bTriangulationIsValid = bWasValid;
        throw;
    }
}

void SurfaceC::SetSurfacePointCode(const StringC& strCode) { WritePointCode(true, strCode); }
void SurfaceC::SetBoundaryPointCode(const StringC& strCode) { WritePointCode(false, strCode); }
StringC SurfaceC::GetSurfacePointCode() const { return ReadPointCode(true); }
StringC SurfaceC::GetBoundaryPointCode() const { return ReadPointCode(false); }

// Both codes live in the settings record and have no member here, so ReadPointCode goes to the job
// at each call and there is no copy to keep in step.
void SurfaceC::WritePointCode(bool bSurface, const StringC& strCode)
{
    RunOnSurfaceRecord(true, m_oResultRef, [&](ODM::DbDatabaseC& oDatabase) {
        ACS::SurfaceAppSettingsAccessorC oSettings;
        oSettings.Attach(m_oResultRef);
        bSurface ? oSettings.SetSurfacePointCode(strCode) : oSettings.SetBoundaryPointCode(strCode);
        return true;
    });
}

StringC SurfaceC::ReadPointCode(bool bSurface) const
{
    // Stays as constructed if the run does not get as far as reading the code.
    StringC strCode;
    RunOnSurfaceRecord(true, m_oResultRef, [&](ODM::DbDatabaseC& oDatabase) {
        ACS::SurfaceAppSettingsAccessorC oSettings;
        oSettings.Attach(m_oResultRef);
        bSurface ? oSettings.GetSurfacePointCode(strCode) : oSettings.GetBoundaryPointCode(strCode);
        return true;
    });
    return strCode;
}

bool SurfaceC::LoadFromResult()
{
    // Only read: writing back the counts just read would change nothing in the job, and a
    // medium that cannot be written would then keep the surveyor from the surface.
    return RunInMeasJob(false, [&](ODM::DbDatabaseC& oDatabase) {
        ODM::DbApplicationC oApplication;
        // The reference must belong to the database now open, and its application record must
        // load. Both are tested before the first assignment, so a false result from here leaves
        // the members as they were.
        if (m_oResultRef.GetDatabase() != &oDatabase || !oDatabase.LoadApplication(m_oResultRef, oApplication))
        {
            return false;
        }
        ACS::SurfaceAppResultsAccessorC oResults;
        oResults.Attach(m_oResultRef);
        m_nNoSurfacePoints = static_cast<long>(oResults.GetNoSurfacePoints());
        m_oBoundary.TakeStoredCount(static_cast<long>(oResults.GetNoBoundaryPoints()));
        // The total in memory is computed, not stored. A record with 40 surface points, 10
        // boundary points and a total of 48 is reported here, and loading goes on with 40 + 10 =
        // 50.
        if (GetNoTotalPoints() != static_cast<long>(oResults.GetNoTotalPoints()))
        {
            UTL_ASSERT_TEXT("GetNoTotalPoints() == oAppResultAccessor.GetNoTotalPoints()");
        }
        oResults.GetLastAddedPointID(m_strLastAddedPointId);
        m_dLastAddedPointDateTime = oResults.GetLastAddedPointDateTime();
        oResults.GetSurfaceName(m_strName);
        m_bTriangulationIsValid = oResults.IsTriangulationValid();
        // Kept for CreateVolume, which passes it to the new volume.
        m_nRecordAttribute = static_cast<long>(oApplication.GetFlags());
        return true;
    });
}

// False can mean that the run failed or that the surface has no point records; the result does not
// tell the two apart.
bool SurfaceC::GetChildResults(std::vector<ODM::DbGenericResultC>& vecChildren) const
{
    return RunOnSurfaceRecord(false, m_oResultRef, [&](ODM::DbDatabaseC& oDatabase) {
        vecChildren = PointRecordsOf(oDatabase, m_oResultRef);
        return !vecChildren.empty();
    });
}

// Opens no transaction itself, so it has to be called inside the caller's run. DeletePoint updates
// the matching members once that run has succeeded.
void SurfaceC::StoreLastAdded(const StringC& strId, double dTime)
{
    ACS::SurfaceAppResultsAccessorC oResults;
    oResults.Attach(m_oResultRef);
    oResults.SetLastAddedPointID(strId);
    oResults.SetLastAddedPointDateTime(dTime);
}

// Adjusts the counts, deletes the point's record and corrects the last-added entry in one run,
// then removes the object from memory. On success poPoint has been destroyed, unless the surface
// record was not valid: then the result is true as well, but nothing was changed.
bool SurfaceC::DeletePoint(SuvPointC* poPoint)
{
    std::vector<SuvPointC*>::iterator itrPosition;
    long lStoredSurfacePoints = m_nNoSurfacePoints;
    const BoundaryC::ChainStateS oChain = m_oBoundary.SaveState();
    const bool bDone = RunInMeasJob(true, [&](ODM::DbDatabaseC& oDatabase) {
        if (!IsValidSurfaceRecord(oDatabase, m_oResultRef))
        {
            UTL_ASSERT_TEXT("false");
            // The end position tells the code after the run that there is no point to erase,
            // although the run returns true.
            itrPosition = m_vecPoints.end();
            return true;
        }
        ACS::SurfaceAppResultsAccessorC oResults;
        oResults.Attach(m_oResultRef);
        // Null is mapped to 0 so that it reaches the default branch instead of being dereferenced;
        // FindPoint then refuses it.
        switch (poPoint ? poPoint->GetKind() : 0)
        {
        case SuvPointC::PK_Surface:
            oResults.SetNoSurfacePoints(oResults.GetNoSurfacePoints() - 1);
            break;
        case SuvPointC::PK_Boundary:
            m_oBoundary.RemovePoint(poPoint);
            break;
        default:
            UTL_ASSERT_TEXT("false");
            break;
        }
        oResults.TriangulationIsValid(false);
        m_bTriangulationIsValid = false;
        // Both counts are read back from the record, so this must follow the switch. With 40
        // surface and 10 boundary points, deleting a surface point stores 39 + 10 = 49.
        oResults.SetNoTotalPoints(oResults.GetNoSurfacePoints() + oResults.GetNoBoundaryPoints());
        if (!FindPoint(poPoint, itrPosition))
        {
            return false;
        }
        DeleteRecordOf(oDatabase, *poPoint);
        // The bookkeeping is written before the point leaves memory, so that a failed
        // write leaves the point both in the job and in the surface.
        if (m_vecPoints.size() == 1)
        {
            StoreLastAdded(StringC(), 0.0);
        }
        else if (itrPosition + 1 == m_vecPoints.end())
        {
            // The vector has at least two points here, so there is one before the last. With A, B,
            // C in order of adding, deleting C makes B the last added point; deleting A or B
            // leaves the entry alone.
            const SuvPointC* poNewLast = *(itrPosition - 1);
            StoreLastAdded(poNewLast->GetPointId(), poNewLast->GetTimeStamp());
        }
        lStoredSurfacePoints = static_cast<long>(oResults.GetNoSurfacePoints());
        StampSurfaceRecord(oDatabase, m_oResultRef);
        return true;
    });
    if (!bDone)
    {
        // The job kept the boundary point and its neighbours' links, and so does memory.
        m_oBoundary.RestoreState(oChain);
    }
    if (bDone && itrPosition != m_vecPoints.end())
    {
        // Worked out before the erase, which invalidates itrPosition.
        const bool bWasLast = itrPosition + 1 == m_vecPoints.end();
        m_vecPoints.erase(itrPosition);
        delete poPoint;
        if (m_vecPoints.empty() || bWasLast)
        {
            m_strLastAddedPointId = m_vecPoints.empty() ? StringC() : m_vecPoints.back()->GetPointId();
            m_dLastAddedPointDateTime = m_vecPoints.empty() ? 0.0 : m_vecPoints.back()->GetTimeStamp();
        }
        m_nNoSurfacePoints = lStoredSurfacePoints;
    }
    return bDone;
}

bool SurfaceC::DeleteBoundaryPoints()
{
    GUI::BusyIndicatorC oBusy;
    // Tells a real deletion from the case of an invalid surface record, where the lambda also
    // returns true but has written nothing and memory must stay as it is.
    bool bWritten = false;
    const BoundaryC::ChainStateS oChain = m_oBoundary.SaveState();
    const bool bDone = RunInMeasJob(true, [&](ODM::DbDatabaseC& oDatabase) {
        if (!IsValidSurfaceRecord(oDatabase, m_oResultRef))
        {
            UTL_ASSERT_TEXT("false");
            return true;
        }
        for (SuvPointC* poPoint : m_vecPoints)
        {
            if (poPoint->GetKind() == SuvPointC::PK_Boundary)
            {
                DeleteRecordOf(oDatabase, *poPoint);
            }
        }
        m_oBoundary.ClearBoundaryEnds();
        ACS::SurfaceAppResultsAccessorC oResults;
        oResults.Attach(m_oResultRef);
        oResults.TriangulationIsValid(false);
        // Has to come before the total, which reads the boundary count back: 40 surface and 10
        // boundary points then give 40 + 0 = 40.
        m_oBoundary.SetNoBoundaryPoints(0);
        oResults.SetNoTotalPoints(oResults.GetNoSurfacePoints() + oResults.GetNoBoundaryPoints());
        StampSurfaceRecord(oDatabase, m_oResultRef);
        bWritten = true;
        return true;
    });
    // Memory follows once the job has committed.
    if (!bDone)
    {
        m_oBoundary.RestoreState(oChain);
    }
    if (bDone && bWritten)
    {
        m_bTriangulationIsValid = false;
        m_oBoundary.GetPoints().clear();
        // Partitioning keeps each pointer in the vector, whereas std::remove_if could leave
        // unspecified values in the tail that is deleted next. The stable form also keeps the
        // order of adding, on which DeletePoint relies: S1, B1, S2, B2 becomes S1, S2, B1, B2, and
        // the last two are destroyed.
        const auto itrBoundary = std::stable_partition(m_vecPoints.begin(), m_vecPoints.end(), [](SuvPointC* poPoint) {
            return poPoint->GetKind() != SuvPointC::PK_Boundary;
        });
        std::for_each(itrBoundary, m_vecPoints.end(), [](SuvPointC* poPoint) { delete poPoint; });
        m_vecPoints.erase(itrBoundary, m_vecPoints.end());
    }
    return bDone;
}

// Works like DeleteBoundaryPoints but for both kinds, so the total is written as 0 directly and
// the last-added entry is emptied too. The surface record itself stays and can take new points.
bool SurfaceC::DeleteAllPoints()
{
    GUI::BusyIndicatorC oBusy;
    bool bWritten = false;
    const BoundaryC::ChainStateS oChain = m_oBoundary.SaveState();
    const bool bDone = RunInMeasJob(true, [&](ODM::DbDatabaseC& oDatabase) {
        if (!IsValidSurfaceRecord(oDatabase, m_oResultRef))
        {
            UTL_ASSERT_TEXT("false");
            return true;
        }
        for (SuvPointC* poPoint : m_vecPoints)
        {
            DeleteRecordOf(oDatabase, *poPoint);
        }
        ACS::SurfaceAppResultsAccessorC oResults;
        oResults.Attach(m_oResultRef);
        oResults.TriangulationIsValid(false);
        oResults.SetNoTotalPoints(0);
        oResults.SetNoSurfacePoints(0);
        m_oBoundary.SetNoBoundaryPoints(0);
        m_oBoundary.ClearBoundaryEnds();
        oResults.SetLastAddedPointID(StringC());
        oResults.SetLastAddedPointDateTime(0.0);
        StampSurfaceRecord(oDatabase, m_oResultRef);
        bWritten = true;
        return true;
    });
    if (!bDone)
    {
        m_oBoundary.RestoreState(oChain);
    }
    if (bDone && bWritten)
    {
        m_bTriangulationIsValid = false;
        m_nNoSurfacePoints = 0;
        m_strLastAddedPointId = StringC();
        m_dLastAddedPointDateTime = 0.0;
        // Comes after the run because the loop above needs the point objects to find their
        // records.
        ClearPoints();
    }
    return bDone;
}

// Pointers to points handed out earlier are invalid afterwards. The boundary's list is emptied
// together with the vector, so the two do not disagree about which points exist.
void SurfaceC::ClearPoints()
{
    for (SuvPointC* poPoint : m_vecPoints)
    {
        delete poPoint;
    }
    m_vecPoints.clear();
    m_oBoundary.GetPoints().clear();
}

// Deletes the point records first and the surface's application record last, in the same run. The
// objects in memory are not touched: points, name and counts remain until this surface is
// destroyed.
bool SurfaceC::DeleteFromJob()
{
    GUI::BusyIndicatorC oBusy;
    return RunOnSurfaceRecord(true, m_oResultRef, [&](ODM::DbDatabaseC& oDatabase) {
        for (ODM::DbGenericResultC& oChild : PointRecordsOf(oDatabase, m_oResultRef))
        {
            oChild.Delete();
        }
        oDatabase.DeleteApplication(m_oResultRef);
        return true;
    });
}
} // namespace SUV
