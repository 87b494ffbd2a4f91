#pragma once
#include "CV_ElementIdentity.h"
#include "GMP/RefCountPtrC.h"
#include "KRT/JobLoaderC.h"

namespace CV
{
class RoadLayerC;
class RoadStringlineC;

// The road application's loader: the library's loading of road jobs with the road
// application's layers and stringlines, the choice of each layer's centreline, the
// extension flag of every stringline, and a layer built from a data-job line when the
// road job has no design. The add-ons derive their loaders from it; the order of its
// virtual operations is an interface between libraries.
class RoadLoaderC : public KRT::JobLoaderC
{
public:
    RoadLoaderC() = default;
    RoadLoaderC(const RoadLoaderC&) = default;
    RoadLoaderC& operator=(const RoadLoaderC&) = default;
    ~RoadLoaderC() override = default;

    bool LoadStringline(GMP::RefCountPtrC<KRT::StringlineC>& spStringline, ODM::DbDatabaseC* poDatabase,
                        const std::string& strJobPath, const ODM::DbFeatureC* poLineRecord, int nKind) override;
    bool LoadLayer(GMP::RefCountPtrC<KRT::LayerC>& spLayer, ODM::DbDatabaseC* poDatabase, const std::string& strJobPath,
                   const ODM::DbGenericResultC* poLayerRecord, bool bFlag) override;
    GMP::RefCountPtrC<KRT::LayerC> CreateLayer() override;
    GMP::RefCountPtrC<KRT::StringlineC> CreateStringline() override;

    // The layer "DataJobLayer" with the data job's line that the task names as its
    // centreline; null without a data job.
    virtual void CreateDataJobLayer(GMP::RefCountPtrC<KRT::LayerC>& spLayer);
    // The line that the road application takes as the layer's centreline.
    virtual ElementIdentityC GetCentrelineIdentity(const KRT::LayerC& oLayer);

    // A line of the data job as an additional stringline; null when it cannot be loaded.
    void LoadStringlineFromDataJob(GMP::RefCountPtrC<RoadStringlineC>& spStringline, ODM::DbDatabaseC* poDataJob,
                                   unsigned long ulDevice, const ODM::DbFeatureC* poLineRecord);
    void LoadStringlineFromDataJob(GMP::RefCountPtrC<RoadStringlineC>& spStringline, ODM::DbDatabaseC* poDataJob,
                                   unsigned long ulDevice, std::uint32_t ulUniqueId);

private:
    ElementIdentityC GetFirstDataJobLine(ODM::DbDatabaseC& oDataJob) const;
};
} // namespace CV
