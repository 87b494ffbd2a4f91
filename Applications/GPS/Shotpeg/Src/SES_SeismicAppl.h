#pragma once
#include "GUI/ApplicationC.h"
#include "GUI/ModelHandlerC.h"

namespace SES
{
class ConfigModelC;
class ShotpegModelC;

// The seismic stake-out: job selection, zone file, line settings and the stake-out in
// that order, each going on with CONT, back one step with ESC and out with QUIT; the
// settings open from anywhere with SHIFT F2. The zone file and the line settings are kept
// for the next start.
class SeismicApplC : public GUI::ApplicationC, public GUI::ModelHandlerC
{
public:
    static constexpr long APPL_ID = 16000;
    static constexpr long CTL_SelectJob = 0;
    static constexpr long CTL_ZoneFile = 1;
    static constexpr long CTL_LineSettings = 2;
    static constexpr long CTL_Seismic = 3;
    static constexpr long CTL_Config = 4;
    // The application's own settings: configuration set 3, version 2.
    static constexpr unsigned long SETTINGS_SET = 3;
    static constexpr unsigned long SETTINGS_VERSION = 2;
    // The lengths the kept texts are read back to, terminating zero included.
    static constexpr size_t ZONE_FILE_CHARS = 512;
    static constexpr size_t TEXT_CHARS = 64;

    SeismicApplC();
    ~SeismicApplC() override;
    SeismicApplC(const SeismicApplC&) = delete;
    SeismicApplC& operator=(const SeismicApplC&) = delete;

    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    virtual bool LoadSettings();
    virtual bool SaveSettings();
    void OnShiftF2Pressed() override;

    ShotpegModelC* GetShotpegModel() const;
    ConfigModelC* GetConfigModel() const { return m_poConfigModel; }

private:
    void OnSelectJobClosed(long lExitCode);
    void OnZoneFileClosed(long lExitCode);
    void OnLineSettingsClosed(ShotpegModelC& oModel, long lExitCode);
    void OnSeismicClosed(ShotpegModelC& oModel, long lExitCode);
    // The configuration kept when it was changed.
    void StoreConfigIfModified();
    bool RunController(long lCtrlId);

    ConfigModelC* m_poConfigModel;
    // The step the settings were opened from, shown again when they close.
    long m_lBeforeConfig = CTL_SelectJob;
};
} // namespace SES
