#pragma once

namespace ABL
{
// The framework's filter of a point list. The option is the framework's; switched on (1)
// it lets every point of the job that is not removed through.
class PointFilterC
{
public:
    void SetFilterOption(long lOption) { m_lOption = lOption; }
    long GetFilterOption() const { return m_lOption; }

private:
    long m_lOption = 0;
};
} // namespace ABL
