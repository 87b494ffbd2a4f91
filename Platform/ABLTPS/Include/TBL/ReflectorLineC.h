#pragma once
#include "TBL/MeasConfigLineC.h"

namespace TBL
{
// The framework's line 322: the reflector of the survey model's measurement
// configuration, chosen among the reflectors the instrument knows. A line given its model
// again shows the model's reflector among the instrument's reflectors of then; a choice
// of the surveyor's is marked on its input (IsUserModified) until the page clears it.
class ReflectorLineC : public MeasConfigLineC
{
public:
    static constexpr unsigned short LINE_ID = 322;
    static constexpr unsigned long LABEL_TOK = 7480;

    ReflectorLineC();
    void Refresh() override;

protected:
    short GetValue(const TPI::MeasConfigC& oConfig) const override;
    bool SetValue(TPI::MeasConfigC& oConfig, short nId) const override;

private:
    void FillReflectors();
};
} // namespace TBL
