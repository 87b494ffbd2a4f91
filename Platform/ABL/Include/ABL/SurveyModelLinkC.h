#pragma once
#include "OBS/SubjectC.h"

#include <functional>

namespace ABL
{
class SurveyModelC;

// The framework's link between a survey model and a dialog: the survey model's data
// changes reach the dialog's handler once the link is active, and the handler asks the
// link to confirm them.
class SurveyModelLinkC : public OBS::CommandC
{
public:
    using HandlerT = std::function<long(long lCode, long lParameter)>;

    SurveyModelLinkC(SurveyModelC* poSurveyModel, HandlerT fnHandler);
    ~SurveyModelLinkC() override;
    SurveyModelLinkC(const SurveyModelLinkC&) = delete;
    SurveyModelLinkC& operator=(const SurveyModelLinkC&) = delete;

    void Activate() { m_bActive = true; }
    void Deactivate() { m_bActive = false; }
    bool IsActive() const { return m_bActive; }
    // A data change of the survey model (its code EVT_DataChanged).
    bool IsOwnEvent(long lCode, long lParameter) const;
    // True when the change is confirmed: the link is active and has a survey model.
    // bResult stays as it was given when the change is only put off (link not active).
    bool Confirm(long lCode, bool& bResult) const;

    void Execute(long lEventId, long lArgument) override;

private:
    SurveyModelC* m_poSurveyModel;
    HandlerT m_fnHandler;
    bool m_bActive = false;
};
} // namespace ABL
