#pragma once
#include "GUI/ControllerC.h"

#include <string>

namespace FFX::TPS
{
class TpsConfigModelC;

// Loads and stores the machine-system settings, never shown: the operating range and the
// reflector height in the configuration set of application 10142, automatic tracking and
// the sub-pixel mode from the settings file "ffix.ini" in the system folder.
class ConfigControllerC : public GUI::ControllerC
{
public:
    static constexpr long APP_ID = 10142;
    static constexpr unsigned long ulARCHIVE = 0;
    static constexpr unsigned long ulVERSION = 4;
    // At most this much of the settings file is read.
    static constexpr size_t nINI_BYTES_MAX = 256;

    explicit ConfigControllerC(TpsConfigModelC* poModel = nullptr);
    ~ConfigControllerC() override;
    ConfigControllerC(const ConfigControllerC&) = delete;
    ConfigControllerC& operator=(const ConfigControllerC&) = delete;

    TpsConfigModelC* GetTpsConfigModel() const;
    virtual bool LoadIniFile();
    virtual bool ReadConfigData();
    virtual bool WriteConfigData();

    // The settings file's switches from its bytes (UTF-16LE): keys and values compared in
    // any letter case and untrimmed; a line may end LF or CR LF.
    static void ParseIniBytes(const std::string& strBytes, bool& bSubpixel, bool& bAutoTracking);
    static std::wstring IniPath();
};
} // namespace FFX::TPS
