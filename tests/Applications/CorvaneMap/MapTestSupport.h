#pragma once
// A road map page of the tests' own on a hand-made road layer: a job with straight lines
// along the easting axis, the road layer of them and a controller that answers its
// layer, chainage and centreline from what the test set.
#include "JobFixture.h"

#include "ABLMap/GraphicsLayerC.h"
#include "ABLMap/MapDialogC.h"
#include "ABLMap/TrackLayerC.h"
#include "CV_DbLineLayer.h"
#include "CV_RoadBaseMapController.h"

#include <vector>

namespace MapTest
{
constexpr long MAP_DLG = 23;

class TestMapControllerC : public CV::RoadBaseMapControllerC
{
public:
    explicit TestMapControllerC(ODM::DbDatabaseC* poRoadJob) : CV::RoadBaseMapControllerC(MAP_DLG, poRoadJob, 1) {}

    void AddMapCtrls() override { ++m_nAddMapCtrls; }
    void GetCentrelineIdentity(CV::ElementIdentityC& oIdentity) override { oIdentity = m_oCentreline; }
    void GetChainage(KRT::ChainageC& oChainage) override { oChainage = m_oChainage; }
    void GetSelectedLayer(GMP::RefCountPtrC<KRT::LayerC>& spLayer) override { spLayer = m_spLayer; }
    int GetSelectedLayerIndex() override { return m_nLayerIndex; }
    size_t GetLayerCount() override { return m_spLayer.IsNull() ? 0 : 1; }
    void OnScopeSelected(const KRT::ChainageC& oChainage) override { m_vecScopesSelected.push_back(oChainage); }

    ABL::MapDialogC* Map() const { return GetMapDialog(); }

    GMP::RefCountPtrC<KRT::LayerC> m_spLayer;
    CV::ElementIdentityC m_oCentreline;
    KRT::ChainageC m_oChainage;
    int m_nLayerIndex = 0;
    int m_nAddMapCtrls = 0;
    std::vector<KRT::ChainageC> m_vecScopesSelected;
};

class MapFixture : public RoadTest::JobFixture
{
protected:
    void SetUp() override
    {
        RoadTest::JobFixture::SetUp();
        ODM::DbDatabaseC& oMeas = CreateJob(L"Meas");
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, &oMeas, oMeas.GetJobInfo(),
                                                ODM::DEV_LocalMemory);
        m_poRoadJob = &CreateJob(L"Road");
        std::vector<GMP::RefCountPtrC<CV::RoadStringlineC>> vecLines;
        for (const double dOffset : {0.0, -3.5, 3.5, 7.0})
        {
            m_vecIds.push_back(AddLine(*m_poRoadJob, L"L", dOffset, 100.0));
            vecLines.push_back(RoadTest::MakeLine(m_vecIds.back(), dOffset, 100.0, 100.0));
        }
        m_spLayer = RoadTest::MakeLayer(vecLines, m_vecIds[0]);
    }

    // The page set up on the layer, its centreline the task's.
    std::unique_ptr<TestMapControllerC> MakePage()
    {
        auto poPage = std::make_unique<TestMapControllerC>(m_poRoadJob);
        poPage->m_spLayer = GMP::RefCountPtrC<KRT::LayerC>(m_spLayer.Get());
        poPage->m_oCentreline = CV::ElementIdentityC(m_vecIds[0], CV::ElementIdentityC::SD_RoadJob);
        poPage->Setup();
        return poPage;
    }

    ODM::DbDatabaseC* m_poRoadJob = nullptr;
    std::vector<std::uint32_t> m_vecIds;
    GMP::RefCountPtrC<CV::RoadLayerC> m_spLayer;
};
} // namespace MapTest
