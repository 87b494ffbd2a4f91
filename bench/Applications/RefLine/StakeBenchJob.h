#pragma once
// A job with a line of 5000 straights and arcs winding on, or a 50 m straight, and the
// stake-out of 10012 of a sensor build on it, the point defined at the line's middle, 1.5 m
// right of it.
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
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFeatureC.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbTransactionC.h"

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

namespace RefLineBench
{
constexpr unsigned long LOCAL = ABL::AppSystemInfoC::eLocalMemory;
constexpr int ELEMENTS = 5000;

// ConfigT: the build's settings; StakeT its stake-out model, held as its survey model
// SurveyT; ControllerT its stake-out controller. fnPrepareJob runs on the job before the
// controller is made (a coordinate system, an instrument station).
template <typename ConfigT, typename StakeT, typename SurveyT, typename ControllerT>
class StakeBenchJobC
{
public:
    StakeBenchJobC(bool bLong, const std::function<void(ODM::DbDatabaseC&, double dDefined)>& fnPrepareJob)
    {
        char szTemplate[] = "/tmp/refline-stake-bench-XXXXXX";
        m_strRoot = mkdtemp(szTemplate);
        ABL::AppSystemInfoC::Instance()->SetDataFolder(m_strRoot);
        ODM::DbStorageC::SetDataRoot(m_strRoot);
        GUI::ClockC::Instance().SetVirtual(true);
        m_oConnection.Open(LOCAL);
        m_oJob.Attach(&m_oConnection);
        m_oJob.OpenJob(StringC(L"Stake"), ODM::DbDatabaseC::OM_OpenOrCreate);
        for (const long lKind : {ABL::AppSystemInfoC::JM_DataJob, ABL::AppSystemInfoC::JM_MeasJob})
            ABL::AppSystemInfoC::Instance()->SetJob(lKind, &m_oJob, m_oJob.GetJobInfo(), LOCAL);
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
        for (const long lKind : {ABL::AppSystemInfoC::JM_DataJob, ABL::AppSystemInfoC::JM_MeasJob})
            ABL::AppSystemInfoC::Instance()->ClearJob(lKind);
        m_oJob.Close();
        m_oConnection.Close();
        GUI::ClockC::Instance().SetVirtual(false);
        std::filesystem::remove_all(m_strRoot);
    }
    StakeBenchJobC(const StakeBenchJobC&) = delete;
    StakeBenchJobC& operator=(const StakeBenchJobC&) = delete;

    std::string m_strRoot;
    ODM::DbConnectionC m_oConnection;
    ODM::DbDatabaseC m_oJob;
    ConfigT* m_poConfig = nullptr;
    REF::RefLineModelC* m_poModel = nullptr;
    StakeT* m_poStake = nullptr;
    ControllerT* m_poController = nullptr;
    double m_dDefined = 0.0;
};
} // namespace RefLineBench
