#pragma once
#include "STO_GPS_ConfigModel.h"
#include "STO_GPS_GeneralPageDialog.h"
#include "STO_GPS_VisualAudioPageDialog.h"
#include "STO_SensorConfigController.h"

namespace STO::GPS
{
// The receiver's stake-out settings on five pages (general, checks, heights, orientation
// and beep, log); they are the framework's settings alone, the stake mode among them.
class GpsConfigControllerC
    : public SensorConfigControllerT<StoGpsConfigModelC, StoGpsGeneralPageDialogC, StoGpsVisualAudioPageDialogC>
{
public:
    static constexpr unsigned long CONFIG_SET = 1;

    // Without a model the controller makes one of its own; the model's set is read
    // unless it was already.
    explicit GpsConfigControllerC(ConfigModelC* poModel = nullptr);

protected:
    // A first use starts oriented to north, whatever the framework's defaults say.
    void SetFirstUse(StoGpsConfigModelC& oModel) override;
};
} // namespace STO::GPS
