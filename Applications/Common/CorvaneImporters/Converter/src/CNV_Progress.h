#pragma once

namespace CNV
{
// Progress of a long operation and the user's cancel.
class ProgressI
{
public:
    virtual ~ProgressI() = default;
    virtual void SetProgress(float fPercent) = 0;
    virtual void SetStatus(const int& nStatus) = 0;
    virtual bool IsCancelled() = 0;
};

// Progress for callers without a display: it only writes to the framework's log.
class ProgressC : public ProgressI
{
public:
    void SetProgress(float fPercent) override;
    void SetStatus(const int& nStatus) override;
    bool IsCancelled() override { return false; }
};

// Work done against a total, reported in steps of more than five percent.
class ProgressStepC
{
public:
    explicit ProgressStepC(ProgressI* pProgress) : m_pProgress(pProgress) {}
    void SetTotal(const int& nTotal);
    // Both report and answer whether the user has not cancelled.
    bool Step(int nSteps);
    bool SetDone(const int& nDone);

private:
    bool Report();

    int m_nTotal = 0;
    int m_nDone = 0;
    float m_fLastReported = 0.0f;
    ProgressI* m_pProgress;
};
} // namespace CNV
