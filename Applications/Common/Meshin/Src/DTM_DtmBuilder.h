#pragma once
#include "Common/StringC.h"
#include "GMP/Point3DC.h"
#include "GMP/RefCountPtrC.h"
#include "GMP/TerrainModelC.h"

namespace ODM
{
class DbDatabaseC;
}

namespace DTM
{
// The terrain model of one DXF layer being filled, stored as a terrain-model feature of the
// DTM job under a name of its own when the layer changes and at the end of the file.
class DtmBuilderC
{
public:
    static constexpr size_t NAME_LENGTH = 16;

    DtmBuilderC() = default;
    DtmBuilderC(const DtmBuilderC&) = delete;
    DtmBuilderC& operator=(const DtmBuilderC&) = delete;

    void SetDatabase(ODM::DbDatabaseC* poDatabase);
    // The model of that layer current: a layer other than the last one stores the model so
    // far and starts a new one. True when a model is current.
    bool SetLayer(const StringC& strLayer);
    void AddTriangle(const GMP::Point3DC& oFirst, const GMP::Point3DC& oSecond, const GMP::Point3DC& oThird);
    // Stores the current model in its feature; false when there is none or it is empty. A
    // feature that went missing is a job-database error (ODM::DbErrorC).
    bool Save();
    // The feature of a new model, named after the layer, and the model.
    GMP::TerrainModelC* CreateModel(const StringC& strLayer);
    void Clear();

    const StringC& GetFeatureName() const { return m_strFeature; }
    // The name after a taken one: a try number on the shortened name, at most 16 characters.
    static StringC NextCandidate(const StringC& strTaken, int nTry);

private:
    bool FeatureExists(const StringC& strName) const;

    ODM::DbDatabaseC* m_poDatabase = nullptr;
    GMP::RefCountPtrC<GMP::TerrainModelC> m_poModel;
    StringC m_strFeature;
    StringC m_strLayer;
};
} // namespace DTM
