#pragma once
#include "TBL/MeasConfigLineC.h"

namespace TBL
{
// The framework's line 306: the EDM mode of the survey model's measurement
// configuration, a single distance or an averaged one. A page may add modes of its own.
class EdmModeLineC : public MeasConfigLineC
{
public:
    static constexpr unsigned short LINE_ID = 306;
    static constexpr unsigned long LABEL_TOK = 7481;

    EdmModeLineC();

protected:
    short GetValue(const TPI::MeasConfigC& oConfig) const override;
    bool SetValue(TPI::MeasConfigC& oConfig, short nId) const override;
};
} // namespace TBL
