/*
 * Holds the values of one fix point and moves them between memory and the job. In the job a fix
 * point is a technical point under a job point, with the offset and height difference as its
 * position, plus a record in the accessor's table that refers to it and names the rail. m_oTpRef
 * ties the values to a stored technical point: LoadFromPoint and StoreNewPtToRailJob set it,
 * RefreshJbxFromModel writes back through it and ResetForNewPoint clears it.
 */
#include "CVL_SelectFixPointModel.h"

#include "CVL_SelectFixPointAccessor.h"
#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABL/IdGeneratorC.h"
#include "ABL/PointFilterC.h"
#include "ABL/PointIdCheck.h"
#include "ABL/PointListIteratorC.h"
#include "ABL/ReportDbError.h"
#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "CV_JobConfig.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbMeasurementRecords.h"
#include "ODM/DbMeasurementS.h"
#include "ODM/DbPointS.h"
#include "ODM/DbStorageC.h"
#include "UTL/Report.h"

namespace CVL
{
namespace
{
// The point classes whose points an id of a fix point must not be given to.
constexpr unsigned long TAKEN_CLASS_MASK = 15;
// Marks a technical point that is no longer a fix point. The bit is tested apart from the others,
// so flags of 5 count as removed and flags of 4 do not.
constexpr unsigned long FLAG_Removed = 1;
constexpr size_t RECORDS_SEARCHED = 2;
constexpr long APPL_VERSION = 1;

// A technical point that cannot be loaded counts as removed. Otherwise oMeasurement is filled, and
// LoadFromPoint takes the position from it.
bool IsRemoved(const ODM::DbDatabaseC& oJob, const ODM::DbGenericResultC& oTechPoint, ODM::DbMeasurementS& oMeasurement)
{
    return !oJob.LoadMeasurement(oTechPoint, oMeasurement) || (oMeasurement.m_ulFlags & FLAG_Removed) != 0;
}

// The technical point's position: the offset first, the height difference second.
ODM::DbMeasurementS FixPointPosition(double dOffset, double dHgtDiff, const ODM::DbObjectC& oApplication)
{
    ODM::DbMeasurementS oMeasurement;
    // LoadFromPoint and RefreshJbxFromModel rely on this order: an offset of 0.75 and a height
    // difference of -0.02 are stored as east 0.75 and north -0.02.
    oMeasurement.m_dEast = dOffset;
    oMeasurement.m_dNorth = dHgtDiff;
    oMeasurement.m_nDimension = 2;
    oMeasurement.m_dTime = ODM::DbStorageC::Now();
    oMeasurement.m_oApplication = oApplication;
    oMeasurement.m_anSensorValues[0] = 15;
    oMeasurement.m_anSensorValues[1] = 9;
    oMeasurement.m_anSensorValues[2] = 140;
    oMeasurement.m_anCoordDescription[0] = 3;
    oMeasurement.m_anCoordDescription[1] = 1;
    oMeasurement.m_anCoordDescription[2] = 2;
    return oMeasurement;
}
} // namespace

// The iterator is borrowed: its owner has to clear it with SetPointListIterator before deleting
// it.
SelectFixPointModelC::SelectFixPointModelC(ODM::DbDatabaseC* poDatabase, ABL::PointListIteratorC* poIterator)
    : m_poDb(poDatabase), m_poIterator(poIterator)
{
    if (poDatabase == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    m_poGeneratorPtId = std::make_unique<ABL::IdGeneratorC>(ABL::IdGeneratorC::KIND_ComputedPoint, this, poDatabase);
}

SelectFixPointModelC::~SelectFixPointModelC() = default;

ODM::DbDatabaseC* SelectFixPointModelC::GetDatabase() const
{
    if (m_poDb == nullptr)
    {
        UTL_ASSERT_TEXT("m_pDb");
    }
    return m_poDb;
}

ABL::IdGeneratorC* SelectFixPointModelC::GetIdGenerator() const
{
    return m_poGeneratorPtId.get();
}

void SelectFixPointModelC::SetTechPointRef(const ODM::DbGenericResultC& oTpRef)
{
    if (oTpRef.IsNull())
    {
        UTL_ASSERT_TEXT("!oTpRef.IsNull()");
    }
    m_oTpRef = oTpRef;
}

// The caller owns the iterator returned.
ABL::PointListIteratorC* SelectFixPointModelC::CreateFixPointIterator(const ODM::DbDatabaseC* poDatabase)
{
    ABL::PointFilterC oFilter;
    oFilter.SetClassMask(TAKEN_CLASS_MASK);
    oFilter.SetTechPointOption(1);
    oFilter.SetFilterOption(1);
    return new ABL::PointListIteratorC(poDatabase, oFilter, 0);
}

StringC SelectFixPointModelC::GetRailJobName()
{
    CV::ConfigI* poConfig = CV::ConfigContainerC::Instance()->GetActiveConfig();
    const CV::JobConfigI* poJobConfig = poConfig == nullptr ? nullptr : poConfig->GetJobConfig();
    return poJobConfig == nullptr ? StringC() : poJobConfig->GetJobInfo().GetName();
}

void SelectFixPointModelC::ResetForNewPoint()
{
    // Assigned directly, since SetTechPointRef asserts on a null reference.
    m_oTpRef = ODM::DbGenericResultC();
    m_dOffset = 0.0;
    m_dHgtDiff = 0.0;
    m_nRefRail = SelectFixPointAccessorC::RAIL_Default;
    SetPointId(StringC());
    m_poGeneratorPtId->UpdateId();
}

// Fix points share one application object, found by its type; the first fix point stored in a job
// creates it. Needs a database and a running transaction, both of which StoreNewPtToRailJob
// provides.
ODM::DbObjectC SelectFixPointModelC::FindOrCreateApplication()
{
    const std::vector<ODM::DbObjectC> vecFound = m_poDb->FindApplications(APPL_TYPE);
    if (!vecFound.empty())
    {
        return vecFound.front();
    }
    ODM::DbApplicationC oApplication(StringC(APPL_NAME), APPL_VERSION, APPL_TYPE);
    return m_poDb->CreateApplication(oApplication);
}

// The id decides between three cases: with no job point yet, one is made; with a job point that
// IsPointIdTaken lets pass, the technical point is added to that one; with a taken id, nothing is
// written here and the result is false.
bool SelectFixPointModelC::StoreUnder(const ODM::DbObjectC& oApplication)
{
    const StringC strId = GetPointId();
    ODM::DbObjectC oPoint = m_poDb->FindPoint(strId);
    if (oPoint.IsNull())
    {
        ODM::DbPointS oNew;
        oNew.m_strId = strId;
        oPoint = m_poDb->StorePoint(oNew);
    }
    else if (ABL::IsPointIdTaken(strId, TAKEN_CLASS_MASK, *m_poDb, true))
    {
        return false;
    }
    if (oApplication.IsNull())
    {
        UTL_ASSERT_TEXT("!oAppRef.IsNull()");
        return false;
    }
    const ODM::DbGenericResultC oTechPoint =
        m_poDb->CreateMeasurement(oPoint, FixPointPosition(m_dOffset, m_dHgtDiff, oApplication));
    ODM::DbGenericResultC oRecord = m_poDb->CreateRecord(ODM::DbObjectC(), SelectFixPointAccessorC::TABLE);
    // FindFixPointRecord searches by table, this result type and the technical point, so without
    // both settings the new record would not be found again.
    oRecord.SetResultType(RECORD_NAME);
    oRecord.SetMeasurementRef(oTechPoint);
    SelectFixPointAccessorC oAccessor(m_poDb);
    oAccessor.Attach(oRecord);
    oAccessor.SetRefRailFixPoint(m_nRefRail);
    SetTechPointRef(oTechPoint);
    return true;
}

bool SelectFixPointModelC::StoreNewPtToRailJob()
{
    if (m_poDb == nullptr)
    {
        return false;
    }
    // StoreUnder replaces the reference before the commit, so a commit that fails must put the old
    // one back.
    const ODM::DbGenericResultC oBefore = m_oTpRef;
    try
    {
        // The application object, the job point, the technical point and its record go
        // together or not at all.
        ABL::DbTransactionC oTransaction(1, 0);
        const ODM::DbObjectC oApplication = FindOrCreateApplication();
        if (!StoreUnder(oApplication))
        {
            oTransaction.Commit();
            return false;
        }
        oTransaction.Commit();
        return true;
    }
    catch (const ODM::DbErrorC& oError)
    {
        m_oTpRef = oBefore;
        ABL::ShowDbErrorMessage(oError);
        return false;
    }
}

// Gives the record whose technical point has the id of oTpRef and is not removed. oRecord is
// assigned on a match alone; a database error is reported here and looks to the caller like no
// match.
bool SelectFixPointModelC::FindFixPointRecord(const ODM::DbGenericResultC& oTpRef, ODM::DbGenericResultC& oRecord) const
{
    if (oTpRef.IsNull() || m_poDb == nullptr)
    {
        UTL_ASSERT_TEXT("!oTpRef.IsNull()");
        return false;
    }
    try
    {
        for (const ODM::DbGenericResultC& oFound :
             ODM::FindMeasurementResults(*m_poDb, SelectFixPointAccessorC::TABLE, RECORD_NAME, oTpRef, 0, RECORDS_SEARCHED))
        {
            const ODM::DbGenericResultC oTechPoint = oFound.GetMeasurementRef();
            ODM::DbMeasurementS oMeasurement;
            if (oTechPoint.IsNull() || IsRemoved(*m_poDb, oTechPoint, oMeasurement))
            {
                continue;
            }
            if (oTechPoint.GetId() == oTpRef.GetId())
            {
                oRecord = oFound;
                return true;
            }
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
    }
    return false;
}

bool SelectFixPointModelC::LoadFromPoint(const ODM::DbGenericResultC& oTpRef)
{
    if (oTpRef.IsNull() || m_poDb == nullptr)
    {
        return false;
    }
    try
    {
        ABL::DbTransactionC oTransaction(1, 0);
        ODM::DbMeasurementS oMeasurement;
        ODM::DbGenericResultC oRecord;
        // The measurement, the record and the job point are read before the first member is set,
        // so a fix point that lacks one of them leaves the model's values as they were.
        if (IsRemoved(*m_poDb, oTpRef, oMeasurement) || !FindFixPointRecord(oTpRef, oRecord))
        {
            return false;
        }
        ODM::DbPointS oPoint;
        if (!m_poDb->LoadPoint(oTpRef.GetOwner(), oPoint))
        {
            return false;
        }
        SelectFixPointAccessorC oAccessor(m_poDb);
        oAccessor.Attach(oRecord);
        m_nRefRail = oAccessor.GetRefRailFixPoint();
        SetTechPointRef(oTpRef);
        SetPointId(oPoint.m_strId);
        m_dOffset = oMeasurement.m_dEast;
        m_dHgtDiff = oMeasurement.m_dNorth;
        oTransaction.Commit();
        return true;
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, false);
        return false;
    }
}

// Writes the edited values back in one of three ways. With the id unchanged, the technical point
// and its record are updated in place. With an id that no job point has, the job point is renamed
// first and the same update follows. With the id of another job point, the fix point is stored
// there as a new one and the old technical point is marked removed.
bool SelectFixPointModelC::RefreshJbxFromModel(bool bPointIdChanged)
{
    if (m_oTpRef.IsNull() || m_poDb == nullptr)
    {
        return false;
    }
    // StoreNewPtToRailJob sets m_oTpRef to the new technical point, so the old one is kept here
    // for the removal mark and for the way back on an error.
    const ODM::DbGenericResultC oBefore = m_oTpRef;
    try
    {
        ABL::DbTransactionC oTransaction(1, 0);
        if (bPointIdChanged)
        {
            if (!m_poDb->FindPoint(GetPointId()).IsNull())
            {
                // The fix point moves to the point of that id: stored there first, the old
                // technical point marked removed only once the store went through.
                if (!StoreNewPtToRailJob())
                {
                    m_oTpRef = oBefore;
                    return false;
                }
                ODM::SetMeasurementFlag(*m_poDb, oBefore, FLAG_Removed, 0);
                oTransaction.Commit();
                return true;
            }
            const ODM::DbObjectC oOwner = m_oTpRef.GetOwner();
            ODM::DbPointS oPoint;
            if (!m_poDb->LoadPoint(oOwner, oPoint))
            {
                return false;
            }
            oPoint.m_strId = GetPointId();
            m_poDb->UpdatePoint(oOwner, oPoint);
        }
        // The order is that of FixPointPosition; the third coordinate stays undefined, as a fix
        // point has two values.
        ODM::UpdateMeasurementPosition(*m_poDb, m_oTpRef, m_dOffset, m_dHgtDiff, ODM::DB_UNDEFINED_DOUBLE);
        ODM::DbGenericResultC oRecord;
        if (FindFixPointRecord(m_oTpRef, oRecord))
        {
            SelectFixPointAccessorC oAccessor(m_poDb);
            oAccessor.Attach(oRecord);
            oAccessor.SetRefRailFixPoint(m_nRefRail);
        }
        oTransaction.Commit();
        return true;
    }
    catch (const ODM::DbErrorC& oError)
    {
        m_oTpRef = oBefore;
        ABL::ReportDbError(oError, false);
        return false;
    }
}
} // namespace CVL
