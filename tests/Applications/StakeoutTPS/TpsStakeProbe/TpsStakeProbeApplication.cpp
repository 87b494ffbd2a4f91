// The total station's stake-out in the host, built as the factory will build it: the
// design points of the job DemoPoints of local memory staked with the host's total
// station into the measurement job given to the host. The settings check the position
// against 0.05 m and take the nearest unstaked point next.
#include "ABL/AppSystemInfoC.h"
#include "ABL/DefaultExecuteTesterC.h"
#include "ABL/RunApplication.h"
#include "GUI/ApplicationC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbStorageC.h"
#include "STO_TPS_ConfigController.h"
#include "STO_TPS_ConfigModel.h"
#include "STO_TPS_StakeoutController.h"

#include <memory>

namespace
{
class TpsStakeProbeApplicationC : public GUI::ApplicationC
{
public:
    TpsStakeProbeApplicationC()
    {
        m_oConnection.Open(ODM::DEV_LocalMemory);
        try
        {
            m_poDesign = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
            m_poDesign->OpenJob(StringC(L"DemoPoints"), ODM::DbDatabaseC::OM_ReadWrite);
            ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_DataJob, m_poDesign.get(), ODM::JobInfoC(),
                                                    ODM::DEV_LocalMemory);
        }
        catch (const ODM::DbErrorC&)
        {
            m_poDesign.reset();
        }
        m_poConfig->AddRef();
        // Read from the configuration set, or its defaults on first use.
        STO::TPS::TpsConfigControllerC oSettings(m_poConfig);
        m_poConfig->SetNotifyEnabled(false);
        m_poConfig->SetPosCheck(STO::YES);
        m_poConfig->SetPosLimit(0.05);
        m_poConfig->SetNextPointById(STO::YES);
        m_poConfig->SetNotifyEnabled(true);
        AddController(1, new STO::TPS::TpsStakeoutControllerC(m_poConfig, nullptr), true);
    }
    ~TpsStakeProbeApplicationC() override
    {
        DeleteControllers();
        ABL::AppSystemInfoC::Instance()->ClearJob(ABL::AppSystemInfoC::JM_DataJob);
        m_poConfig->Release();
    }
    TpsStakeProbeApplicationC(const TpsStakeProbeApplicationC&) = delete;
    TpsStakeProbeApplicationC& operator=(const TpsStakeProbeApplicationC&) = delete;

private:
    ODM::DbConnectionC m_oConnection;
    std::unique_ptr<ODM::DbDatabaseC> m_poDesign;
    STO::TPS::TpsConfigModelC* m_poConfig = new STO::TPS::TpsConfigModelC();
};
} // namespace

extern "C" __attribute__((visibility("default"))) int Start99021(int nArg1, int nArg2)
{
    return ABL::RunApplication(new TpsStakeProbeApplicationC(), new ABL::DefaultExecuteTesterC(), 99021, nArg1, nArg2);
}
