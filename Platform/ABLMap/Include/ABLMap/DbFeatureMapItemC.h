#pragma once
#include "Common/StringC.h"
#include "GUI/MapItemC.h"
#include "ODM/DbFeatureRefC.h"

namespace ABL
{
// A feature of a job as a selectable item of a map layer.
class DbFeatureMapItemC : public GUI::MapItemC
{
public:
    explicit DbFeatureMapItemC(const ODM::DbFeatureRefC& oFeature) : m_oFeature(oFeature) {}
    const ODM::DbFeatureRefC& GetFeature() const { return m_oFeature; }
    unsigned long GetObjectId() const override { return m_oFeature.GetObject().GetId(); }
    // The feature's name as its job holds it now; empty for a null reference or a feature
    // no longer in the job. Throws ODM::DbErrorC when the job cannot be read.
    StringC GetName() const;

private:
    ODM::DbFeatureRefC m_oFeature;
};
} // namespace ABL
