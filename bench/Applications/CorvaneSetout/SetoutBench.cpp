// One measured position through the whole path of the road application: the survey
// model's announcement, the road model's handler, the design computation and the
// method's own values (stake stringline, slope or manual slope), and the announcement of
// all items. Beside each figure the budget of one position update (250 ms).
#include "WindingStringline.h"
#include "CV_ConfigContainer.h"
#include "CV_Layer.h"
#include "CV_ModelManager.h"
#include "CV_ObjectWizardModel.h"
#include "CV_RoadStringline.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutMethodContainer.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "CV_TaskData.h"
#include "CV_TpsRoadModel.h"
#include "CV_ConfigI.h"
#include "KRT/DtmC.h"
#include "TBL/SurveyModelC.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <random>

namespace
{
constexpr double BUDGET_MS = 250.0;
using WindingRoad::ELEMENT_LENGTH;
using WindingRoad::START;
constexpr int ELEMENTS = 120;
constexpr std::uint32_t HINGE_LINE = 3;
constexpr std::uint32_t SECOND_LINE = 5;


// A line of the road at an offset, level along the line and rising 1 in 4 away from the
// centreline.
GMP::RefCountPtrC<CV::RoadStringlineC> MakeStringline(std::uint32_t ulId, double dOffset)
{
    return WindingRoad::MakeStringline(ulId, dOffset, 100.0 + 0.25 * std::abs(dOffset), ELEMENTS);
}

// The road of the benchmark: a layer of nLines lines 0.5 m apart about the centreline,
// positions from a total station. The task's lines: the line 0.5 m right of the
// centreline as the stringline and the hinge, the one 1 m right as the batter's second
// line.
class RoadRigC
{
public:
    static RoadRigC& Instance()
    {
        static RoadRigC s_oRig;
        return s_oRig;
    }

    void UseLayer(int nLines, bool bDtm)
    {
        CV::ObjectWizardModelC* poModel = CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel();
        poModel->GetData()->m_oLayerCollection.Clear();
        poModel->GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(Layer(nLines).Get()));
        poModel->GetData()->m_oDtmCollection.Clear();
        if (bDtm)
        {
            poModel->GetData()->m_oDtmCollection.AddItem(Dtm());
        }
        CV::SetoutModelC* poSetoutModel = CV::ConfigContainerC::Instance()->GetActiveSetoutModel();
        poSetoutModel->ResetData(0);
        poSetoutModel->SetUseDtm(bDtm);
        poSetoutModel->SetLong(CV::MVI_IdxManDtm, 0);
        // The manual slope: a cut of 1 in 2 running outward, the hinge on its line.
        if (CV::ConfigContainerC::Instance()->GetActiveSetoutMethodId() == 4)
        {
            poSetoutModel->SetLong(CV::MVI_DefSlpDir, 1);
            poSetoutModel->SetDouble(CV::MVI_DefRatSlpCut, std::atan(2.0));
            poSetoutModel->SetDouble(CV::MVI_DefRatSlpFil, std::atan(2.0));
        }
    }

    void Feed(const GMP::Point3DC& oPosition, bool bTracking)
    {
        TPI::MeasDataC oMeasurement;
        oMeasurement.m_nMode = bTracking ? TPI::MeasDataC::MODE_Tracking : TPI::MeasDataC::MODE_Single;
        oMeasurement.m_unFlags = TPI::MeasDataC::FLAG_Position | TPI::MeasDataC::FLAG_Distance;
        m_poSurveyModel->OnSensorRecord(oMeasurement, SensorData::PositionC(oPosition.GetX(), oPosition.GetY(), oPosition.GetZ(),
                                                                          3, SensorData::PositionC::CK_Grid));
    }

