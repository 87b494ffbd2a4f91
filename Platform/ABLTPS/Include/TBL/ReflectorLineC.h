#pragma once
#include "TBL/MeasConfigLineC.h"

namespace TBL
{
// The framework's line 322: the reflector of the survey model's measurement
// configuration, chosen among the reflectors the instrument knows.
class ReflectorLineC : public MeasConfigLineC
{
public:
    static constexpr unsigned short LINE_ID = 322;
    static constexpr unsigned long LABEL_TOK = 7480;

    ReflectorLineC();

protected:
    short GetValue(const TPI::MeasConfigC& oConfig) const override;
    bool SetValue(TPI::MeasConfigC& oConfig, short nId) const override;
};
} // namespace TBL
