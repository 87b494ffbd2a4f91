#pragma once
#include "CV_SetoutModel.h"

namespace CV
{
// The centreline values of a point outside the set-out methods: a small set-out model
// with the centreline, coordinate, stringline and bull's-eye data and one data object of
// its creator's.
class PointInfoC : public SetoutModelC
{
public:
    // The model owns the extra data object; none when null.
    explicit PointInfoC(SetoutDataI* poExtraData = nullptr);

    // A point information stores nothing.
    bool StorePointResults(const ODM::DbObjectC& oPoint) override;
    bool StoreApplSettings() override;
    void SetMethodName(DbHeaderAccessorC& oAccessor) override;

    // The id of the job point the values belong to.
    const StringC& GetPointId() const { return m_strPointId; }
    void SetPointId(const StringC& strPointId) { m_strPointId = strPointId; }

private:
    StringC m_strPointId;
};
} // namespace CV
