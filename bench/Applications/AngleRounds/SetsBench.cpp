// The sets model at its limits: 200 targets in 200 sets. The result view recomputes after
// every switch, and the remeasure walk crosses every set to find what is missing.
#include "SOA_ConfigModel.h"
#include "SOA_Defs.h"
#include "SOA_SetsModel.h"
#include "TPI/MeasDataC.h"
#include "TPI/SimulatedInstrumentC.h"
#include "UTL/Report.h"

#include <benchmark/benchmark.h>

#include <random>

namespace
{
constexpr unsigned short TARGETS = SOA::unMAX_TARGETS;
constexpr unsigned short SETS = SOA::unMAX_SETS;

// Every step of the measuring order is logged; the benchmark prints only its times.
const bool s_bQuiet = (UTL::SetReportSink([](const std::string&) {}), true);

// A model with every target measured in every set, with distances to every other target.
class FullModelC
{
public:
    explicit FullModelC(int eMethod) : m_poConfig(new SOA::ConfigModelC()), m_poModel(new SOA::SetsModelC(m_poConfig))
    {
        m_poModel->AddRef();
        m_poConfig->m_eMeasMethod = eMethod;
        for (unsigned short t = 1; t <= TARGETS; ++t)
        {
            m_poModel->GetLearningTarget().m_strPointId = StringC::Format(L"T%u", t);
            m_poModel->AddTarget();
            Feed();
        }
        m_poModel->SetLearning(false);
        Feed();
        m_poModel->SetSetsToMeasure(SETS);
        while (m_poModel->AddSet())
        {
            Feed();
        }
    }
    ~FullModelC() { m_poModel->Release(); }
    FullModelC(const FullModelC&) = delete;
    FullModelC& operator=(const FullModelC&) = delete;

    SOA::SetsModelC& Model() { return *m_poModel; }
    // Measures what the order asks for; each observation lacking from the set gaps skipped.
    void Feed(const std::vector<bool>* pvGaps = nullptr)
    {
        const SOA::NextTargetS& oNext = m_poModel->GetNextTarget();
        while (oNext.m_bValid)
        {
            const size_t nIndex = static_cast<size_t>(oNext.m_unSetNumber - 1) * TARGETS + oNext.m_unTargetNumber - 1;
            if (pvGaps != nullptr && (*pvGaps)[nIndex])
            {
                m_poModel->SkipTarget();
                continue;
            }
            double dHz = 0.01 * oNext.m_unTargetNumber + 0.001 * oNext.m_unSetNumber + 1e-6 * m_oNoise(m_oRandom);
            double dV = 1.5 + 1e-6 * m_oNoise(m_oRandom);
            TPI::MeasDataC::ConvertToFace(dHz, dV, oNext.m_eFace);
            TPI::MeasDataC oRecord;
            oRecord.m_nMode = TPI::MeasDataC::MODE_Single;
            oRecord.m_dHz = dHz;
            oRecord.m_dV = dV;
            if (oNext.m_unTargetNumber % 2 == 1)
            {
                oRecord.m_unFlags = TPI::MeasDataC::FLAG_Distance;
                oRecord.m_dSlopeDistance = 10.0 * oNext.m_unTargetNumber + 0.001 * m_oNoise(m_oRandom);
            }
            m_poModel->AddMeasurement(oRecord, true);
        }
    }

private:
    SOA::ConfigModelC* m_poConfig;
    SOA::SetsModelC* m_poModel;
    std::mt19937 m_oRandom{7};
    std::normal_distribution<double> m_oNoise{0.0, 1.0};
};

void BM_CalculateAnglesThenDistances(benchmark::State& oState)
{
    TPI::SimulatedInstrumentC::Instance().Reset();
    FullModelC oFull(static_cast<int>(oState.range(0)));
    SOA::SetsModelC& oModel = oFull.Model();
    for (unsigned short n = 7; n <= SETS; n += 23)
    {
        oModel.SetRemoved(true, SOA::LIST_Set, n);
    }
    for (unsigned short n = 5; n <= TARGETS; n += 31)
    {
        oModel.SetRemoved(true, SOA::LIST_Target, n);
    }
    for (auto _ : oState)
    {
        benchmark::DoNotOptimize(oModel.Calculate(SOA::CALC_Angle));
        benchmark::DoNotOptimize(oModel.Calculate(SOA::CALC_Distance));
    }
}
BENCHMARK(BM_CalculateAnglesThenDistances)->Arg(SOA::MM_A1A2B2B1)->Arg(SOA::MM_A1B1C1D1)->Unit(benchmark::kMillisecond);

void BM_RemeasureWalkOverScatteredGaps(benchmark::State& oState)
{
    TPI::SimulatedInstrumentC::Instance().Reset();
    std::mt19937 oRandom(11);
    std::bernoulli_distribution oGap(0.02);
    std::vector<bool> vGaps(static_cast<size_t>(TARGETS) * SETS);
    for (size_t n = TARGETS; n < vGaps.size(); ++n)
    {
        vGaps[n] = oGap(oRandom);
    }
    for (auto _ : oState)
    {
        oState.PauseTiming();
        FullModelC oFull(SOA::MM_A1A2B1B2);
        SOA::SetsModelC& oModel = oFull.Model();
        // The gaps made afresh: the sets measured again with their observations skipped.
        while (oModel.GetSetCount() > 1)
        {
            oModel.Delete(SOA::LIST_Set, oModel.GetSetCount());
        }
        while (oModel.AddSet())
        {
            oFull.Feed(&vGaps);
        }
        oState.ResumeTiming();
        oModel.RemeasureAllSets(true);
        oFull.Feed();
        benchmark::DoNotOptimize(oModel.AreAllSetCompleted());
    }
}
BENCHMARK(BM_RemeasureWalkOverScatteredGaps)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace
