#pragma once
#include <cstdint>

namespace CNV
{
class ProgressI;

// Work done against a total, shown in steps of more than two percent; 64-bit, so that files
// beyond 2 GiB give their percentage too.
class ProgressReporterC
{
public:
    explicit ProgressReporterC(ProgressI* poProgress) : m_poProgress(poProgress) {}

    // A new total starts the shown percentage afresh.
    void SetTotal(uint64_t ullTotal);
    uint64_t GetTotal() const { return m_ullTotal; }
    // False once the user cancelled.
    bool Report(uint64_t ullPosition);

private:
    uint64_t m_ullTotal = 0;
    uint64_t m_ullPosition = 0;
    float m_fShown = 0.0f;
    ProgressI* m_poProgress;
};
} // namespace CNV
