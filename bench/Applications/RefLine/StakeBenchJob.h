#pragma once
// A job with a line of 5000 straights and arcs winding on, or a 50 m straight, and the
// stake-out of 10012 of a sensor build on it, the point defined at the line's middle, 1.5 m
// right of it.
#include "../../Common/BenchJobC.h"
#include "REF_ConfigModel.h"
#include "REF_RefLineModel.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/JobHelperC.h"
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/Polyline2DC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/ClockC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFeatureC.h"
#include "ODM/DbTransactionC.h"
#include "STO_StakePageDialog.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <functional>

namespace RefLineBench
{
constexpr int ELEMENTS = 5000;

// ConfigT: the build's settings; StakeT its stake-out model, held as its survey model
// SurveyT; ControllerT its stake-out controller. fnPrepareJob runs on the job before the
// controller is made (a coordinate system, an instrument station).
template <typename ConfigT, typename StakeT, typename SurveyT, typename ControllerT>
class StakeBenchJobC
{
public:
    StakeBenchJobC(bool bLong, const std::function<void(ODM::DbDatabaseC&, double dDefined)>& fnPrepareJob)
        : m_oBench("refline-stake-bench", BenchJobC::F_Framework), m_oJob(m_oBench.OpenJob(L"Stake"))
    {
        GUI::ClockC::Instance().SetVirtual(true);
        for (const long lKind : {ABL::AppSystemInfoC::JM_DataJob, ABL::AppSystemInfoC::JM_MeasJob})
            m_oBench.SetAppJob(lKind, m_oJob);
        GMP::Polyline2DC oShape;
        double dLength = 50.0;
        if (bLong)
        {
            dLength = 0.0;
            for (int n = 0; n < ELEMENTS; n += 2)
            {
                oShape.AddSegment(GMP::LineC(GMP::Point3DC(dLength, 0.0), GMP::Point3DC(dLength + 10.0, 0.0)));
                GMP::CircularArcC oArc;
                oArc.Create(GMP::Point3DC(dLength + 10.0, 0.0), GMP::Point3DC(dLength + 20.0, 0.0), 5.0, n % 4 == 0);
                oShape.AddSegment(oArc);
                dLength += 10.0 + oArc.GetLength();
            }
        }
        else
        {
            oShape.AddSegment(GMP::LineC(GMP::Point3DC(0.0, 0.0), GMP::Point3DC(50.0, 0.0)));
        }
        ODM::DbFeatureC oFeature;
        oFeature.SetName(StringC(L"L1"));
        oFeature.SetType(4);
        oFeature.SetShape(oShape);
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin();
        const unsigned long ulLine = m_oJob.InsertFeature(oFeature).GetId();
        oTransaction.Commit();
        m_poConfig = new ConfigT();
        m_poModel = new REF::RefLineModelC(m_poConfig);
        m_poModel->AddRef();
        m_poModel->GetJobHelper()->Open(ABL::JobHelperC::JUT_DataJob);
        m_poStake = new StakeT(m_poModel);
        static_cast<SurveyT*>(m_poStake)->AddRef();
        m_poModel->DeclareMissingItems({REF_LINE_ITEM(MI_SEGMENT_START_DIST, VT_Real),
                                        REF_LINE_ITEM(MI_SEGMENT_LENGTH, VT_Real),
                                        REF_LINE_ITEM(MI_BASE_DIST_ALONG_LINE, VT_Real)});
        m_poModel->SetTask(REF::ConfigModelC::TSK_STAKE_TO_LINE);
        m_poModel->SetItemVal(REF::RefLineModelC::MI_LINE_INDEX, static_cast<long>(ulLine));
        m_poModel->SetItemVal(REF::RefLineModelC::MI_LINE_LENGTH, dLength);
        m_poModel->SetItemVal(REF::RefLineModelC::MI_NUMBER_OF_SEGMENTS, static_cast<long>(bLong ? ELEMENTS : 1));
        m_poModel->SetItemVal(REF::RefLineModelC::MI_LINE_START_CHAINAGE, 0.0);
        m_poModel->SetItemVal(REF::RefLineModelC::MI_DEFINED_OFFSET, 1.5);
        m_dDefined = 0.5 * dLength;
        m_poModel->SetDefinedDistance(m_dDefined, m_dDefined);
        fnPrepareJob(m_oJob, m_dDefined);
        m_poController = new ControllerT(m_poModel, m_poConfig, m_poStake);
        auto* poApplication = new GUI::ApplicationC();
        poApplication->AddController(8, m_poController, true);
        GUI::AppManagerC::Instance().StartApplication(poApplication, 10012);
    }
    ~StakeBenchJobC()
    {
        GUI::AppManagerC::Instance().DeleteApplications();
        static_cast<SurveyT*>(m_poStake)->Release();
        m_poModel->Release();
        GUI::ClockC::Instance().SetVirtual(false);
    }
    StakeBenchJobC(const StakeBenchJobC&) = delete;
    StakeBenchJobC& operator=(const StakeBenchJobC&) = delete;

    // The stake-out's refresh after a position (the bull's-eye, the map and the stake
    // page) timed over the benchmark's runs, each after fnPosition gave it a position the
    // shift beside the design point; the mean in µs. A position the stake-out did not
    // evaluate skips the benchmark with that error.
    double TimeRefreshes(benchmark::State& oState, const std::function<void(double dShift)>& fnPosition,
                         const char* pszNotEvaluated)
    {
        STO::StakePageDialogC* poPage = m_poController->GetStakePage();
        double dOursUs = 0.0;
        double dShift = 0.0;
        for (auto _ : oState)
        {
            dShift = std::fmod(dShift + 0.013, 0.5);
            fnPosition(dShift);
            const auto tStart = std::chrono::steady_clock::now();
            m_poController->UpdateBullsEye();
            m_poController->UpdateMap();
            if (poPage != nullptr)
                poPage->UpdateCtrls();
            dOursUs += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - tStart).count();
        }
        if (!m_poModel->GetItemValue(REF::RefLineModelC::MI_DELTA_OFFSET).m_bValid)
            oState.SkipWithError(pszNotEvaluated);
        return dOursUs / static_cast<double>(oState.iterations());
    }

    BenchJobC m_oBench;
    ODM::DbDatabaseC& m_oJob;
    ConfigT* m_poConfig = nullptr;
    REF::RefLineModelC* m_poModel = nullptr;
    StakeT* m_poStake = nullptr;
    ControllerT* m_poController = nullptr;
    double m_dDefined = 0.0;
};
} // namespace RefLineBench
