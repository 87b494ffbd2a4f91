#pragma once
#include "Common/StringC.h"
#include "ODM/DbGenericResultAccessorC.h"

namespace ODM
{
// The annotations of a job point, the short texts that lists and other programs show
// beside its id: annotation 0 is the point's own annotation (the one a stake-out marks a
// staked point with), the further ones are fields of a record of the point. Bound to the
// point with AttachPoint; a read or write outside a transaction of the point's job is
// the job's own (DbErrorC as the job throws it).
class DbTechnicalPointGenResultAccessorC : public DbGenericResultAccessorC
{
public:
    enum ResultE
    {
        RARC_OK = 0,
        // Not bound to a point, or the point is no longer in the job.
        RARC_NoPoint = 1,
        RARC_BadAnnotation = 2
    };
    // Annotation 4 is the point information that exports write.
    static constexpr short ANNOTATION_COUNT = 5;

    explicit DbTechnicalPointGenResultAccessorC(DbDatabaseC* poDatabase = nullptr);

    const char* GetTableName() const override;

    void AttachPoint(const DbObjectC& oPoint);
    // An annotation never written reads empty.
    ResultE GetPointAnnotation(short nAnnotation, StringC& strText) const;
    ResultE SetPointAnnotation(short nAnnotation, const wchar_t* pszText);
    // Annotation 1 to 4 from a point's record of this table read already (e.g. by
    // DbDatabaseC::ReadRecordsByOwner); empty when the record lacks it.
    static StringC ReadAnnotation(const DbGenericResultC& oRecord, short nAnnotation);

private:
    DbObjectC m_oPoint;
};
} // namespace ODM
