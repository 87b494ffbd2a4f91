#pragma once
#include "REF_ConfigModel.h"
#include "STO_TPS_ConfigModel.h"

namespace REF::TPS
{
// The settings of the reference-line applications with the total station: the total
// station's stake-out settings, the reference-line settings and option 132 (the measuring
// keys use the framework's target-point measurement), kept in part 0 of set (10010, 0).
class ConfigModelC : public STO::TPS::TpsConfigModelC, public REF::ConfigModelC
{
public:
    static constexpr long APPL_TYPE = 10010;
    static constexpr unsigned long CONFIG_SET = 0;
    static constexpr unsigned long CONFIG_VERSION = 2;
    static constexpr long CONFIG_PART = 0;
    static constexpr long CHG_OPTION_132 = 5105;

    ConfigModelC();

    long GetOption132() const { return m_lOption132; }
    void SetOption132(long lValue);

private:
    long m_lOption132 = STO::NO;
};
} // namespace REF::TPS
