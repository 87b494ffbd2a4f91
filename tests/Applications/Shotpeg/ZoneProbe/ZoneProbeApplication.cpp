// The seismic zones' test application: the zone-file selection over a seismic model on the
// measurement job (--meas-job NAME, with its coordinate system), whose F4 shows the zones
// of the chosen file in a table and on a map; F1 goes on to the seismic settings, whose end
// ends the application.
#include "GTK_FileListCtrl.h"
#include "SES_ConfigController.h"
#include "SES_ConfigModel.h"
#include "SES_SelectZoneFileController.h"
#include "SES_ShotpegModel.h"
#include "SES_ZonesDataFile.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/DefaultExecuteTesterC.h"
#include "ABL/RunApplication.h"
#include "GUI/ApplicationC.h"

namespace
{
constexpr long CTL_ZoneFile = 1;
constexpr long CTL_Config = 4;
constexpr long EC_KEY_CONT = 1;
// The seismic build of the toolkit names its file list layouts from its own texts.
constexpr long SEISMIC_TOOLKIT_TEXTS = 10110;

class ZoneProbeApplicationC : public GUI::ApplicationC
{
public:
    ZoneProbeApplicationC() : m_poConfig(new SES::ConfigModelC())
    {
        GTK::GtkFileListCtrlC::SetLayoutTextModule(SEISMIC_TOOLKIT_TEXTS);
        m_poConfig->AddRef();
        m_poModel = new SES::ShotpegModelC(m_poConfig);
        m_poModel->AddRef();
        // The zone files come on the SD card, as a surveyor's kept choice would say.
        m_poModel->m_eZoneFileDevice = static_cast<short>(ABL::AppSystemInfoC::eSDCard);
        SES::ZonesDataFileC::Instance()->SetModel(m_poModel);
        AddController(CTL_ZoneFile, new SES::SelectZoneFileControllerC(m_poModel), true);
    }
    ~ZoneProbeApplicationC() override
    {
        DeleteControllers();
        // The zone selection's list holds the model; it goes before the model.
        m_poModel->DropZonesListIter(nullptr);
        SES::ZonesDataFileC::DestroyInstance();
        m_poModel->Release();
        m_poConfig->Release();
    }
    ZoneProbeApplicationC(const ZoneProbeApplicationC&) = delete;
    ZoneProbeApplicationC& operator=(const ZoneProbeApplicationC&) = delete;

    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override
    {
        if (lCtrlId == CTL_ZoneFile && lExitCode == EC_KEY_CONT)
        {
            AddController(CTL_Config, new SES::ConfigControllerC(m_poConfig), true);
            return;
        }
        GUI::ApplicationC::OnActiveControllerClosed(lCtrlId, lExitCode);
    }

private:
    SES::ConfigModelC* m_poConfig;
    SES::ShotpegModelC* m_poModel;
};
} // namespace

extern "C" __attribute__((visibility("default"))) int Start99160(int nArg1, int nArg2)
{
    return ABL::RunApplication(new ZoneProbeApplicationC(), new ABL::DefaultExecuteTesterC(), 99160, nArg1, nArg2);
}
