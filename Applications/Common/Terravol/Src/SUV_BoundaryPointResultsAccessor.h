#pragma once
#include "Common/StringC.h"
#include "ODM/DbGenericResultAccessorC.h"
#include "ODM/DbObjectC.h"

namespace SUV::ACS
{
// Links of one boundary point in the surface's boundary chain, in the point's
// own record.
class BoundaryPointResultsAccessorC : public ODM::DbGenericResultAccessorC
{
public:
    explicit BoundaryPointResultsAccessorC(ODM::DbDatabaseC* poDatabase = nullptr);

    const char* GetTableName() const override;
    void InitDefaults() override;
    void SetNextPoint(const ODM::DbObjectC& value);       // "_S_V_NextPt"
    void SetPreviousPoint(const ODM::DbObjectC& value);   // "_S_V_PrevPt"
    void SetNextPointResultUniqueId(unsigned long value); // "_S_V_NextPtRes"
    unsigned long GetNextPointResultUniqueId() const;
    void SetPreviousPointResultUniqueId(unsigned long value); // "_S_V_PrevPtRes"
    unsigned long GetPreviousPointResultUniqueId() const;
};
} // namespace SUV::ACS
