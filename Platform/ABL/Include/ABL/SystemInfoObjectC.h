#pragma once

namespace ABL
{
class SurveyModelC;

// What the framework's system information hands out for a request, serving the request
// while it lives; its taker deletes it. Request 147: the survey model from which the
// framework reports the measuring state is the object's while it lives.
class SystemInfoObjectC
{
public:
    static constexpr long REQ_SurveyModelInfo = 147;

    SystemInfoObjectC(long lRequest, SurveyModelC* poSurveyModel);
    SystemInfoObjectC(const SystemInfoObjectC&) = delete;
    SystemInfoObjectC& operator=(const SystemInfoObjectC&) = delete;
    ~SystemInfoObjectC();

    long GetRequest() const { return m_lRequest; }
    SurveyModelC* GetSurveyModel() const { return m_poSurveyModel; }

private:
    long m_lRequest;
    SurveyModelC* m_poSurveyModel;
};
} // namespace ABL
