// The measurement objects of job points, kept as records that their point owns, and the
// point lookup within point classes.
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbMeasurementRecords.h"

#include "DbOperationC.h"
#include "DbStatementC.h"

#include <string>

namespace ODM
{
namespace
{
// The field names under which a measurement is stored. CreateMeasurement and LoadMeasurement share
// them, and a changed one would make the values of existing records read as missing.
constexpr const char* KEY_EAST = "East";
constexpr const char* KEY_NORTH = "North";
constexpr const char* KEY_HEIGHT = "Height";
constexpr const char* KEY_DIMENSION = "Dimension";
constexpr const char* KEY_COORD_SYSTEM = "CoordSystem";
constexpr const char* KEY_DATUM = "Datum";
constexpr const char* KEY_HEIGHT_KIND = "HeightKind";
constexpr const char* KEY_FLAGS = "Flags";
constexpr const char* KEY_SENSOR = "Sensor";
constexpr const char* KEY_COORD_DESC = "CoordDesc";

// Gives each element of an array its own field: "Sensor" and 2 make "Sensor2".
std::string IndexedKey(const char* pszKey, int nIndex) { return pszKey + std::to_string(nIndex); }

// A missing coordinate reads as undefined and not as 0, which is a valid coordinate.
double ReadDouble(const DbGenericResultC& oRecord, const char* pszKey)
{
    DbVariantC oValue;
    return oRecord.GetField(pszKey, oValue) ? oValue.GetDouble() : DB_UNDEFINED_DOUBLE;
}

// Here a missing field reads as 0 and cannot be told from a stored 0.
short ReadShort(const DbGenericResultC& oRecord, const char* pszKey)
{
    DbVariantC oValue;
    return oRecord.GetField(pszKey, oValue) ? oValue.GetShort() : 0;
}
} // namespace

// Finds the newest point of that id whose class is in the mask, where bit n stands for class n:
// mask 10 (2 + 8) admits classes 1 and 3. The null object is returned when none fits.
DbObjectC DbDatabaseC::FindPoint(const StringC& strId, unsigned long ulClassMask) const
{
    DbPointFilterS oFilter;
    oFilter.m_strId = strId;
    oFilter.m_eSort = DbPointFilterS::SORT_NewestFirst;
    // Newest first, so the first point that passes the class test is the one wanted; the loop has
    // to keep this order.
    for (const DbPointS& oPoint : LoadPoints(oFilter))
    {
        const short nClass = oPoint.m_nPointClass;
        // The range is tested before the shift, since shifting by a negative count or by the
        // type's full width is undefined. A class outside 0 to 31 matches no mask.
        if (nClass >= 0 && nClass < 32 && (ulClassMask >> nClass & 1UL) != 0)
        {
            return DbObjectC(const_cast<DbDatabaseC*>(this), OK_Point, oPoint.m_ulUniqueId);
        }
    }
    return DbObjectC();
}

DbGenericResultC DbDatabaseC::CreateMeasurement(const DbObjectC& oPoint, const DbMeasurementS& oMeasurement)
{
    // A null object is refused before its kind is asked for.
    if (oPoint.IsNull() || oPoint.GetKind() != OK_Point)
    {
        throw DbErrorC(DBE_InvalidArgument, "a measurement object belongs to a job point");
    }
    // The time goes in as the record's time stamp and not as a field; LoadMeasurement takes it
    // from there.
    DbGenericResultC oRecord = CreateRecord(oPoint, MEASUREMENT_TABLE, "", oMeasurement.m_dTime);
    oRecord.SetField(KEY_EAST, DbVariantC(VT_Double, oMeasurement.m_dEast, UK_Length));
    oRecord.SetField(KEY_NORTH, DbVariantC(VT_Double, oMeasurement.m_dNorth, UK_Length));
    oRecord.SetField(KEY_HEIGHT, DbVariantC(VT_Double, oMeasurement.m_dHeight, UK_Length));
    oRecord.SetField(KEY_DIMENSION, DbVariantC(VT_Short, oMeasurement.m_nDimension, 0));
    oRecord.SetField(KEY_COORD_SYSTEM, DbVariantC(VT_Short, oMeasurement.m_nCoordSystemKind, 0));
    oRecord.SetField(KEY_DATUM, DbVariantC(VT_Short, oMeasurement.m_nDatumKind, 0));
    oRecord.SetField(KEY_HEIGHT_KIND, DbVariantC(VT_Short, oMeasurement.m_nHeightKind, 0));
    // The flags are an unsigned long and are stored as such a kind; LoadMeasurement reads them
    // back with GetULong.
    oRecord.SetField(KEY_FLAGS, DbVariantC(VT_UniqueId, oMeasurement.m_ulFlags, 0));
    // Writes Sensor0 to Sensor2 and CoordDesc0 to CoordDesc2. The loop in LoadMeasurement must run
    // over the same indexes.
    for (int i = 0; i < 3; ++i)
    {
        oRecord.SetField(IndexedKey(KEY_SENSOR, i).c_str(), DbVariantC(VT_Short, oMeasurement.m_anSensorValues[i], 0));
        oRecord.SetField(IndexedKey(KEY_COORD_DESC, i).c_str(),
                         DbVariantC(VT_Short, oMeasurement.m_anCoordDescription[i], 0));
    }
    oRecord.SetApplicationRef(oMeasurement.m_oApplication);
    return oRecord;
}

bool DbDatabaseC::LoadMeasurement(const DbGenericResultC& oRecord, DbMeasurementS& oMeasurement) const
{
    // UpdateMeasurementPosition and SetMeasurementFlag rely on this test to refuse a foreign
    // record. On false oMeasurement is left untouched.
    if (!oRecord.IsStored() || oRecord.GetTableName() != MEASUREMENT_TABLE)
    {
        return false;
    }
    oMeasurement.m_dEast = ReadDouble(oRecord, KEY_EAST);
    oMeasurement.m_dNorth = ReadDouble(oRecord, KEY_NORTH);
    oMeasurement.m_dHeight = ReadDouble(oRecord, KEY_HEIGHT);
    oMeasurement.m_nDimension = ReadShort(oRecord, KEY_DIMENSION);
    oMeasurement.m_nCoordSystemKind = ReadShort(oRecord, KEY_COORD_SYSTEM);
    oMeasurement.m_nDatumKind = ReadShort(oRecord, KEY_DATUM);
    oMeasurement.m_nHeightKind = ReadShort(oRecord, KEY_HEIGHT_KIND);
    DbVariantC oFlags;
    oMeasurement.m_ulFlags = oRecord.GetField(KEY_FLAGS, oFlags) ? oFlags.GetULong() : 0;
    oMeasurement.m_dTime = oRecord.GetTimeStamp();
    oMeasurement.m_oApplication = oRecord.GetApplicationRef();
    for (int i = 0; i < 3; ++i)
    {
        oMeasurement.m_anSensorValues[i] = ReadShort(oRecord, IndexedKey(KEY_SENSOR, i).c_str());
        oMeasurement.m_anCoordDescription[i] = ReadShort(oRecord, IndexedKey(KEY_COORD_DESC, i).c_str());
    }
    return true;
}

std::vector<DbGenericResultC> DbDatabaseC::ListMeasurements(const DbObjectC& oPoint) const
{
    return ListRecords(oPoint, MEASUREMENT_TABLE, nullptr);
}

void UpdateMeasurementPosition(DbDatabaseC& oJob, const DbGenericResultC& oRecord, double dEast, double dNorth,
                               double dHeight)
{
    DbMeasurementS oMeasurement;
    // Loaded only to check that the record is a stored measurement; the values read are not used.
    if (!oJob.LoadMeasurement(oRecord, oMeasurement))
    {
        throw DbErrorC(DBE_InvalidArgument, "no measurement object");
    }
    // Spans the three writes as one operation. Done comes last, so an exception from a SetField
    // leaves without reaching it.
    DbOperationC oOperation(oJob, "UpdateMeasurementPosition");
    DbGenericResultC oWritten = oRecord;
    oWritten.SetField(KEY_EAST, DbVariantC(VT_Double, dEast, UK_Length));
    oWritten.SetField(KEY_NORTH, DbVariantC(VT_Double, dNorth, UK_Length));
    oWritten.SetField(KEY_HEIGHT, DbVariantC(VT_Double, dHeight, UK_Length));
    oOperation.Done();
}

// Mode 0 sets the given bits and any other mode clears them; the rest stay. With stored flags 5
// and ulFlags 6, mode 0 gives 7 and mode 1 gives 1.
void SetMeasurementFlag(DbDatabaseC& oJob, const DbGenericResultC& oRecord, unsigned long ulFlags, short nMode)
{
    DbMeasurementS oMeasurement;
    if (!oJob.LoadMeasurement(oRecord, oMeasurement))
    {
        throw DbErrorC(DBE_InvalidArgument, "no measurement object");
    }
    const unsigned long ulNew = nMode == 0 ? oMeasurement.m_ulFlags | ulFlags : oMeasurement.m_ulFlags & ~ulFlags;
    DbGenericResultC oWritten = oRecord;
    oWritten.SetField(KEY_FLAGS, DbVariantC(VT_UniqueId, ulNew, 0));
}

std::vector<DbGenericResultC> FindMeasurementResults(const DbDatabaseC& oJob, const char* pszTable,
                                                     const char* pszResultType, const DbGenericResultC& oMeasurement,
                                                     size_t nFirst, size_t nCount)
{
    DbOperationC::BeginRead(oJob, "FindMeasurementResults");
    std::vector<DbGenericResultC> vecFound;
    // A measurement that is not stored has no results that could refer to it, so the list is
    // empty.
    if (!oMeasurement.IsStored())
    {
        return vecFound;
    }
    // A result is found by its reference field, whose value is the measurement's record id as
    // SetMeasurementRef writes it. The order by id keeps the rows in place from one page of
    // results to the next.
    DbStatementC oQuery(oJob, "SELECT r.id FROM records r JOIN fields f ON f.record_id = r.id AND f.key = ?1 "
                              "WHERE r.table_name = ?2 AND r.result_type = ?3 AND f.value = ?4 ORDER BY r.id "
                              "LIMIT ?5 OFFSET ?6");
    // A null table or result type is bound as an empty text and so matches only records where that
    // column is empty; it does not stand for all.
    oQuery.BindText(1, DbGenericResultC::MEASUREMENT_REF_KEY).BindText(2, pszTable ? pszTable : "");
    oQuery.BindText(3, pszResultType ? pszResultType : "").BindInt(4, static_cast<long long>(oMeasurement.GetId()));
    // A count of 0 means no limit, which SQLite takes as -1. With nFirst 20 and nCount 10 the 21st
    // to the 30th result come back.
    oQuery.BindInt(5, nCount == 0 ? -1 : static_cast<long long>(nCount)).BindInt(6, static_cast<long long>(nFirst));
    while (oQuery.Step())
    {
        vecFound.push_back(oJob.GetRecord(static_cast<unsigned long>(oQuery.Int(0))));
    }
    return vecFound;
}

// Passing a measurement that is not stored clears the reference: 0 is written, which
// GetMeasurementRef takes as none.
void DbGenericResultC::SetMeasurementRef(const DbGenericResultC& oMeasurement)
{
    SetField(MEASUREMENT_REF_KEY, DbVariantC(VT_UniqueId, oMeasurement.IsStored() ? oMeasurement.GetId() : 0UL, 0));
}

DbGenericResultC DbGenericResultC::GetMeasurementRef() const
{
    DbVariantC oValue;
    // Null for a record without a database, without the field or with the reference 0. The
    // database is tested first, as it is needed to fetch the record below.
    if (!m_poDatabase || !GetField(MEASUREMENT_REF_KEY, oValue) || oValue.GetULong() == 0)
    {
        return DbGenericResultC();
    }
    return m_poDatabase->GetRecord(oValue.GetULong());
}
} // namespace ODM
