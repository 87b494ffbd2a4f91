#pragma once
#include "REF_ConfigModel.h"
#include "STO_GPS_ConfigModel.h"

namespace REF::GPS
{
// The settings of the reference-line applications with the GNSS receiver: the receiver's
// stake-out settings and the reference-line settings, kept in part 1 of set (10010, 1).
class ConfigModelC : public STO::GPS::StoGpsConfigModelC, public REF::ConfigModelC
{
public:
    static constexpr long APPL_TYPE = 10010;
    static constexpr unsigned long CONFIG_SET = 1;
    static constexpr unsigned long CONFIG_VERSION = 2;
    static constexpr long CONFIG_PART = 1;

    ConfigModelC();
};
} // namespace REF::GPS
