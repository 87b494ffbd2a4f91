#pragma once
#include "CV_RoadLoader.h"

namespace CVL
{
// The loader of rail tasks: every layer it makes is a rail layer, classified once its
// stringlines are in, whose chainage centreline becomes the line the road application
// counts chainages on.
class RailLoaderC : public CV::RoadLoaderC
{
public:
    RailLoaderC() = default;
    ~RailLoaderC() override = default;

    GMP::RefCountPtrC<KRT::LayerC> CreateLayer() override;
    // An empty rail layer "RailLayer" marked as the data job's; nothing is loaded into it.
    void CreateDataJobLayer(GMP::RefCountPtrC<KRT::LayerC>& spLayer) override;
    // The chainage centreline of a classified rail layer; empty otherwise.
    CV::ElementIdentityC GetCentrelineIdentity(const KRT::LayerC& oLayer) override;
};
} // namespace CVL
