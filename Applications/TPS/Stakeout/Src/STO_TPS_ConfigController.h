#pragma once
#include "STO_SensorConfigController.h"
#include "STO_TPS_ConfigModel.h"
#include "STO_TPS_GeneralPageDialog.h"
#include "STO_TPS_VisualAudioPageDialog.h"

namespace STO::TPS
{
// The total station's stake-out settings on five pages (general, checks, heights,
// orientation and beep, log). Its own six settings follow the framework's in the
// settings section of the configuration set.
class TpsConfigControllerC : public SensorConfigControllerT<TpsConfigModelC, TpsGeneralPageDialogC, TpsVisualAudioPageDialogC>
{
public:
    // The configuration set of the total station.
    static constexpr unsigned long CONFIG_SET = 0;

    // Without a model the controller makes one of its own; the model's set is read
    // unless it was already.
    explicit TpsConfigControllerC(ConfigModelC* poModel = nullptr);

protected:
    void SetFirstUse(TpsConfigModelC& oModel) override;
    bool ReadSensorItems(TpsConfigModelC& oModel, ConfigSetArchiveC& oArchive) override;
    void StoreSensorItems(const TpsConfigModelC& oModel, ConfigSetArchiveC& oArchive) const override;
};
} // namespace STO::TPS
