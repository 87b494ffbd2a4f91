#pragma once
#include "GUI/ControllerC.h"

namespace GUI
{
class ProgressDialogC;
}

namespace SES
{
class SelectZoneFileDialogC;
class ShotpegModelC;

// The zone-file selection: F1 goes on with the chosen file, converted into its zone cache
// when the cache does not match it (or without zones, once confirmed); F4 shows its zones.
class SelectZoneFileControllerC : public GUI::ControllerC
{
public:
    static constexpr long DLG_SelectZoneFile = 1;
    static constexpr long DLG_Progress = 2;
    static constexpr long CTL_Zones = 1;

    explicit SelectZoneFileControllerC(ShotpegModelC* poModel);

    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnF1Pressed() override;
    void OnF4Pressed() override;
    // The chosen file read and, unless its cache matches, imported; with bAskAlways a large
    // file is asked about even when its cache matches.
    bool LoadZoneFile(bool bAskAlways);
    bool CheckCoordinateSystem();

    SelectZoneFileDialogC* GetZoneFileDialog() const;
    GUI::ProgressDialogC* GetProgressDialog() const;

private:
    ShotpegModelC* GetShotpegModel() const;
    bool ImportZoneFile(const StringC& strPath, short eType);
};
} // namespace SES
