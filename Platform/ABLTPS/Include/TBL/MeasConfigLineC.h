#pragma once
#include "ABL/SurveyModelLineC.h"
#include "OBS/MemberCommandC.h"
#include "TPI/InstrumentSetupC.h"

namespace TBL
{
class SurveyModelC;

// A framework choice line of a value of the total station survey model's measurement
// configuration: it shows the model's value, and a choice goes into the model's
// configuration before the line announces it (a value the configuration refuses leaves
// it as it was). Without a survey model the line shows nothing.
class MeasConfigLineC : public ABL::SurveyModelLineC
{
public:
    MeasConfigLineC(unsigned short unLineId, unsigned long ulLabelTok);
    ~MeasConfigLineC() override;

    void Refresh() override;

protected:
    // The configuration's value as the line's entry id.
    virtual short GetValue(const TPI::MeasConfigC& oConfig) const = 0;
    // False when the configuration refuses the entry's value.
    virtual bool SetValue(TPI::MeasConfigC& oConfig, short nId) const = 0;

private:
    SurveyModelC* GetTpsModel() const;
    void OnChoice(long lEventId, long lArgument);

    OBS::MemberCommandC<MeasConfigLineC> m_oChoiceObserver;
};
} // namespace TBL
