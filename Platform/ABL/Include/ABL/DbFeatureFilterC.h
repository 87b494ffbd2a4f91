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
    long GetSetting1() const { return m_lSetting1; }
    long GetSetting2() const { return m_lSetting2; }
    const std::vector<unsigned long>& GetIds() const { return m_vecIds; }
    bool IsActive() const { return m_bActive; }
    // A list that was set, even empty, lets through only its ids.
    bool Passes(unsigned long ulId) const { return !m_bActive || m_setIds.count(ulId) > 0; }
    void Reset()
    {
        m_vecIds.clear();
        m_setIds.clear();
        m_bActive = false;
        m_lSetting1 = m_lSetting2 = 0;
    }

private:
    std::vector<unsigned long> m_vecIds;
    // The same ids for the test a drawing makes once per object of the job.
    std::unordered_set<unsigned long> m_setIds;
    bool m_bActive = false;
    long m_lSetting1 = 0;
    long m_lSetting2 = 0;
};
} // namespace ABL
