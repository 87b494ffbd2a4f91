// The stake-out framework in the host, with the test sensor: the design points of the job
// DemoPoints of local memory (the terrain of DemoDTM, when there is one) staked with the
// host's total station into the measurement job given to the host. F1 measures as the
// EDM is set, F2 stops; the test sensor stores with F3. The settings take the nearest unstaked point
// next and check the position against 0.05 m.
#include "ABL/AppSystemInfoC.h"
#include "ABL/CurrentDtm.h"
#include "ABL/DefaultExecuteTesterC.h"
#include "ABL/RunApplication.h"
#include "GUI/ApplicationC.h"
#include "KRT/RoadJobLayout.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbStorageC.h"
#include "TBL/MeasurementC.h"
#include "TestSensor.h"

namespace
{
class ProbeStakeoutControllerC : public StakeoutTest::TestSensorControllerC, public TBL::MeasurementC
{
public:
    explicit ProbeStakeoutControllerC(StakeoutTest::TestStakeoutModelC* poModel) : TestSensorControllerC(poModel)
    {
        TBL::MeasurementC::SetSurveyModel(poModel);
        for (const auto& [unIndex, pszCaption] : {std::pair{0u, L"MEAS"}, std::pair{1u, L"STOP"}, std::pair{2u, L"STORE"}})
        {
            GUI::FKeyDef oKey;
            oKey.strLable = pszCaption;
            SetFunctionKey(static_cast<unsigned short>(unIndex), oKey);
        }
    }
    ~ProbeStakeoutControllerC() override { StopMeasurement(); }
    void OnF1Pressed() override { StartMeasurement(); }
    void OnF2Pressed() override { StopMeasurement(); }
    void OnSensorRecord(long lEvent) override { TBL::MeasurementC::OnSensorRecord(lEvent); }
};

// The design and terrain jobs of the probe, opened for the run.
class StakeProbeApplicationC : public GUI::ApplicationC
{
public:
    StakeProbeApplicationC()
    {
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_poDesign = Open(L"DemoPoints", ABL::AppSystemInfoC::JM_DataJob, ODM::DbDatabaseC::OM_ReadWrite);
        m_poDtm = Open(L"DemoDTM", ABL::AppSystemInfoC::JM_DtmJob, ODM::DbDatabaseC::OM_Read);
        if (m_poDtm)
        {
            const std::vector<ODM::DbObjectC> vecModels =
                m_poDtm->FindFeatures(KRT::RoadJobLayout::FEATURE_TYPE_TERRAIN_MODEL);
            ABL::SetCurrentDtmObjectId(vecModels.empty() ? 0 : vecModels.front().GetId());
        }
        m_oConfig.Get()->SetNotifyEnabled(false);
        m_oConfig.Get()->SetBeep(STO::YES);
        m_oConfig.Get()->SetBeepDist(2.0);
        m_oConfig.Get()->SetPosCheck(STO::YES);
        m_oConfig.Get()->SetPosLimit(0.05);
        m_oConfig.Get()->SetNextPointById(STO::YES);
        m_oConfig.Get()->SetNotifyEnabled(true);
        auto* poModel = new StakeoutTest::TestStakeoutModelC(m_oConfig.Get());
        poModel->SetValue(StringC(L"MainTitle"), StringC(L"Stake out"));
        AddController(1, new ProbeStakeoutControllerC(poModel), true);
    }
    ~StakeProbeApplicationC() override
    {
        DeleteControllers();
        ABL::SetCurrentDtmObjectId(0);
        for (long lKind : {ABL::AppSystemInfoC::JM_DataJob, ABL::AppSystemInfoC::JM_DtmJob})
        {
            ABL::AppSystemInfoC::Instance()->ClearJob(lKind);
        }
    }
    StakeProbeApplicationC(const StakeProbeApplicationC&) = delete;
    StakeProbeApplicationC& operator=(const StakeProbeApplicationC&) = delete;

private:
    // Null, and no job of the kind, when the job cannot be opened.
    std::unique_ptr<ODM::DbDatabaseC> Open(const wchar_t* pszName, long lKind, short nMode)
    {
        try
        {
            auto poJob = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
            poJob->OpenJob(StringC(pszName), nMode);
            ABL::AppSystemInfoC::Instance()->SetJob(lKind, poJob.get(), ODM::JobInfoC(), ODM::DEV_LocalMemory);
            return poJob;
        }
        catch (const ODM::DbErrorC&)
        {
            return nullptr;
        }
    }

    ODM::DbConnectionC m_oConnection;
    std::unique_ptr<ODM::DbDatabaseC> m_poDesign;
    std::unique_ptr<ODM::DbDatabaseC> m_poDtm;
    StakeoutTest::HeldC<StakeoutTest::TestConfigModelC> m_oConfig{new StakeoutTest::TestConfigModelC()};
};
} // namespace

extern "C" __attribute__((visibility("default"))) int Start99020(int nArg1, int nArg2)
{
    return ABL::RunApplication(new StakeProbeApplicationC(), new ABL::DefaultExecuteTesterC(), 99020, nArg1, nArg2);
}
