#pragma once
#include "ABL/AppConfigControllerC.h"

namespace STO
{
class ConfigModelC;
class GeneralPageDialogC;
class VisualAudioPageDialogC;

// The stake-out settings' controller: reads and writes the settings of its ConfigModelC
// in the configuration set, sections 0 and 1, version 1. The sensor controllers read and
// write their own items behind these, in section 0.
class ConfigControllerC : public ABL::AppConfigControllerC
{
public:
    explicit ConfigControllerC(long lApplType);

    bool ReadConfigData(long lSection, ConfigSetArchiveC* poArchive) override;
    bool AcceptsConfigVersion(long lSection, ConfigSetArchiveC* poArchive, unsigned long ulStoredVersion,
                              unsigned long ulCurrentVersion) override;
    bool StoreConfigData(long lSection, ConfigSetArchiveC* poArchive) override;
    using ABL::AppConfigControllerC::StoreConfigData;

    ConfigModelC* GetStakeoutConfigModel() const;
    // The pages are filled without announcing each setting they show.
    void OnControllerActivated() override;
    // The settings are stored only with the orientation's reference given.
    void OnF1Pressed() override;
    // The page of the orientation, stake mode and beep.
    static constexpr short PAGE_VisualAudio = 3;

protected:
    // What a sensor's settings controller does with its model: the stake-out texts'
    // configuration set of the number given, version 1, titled as the stake-out
    // settings; the set is read unless the model holds it already.
    void TakeModel(ConfigModelC* poModel, unsigned long ulConfigSet);
    // The five pages of a sensor's settings: its General page, the checks, the heights,
    // its orientation page and the log.
    void AddSensorPages(GeneralPageDialogC* poGeneral, VisualAudioPageDialogC* poVisualAudio);
};
} // namespace STO
