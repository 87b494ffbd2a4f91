#pragma once
#include "CV_RoadLoader.h"

namespace CVN
{
// The tunnel configuration's loader: every layer of a tunnel job is a tunnel layer, with
// its superelevation records and its rotate-profiles flag from the layer record.
class TunnelLoaderC : public CV::RoadLoaderC
{
public:
    TunnelLoaderC() = default;
    ~TunnelLoaderC() override = default;

    bool LoadLayer(GMP::RefCountPtrC<KRT::LayerC>& spLayer, ODM::DbDatabaseC* poDatabase, const std::string& strJobPath,
                   const ODM::DbGenericResultC* poLayerRecord, bool bFlag) override;
    GMP::RefCountPtrC<KRT::LayerC> CreateLayer() override;
};
} // namespace CVN
