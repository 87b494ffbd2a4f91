#pragma once
#include <unordered_set>
#include <vector>

namespace ABL
{
// Which objects of a job a layer draws: a list of unique ids (given ended by 0; an empty
// list lets every object through) and two settings of the framework kept as given.
class DbFeatureFilterC
{
public:
    void SetIdList(const unsigned long* pulIds)
    {
        m_vecIds.clear();
        for (const unsigned long* p = pulIds; p != nullptr && *p != 0; ++p)
            m_vecIds.push_back(*p);
        m_setIds = std::unordered_set<unsigned long>(m_vecIds.begin(), m_vecIds.end());
        m_bActive = true;
    }
    void SetSettings(long lSetting1, long lSetting2)
    {
        m_lSetting1 = lSetting1;
        m_lSetting2 = lSetting2;
    }
    // Kind FK_TimeWindow lets through only the points created from the start to the end
    // (days since 1970, as the framework's date); other kinds drop the window.
    static constexpr long FK_TimeWindow = 4;
    void SetFilter(long lKind, double dStart, double dEnd, long lSetting1, long lSetting2)
    {
        m_bTimeWindow = lKind == FK_TimeWindow;
        m_dStart = dStart;
        m_dEnd = dEnd;
        SetSettings(lSetting1, lSetting2);
    }
    bool HasTimeWindow() const { return m_bTimeWindow; }
    double GetWindowStart() const { return m_dStart; }
    double GetWindowEnd() const { return m_dEnd; }
    // A point's creation time (seconds since 1970, as the job stores it) against the window.
    bool PassesTime(double dCreatedSeconds) const
    {
        constexpr double SECONDS_PER_DAY = 86400.0;
        const double dDay = dCreatedSeconds / SECONDS_PER_DAY;
        return !m_bTimeWindow || (dDay >= m_dStart && dDay <= m_dEnd);
    }
    long GetSetting1() const { return m_lSetting1; }
    long GetSetting2() const { return m_lSetting2; }
    const std::vector<unsigned long>& GetIds() const { return m_vecIds; }
    bool IsActive() const { return m_bActive; }
    // A list that was set, even empty, lets through only its ids.
    bool Passes(unsigned long ulId) const { return !m_bActive || m_setIds.count(ulId) > 0; }
    bool operator==(const DbFeatureFilterC&) const = default;
    void Reset()
    {
        m_vecIds.clear();
        m_setIds.clear();
        m_bActive = false;
        m_bTimeWindow = false;
        m_lSetting1 = m_lSetting2 = 0;
    }

private:
    std::vector<unsigned long> m_vecIds;
    // The same ids for the test a drawing makes once per object of the job.
    std::unordered_set<unsigned long> m_setIds;
    bool m_bActive = false;
    bool m_bTimeWindow = false;
    double m_dStart = 0.0;
    double m_dEnd = 0.0;
    long m_lSetting1 = 0;
    long m_lSetting2 = 0;
};
} // namespace ABL
