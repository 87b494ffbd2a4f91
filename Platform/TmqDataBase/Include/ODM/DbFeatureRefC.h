#pragma once
#include "ODM/DbObjectC.h"

namespace ODM
{
// A reference to a feature stored in a job.
class DbFeatureRefC
{
public:
    DbFeatureRefC() = default;
    explicit DbFeatureRefC(const DbObjectC& oFeature) : m_oFeature(oFeature) {}
    bool IsNull() const { return m_oFeature.IsNull(); }
    // The feature is still in its job.
    bool IsInDB() const;
    const DbObjectC& GetObject() const { return m_oFeature; }
    // Deletes the feature with its records; the reference is null afterwards.
    void DeleteFeature();

private:
    DbObjectC m_oFeature;
};
} // namespace ODM
