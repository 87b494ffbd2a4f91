// What a child record of an application record carries beyond its fields: a
// type name that can change and the job point it stands for.
#include "DbOperationC.h"
#include "DbStatementC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"

namespace ODM
{
// With a database behind the record, the name goes to the stored row through WriteRecordTable;
// otherwise just the member changes. A null name counts as empty.
void DbGenericResultC::SetTableName(const char* pszTable)
{
    RequireRecord();
    if (m_poDatabase)
    {
        m_poDatabase->WriteRecordTable(m_ulId, pszTable ? pszTable : "");
        return;
    }
    m_strTable = pszTable ? pszTable : "";
}

void DbGenericResultC::SetPointRef(const DbObjectC& oPoint)
{
    // A null reference passes this check and is stored below as id 0, which GetPointRef reads back
    // as no point.
    if (!oPoint.IsNull() && oPoint.GetKind() != OK_Point)
    {
        throw DbErrorC(DBE_InvalidArgument, "a child record can only stand for a job point");
    }
    SetField(POINT_REF_KEY, DbVariantC(VT_PointRef, oPoint.IsNull() ? 0UL : oPoint.GetId(), 0));
}

DbObjectC DbGenericResultC::GetPointRef() const
{
    DbVariantC oValue;
    // A record without a database yields a null reference even when it holds an id, since the
    // lookup needs the job.
    if (!GetField(POINT_REF_KEY, oValue) || oValue.GetULong() == 0 || !m_poDatabase)
    {
        return DbObjectC();
    }
    return m_poDatabase->FindPointByUniqueId(oValue.GetULong());
}

void DbGenericResultC::SetRecordFlag(unsigned short unFlags, short nMode)
{
    const unsigned short unState = GetRecordState();
    // Mode 0 sets the given bits, every other mode clears them: state 5 with flags 4 and mode 1
    // becomes 1.
    const unsigned short unNew =
        nMode == 0 ? static_cast<unsigned short>(unState | unFlags) : static_cast<unsigned short>(unState & ~unFlags);
    SetField(STATE_KEY, DbVariantC(VT_UShort, unNew, 0));
}

unsigned short DbGenericResultC::GetRecordState() const
{
    DbVariantC oValue;
    // A record whose state was never written reads 0, so the first SetRecordFlag starts from no
    // bits.
    return GetField(STATE_KEY, oValue) ? oValue.GetUShort() : 0;
}

void DbDatabaseC::WriteRecordTable(unsigned long ulRecord, const char* pszTable)
{
    DbOperationC oOperation(*this, "SetTableName");
    // Checked first because an SQL UPDATE that matches no row is not an error by itself.
    RequireObject(DbObjectC(this, OK_Record, ulRecord), OK_Record);
    DbStatementC oUpdate(*this, "UPDATE records SET table_name = ?1 WHERE id = ?2");
    oUpdate.BindText(1, pszTable).BindInt(2, static_cast<long long>(ulRecord)).Run();
    oOperation.Done();
}
} // namespace ODM
