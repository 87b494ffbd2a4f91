/*
 * Fills the total station's six own settings with first-use values, reads them from the archive
 * and writes them back. One table of getter and setter pairs drives all three, so its order is
 * both the archive's layout and the index into the table of defaults. The values go out as bare
 * unsigned shorts without a tag, so reading relies on that same order.
 */
#include "STO_TPS_ConfigController.h"

#include "Common/ConfigSetArchiveC.h"

#include <array>

namespace STO::TPS
{
namespace
{
// The orientation a first use starts with: the station.
constexpr long ORI_Station = 7;

using SetterT = void (TpsConfigModelC::*)(long);
using GetterT = long (TpsConfigModelC::*)() const;
// The total station's items in their archive order.
constexpr std::array<std::pair<GetterT, SetterT>, 6> ITEMS{{
    {&TpsConfigModelC::GetAutoPosUse, &TpsConfigModelC::SetAutoPosUse},
    {&TpsConfigModelC::GetAutoPosType, &TpsConfigModelC::SetAutoPosType},
    {&TpsConfigModelC::GetDistOnlyUpdate, &TpsConfigModelC::SetDistOnlyUpdate},
    {&TpsConfigModelC::GetMsgLineUse, &TpsConfigModelC::SetMsgLineUse},
    {&TpsConfigModelC::GetMsgLineInfo, &TpsConfigModelC::SetMsgLineInfo},
    {&TpsConfigModelC::GetMeasSequenceUse, &TpsConfigModelC::SetMeasSequenceUse},
}};
// Their values on first use, in the same order.
constexpr std::array<long, 6> DEFAULTS{NO, 0, 0, NO, 0, NO};
} // namespace

TpsConfigControllerC::TpsConfigControllerC(ConfigModelC* poModel)
{
    TakeSensorModel(poModel, CONFIG_SET);
}

void TpsConfigControllerC::SetFirstUse(TpsConfigModelC& oModel)
{
    for (size_t n = 0; n < ITEMS.size(); ++n)
    {
        (oModel.*ITEMS[n].second)(DEFAULTS[n]);
    }
    oModel.SetOrientation(ORI_Station);
}

bool TpsConfigControllerC::ReadSensorItems(TpsConfigModelC& oModel, ConfigSetArchiveC& oArchive)
{
    for (const auto& [fnGet, fnSet] : ITEMS)
    {
        unsigned short unValue = 0;
        // Items read before a failure are already in the model: if the fourth read fails, the
        // first three hold archive values and the last three stay as they were.
        if (!oArchive.ReadUShort(unValue))
        {
            UTL_LOG(UTL::LOG_Error, "total-station stake-out settings: an item cannot be read; it and those after it keep their values\n");
            return false;
        }
        (oModel.*fnSet)(static_cast<long>(unValue));
    }
    return true;
}

void TpsConfigControllerC::StoreSensorItems(const TpsConfigModelC& oModel, ConfigSetArchiveC& oArchive) const
{
    for (const auto& oItem : ITEMS)
    {
        // The cast keeps 16 bits, so a setting survives the round trip only within 0 to 65535.
        oArchive.WriteUShort(static_cast<unsigned short>((oModel.*oItem.first)()));
    }
}
} // namespace STO::TPS