    // The active method: 1 stake stringline, 2 stake slope, 4 stake manual slope.
    void UseMethod(long lMethodId)
    {
        CV::SetoutMethodContainerC* poMethods =
            CV::ConfigContainerC::Instance()->GetActiveConfig()->GetSetoutMethodContainer();
        poMethods->SetActiveSetoutMethod(lMethodId);
        poMethods->GetActiveSetoutMethod()->Activate();
    }

    CV::RoadModelC& RoadModel() { return *m_poRoadModel; }
    const CV::RoadStringlineC& Centreline() const { return *m_spCentreline; }

private:
    RoadRigC()
    {
        CV::ConfigContainerC* poContainer = CV::ConfigContainerC::Instance();
        m_poRoadModel = new CV::TpsRoadModelC();
        CV::ModelManagerC::Instance()->AddModel(m_poRoadModel, CV::MODEL_Road);
        m_poSurveyModel = new TBL::SurveyModelC();
        m_poRoadModel->SetSurveyModel(m_poSurveyModel);
        m_poRoadModel->AttachPosition();
        CV::SetoutMethodContainerC* poMethods = poContainer->GetActiveConfig()->GetSetoutMethodContainer();
        poMethods->SetActiveSetoutMethod(1);
        poMethods->GetActiveSetoutMethod()->Activate();
        m_spCentreline = MakeStringline(1, 0.0);
        CV::TaskDataC& oTask = poContainer->GetActiveObjectWizardModel()->GetData()->m_oTaskData;
        oTask.m_aoLines[CV::ObjectWizardModelC::LINE_Mid] = CV::ElementIdentityC(HINGE_LINE, CV::ElementIdentityC::SD_RoadJob);
        oTask.m_aoLines[CV::ObjectWizardModelC::LINE_LftSlope] = CV::ElementIdentityC(HINGE_LINE, CV::ElementIdentityC::SD_RoadJob);
        oTask.m_aoLines[CV::ObjectWizardModelC::LINE_RgtSlope] = CV::ElementIdentityC(SECOND_LINE, CV::ElementIdentityC::SD_RoadJob);
    }


    GMP::RefCountPtrC<CV::RoadLayerC> Layer(int nLines)
    {
        GMP::RefCountPtrC<CV::RoadLayerC>& spLayer = m_mapLayers[nLines];
        if (!spLayer)
        {
            spLayer = new CV::RoadLayerC();
            spLayer->AddStringline(GMP::RefCountPtrC<KRT::StringlineC>(m_spCentreline.Get()));
            for (int i = 1; i < nLines; ++i)
            {
                const double dOffset = (i % 2 == 0 ? 1.0 : -1.0) * 0.5 * ((i + 1) / 2);
                spLayer->AddStringline(GMP::RefCountPtrC<KRT::StringlineC>(MakeStringline(static_cast<std::uint32_t>(i + 1), dOffset).Get()));
            }
            spLayer->SetCentrelineId(1);
            spLayer->SetCentreline(CV::ElementIdentityC(1, CV::ElementIdentityC::SD_RoadJob));
        }
        return spLayer;
    }

    // 10^6 triangles over the road's extent.
    GMP::RefCountPtrC<KRT::DtmC> Dtm()
    {
        if (!m_spDtm)
        {
            m_spDtm = new KRT::DtmC();
            constexpr int SIDE = 708;
            const double dExtent = ELEMENTS * ELEMENT_LENGTH * 1.1;
            const double dStep = dExtent / SIDE;
            const auto At = [&](int i, int j) {
                const double dX = START.GetX() - 0.05 * dExtent + i * dStep;
                const double dY = START.GetY() - 0.5 * dExtent + j * dStep;
                return GMP::Point3DC(dX, dY, 95.0 + 0.001 * i + 0.002 * j);
            };
            for (int i = 0; i < SIDE; ++i)
            {
                for (int j = 0; j < SIDE; ++j)
                {
                    m_spDtm->AddTriangle(At(i, j), At(i + 1, j), At(i + 1, j + 1));
                    m_spDtm->AddTriangle(At(i, j), At(i + 1, j + 1), At(i, j + 1));
                }
            }
        }
        return m_spDtm;
    }

