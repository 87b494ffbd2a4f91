#pragma once
#include "Common/StringC.h"
#include "ODM/DbGenericResultAccessorC.h"

namespace ODM
{
// The annotations of a job point: annotation 0 is the point's own annotation (the one the
// stake-out writes "staked" into), annotations 1 to 3 are kept in a record of the point,
// written when the first of them is set.
class DbTechnicalPointGenResultAccessorC : public DbGenericResultAccessorC
{
public:
    enum ResultE
    {
        RARC_OK = 0,
        // Unbound, or an annotation number the point has no slot for.
        RARC_InvalidArgument = 1
    };
    static constexpr short ANNOTATION_COUNT = 4;

    explicit DbTechnicalPointGenResultAccessorC(DbDatabaseC* poDatabase = nullptr);

    const char* GetTableName() const override;

    // Binds to the point whose annotations are read and written.
    void AttachPoint(const DbObjectC& oPoint);

    // Database errors come as DbErrorC.
    long SetPointAnnotation(short nAnnotation, const wchar_t* pszText);
    // An annotation never written reads empty.
    long GetPointAnnotation(short nAnnotation, StringC& strText) const;

private:
    DbObjectC m_oPoint;
};
} // namespace ODM