    CV::TpsRoadModelC* m_poRoadModel = nullptr;
    TBL::SurveyModelC* m_poSurveyModel = nullptr;
    GMP::RefCountPtrC<CV::RoadStringlineC> m_spCentreline;
    std::map<int, GMP::RefCountPtrC<CV::RoadLayerC>> m_mapLayers;
    GMP::RefCountPtrC<KRT::DtmC> m_spDtm;
};

// A point 3 m right of the centreline at a distance.
GMP::Point3DC Beside(double dDistance)
{
    GMP::RefCountPtrC<KRT::Compute3DResultC> spResult;
    RoadRigC::Instance().Centreline().ComputeAtDistance(dDistance, 3.0, 0.5, spResult);
    return spResult->GetPoint();
}

// Arguments: lines of the layer, DTM (0/1), tracking walk (1) or random jumps (0),
// partial cross-section updates (1) or full (0), the method (1 stringline, 2 slope, 4
// manual slope, 6 layer). The counter "designed" is the share of positions that got a
// design height.
void BM_PositionUpdate(benchmark::State& oState)
{
    RoadRigC& oRig = RoadRigC::Instance();
    const bool bTracking = oState.range(2) != 0;
    const bool bPartial = oState.range(3) != 0;
    oRig.UseMethod(oState.range(4));
    oRig.UseLayer(static_cast<int>(oState.range(0)), oState.range(1) != 0);
    const double dLength = oRig.Centreline().GetLength();
    std::mt19937 oRandom(7);
    std::uniform_real_distribution<double> oAnywhere(10.0, dLength - 10.0);
    double dDistance = 20.0;
    oRig.Feed(Beside(dDistance), bTracking);
    size_t nUpdates = 0, nDesigned = 0;
    for (auto _ : oState)
    {
        dDistance = bTracking ? (dDistance + 0.4 > dLength - 10.0 ? 20.0 : dDistance + 0.4) : oAnywhere(oRandom);
        oState.PauseTiming();
        const GMP::Point3DC oPosition = Beside(dDistance);
        // The share of a partial update stays below the whole; a full update has all of it.
        oRig.RoadModel().UpdateLoadFactor(0, bPartial ? 100000 : 1);
        oState.ResumeTiming();
        oRig.Feed(oPosition, bTracking || bPartial);
        oState.PauseTiming();
        ++nUpdates;
        nDesigned += CV::ConfigContainerC::Instance()->GetActiveSetoutModel()->GetDouble(CV::MVI_DesHgt).IsValid() ? 1 : 0;
        oState.ResumeTiming();
    }
    oState.counters["budget_ms"] = BUDGET_MS;
    oState.counters["designed"] = nUpdates == 0 ? 0.0 : static_cast<double>(nDesigned) / static_cast<double>(nUpdates);
}
BENCHMARK(BM_PositionUpdate)
    ->ArgNames({"lines", "dtm", "tracking", "partial", "method"})
    ->Args({50, 0, 1, 0, 1})
    ->Args({50, 0, 0, 0, 1})
    ->Args({200, 0, 1, 0, 1})
    ->Args({200, 0, 0, 0, 1})
    ->Args({200, 0, 1, 1, 1})
    ->Args({50, 1, 1, 0, 1})
    ->Args({200, 1, 1, 0, 1})
    ->Args({200, 1, 0, 0, 1})
    ->Args({200, 0, 1, 0, 2})
    ->Args({200, 1, 0, 0, 2})
    ->Args({200, 0, 1, 0, 4})
    ->Args({200, 1, 0, 0, 4})
    ->Args({200, 0, 1, 0, 6})
    ->Args({200, 0, 0, 0, 6})
    ->Unit(benchmark::kMillisecond);
} // namespace
