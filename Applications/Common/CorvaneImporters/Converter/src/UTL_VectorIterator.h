#pragma once
#include <vector>

namespace UTL
{
// Walks its own copy of a list of references, so that what it walks stays alive.
template <class RefT>
class VectorIterator
{
public:
    virtual ~VectorIterator() = default;

    void Load(std::vector<RefT> vecItems)
    {
        m_vecItems = std::move(vecItems);
        m_nPosition = -1;
    }
    bool Advance()
    {
        if (m_nPosition >= static_cast<int>(m_vecItems.size()) - 1)
        {
            return false;
        }
        ++m_nPosition;
        return true;
    }
    RefT Current() const { return m_nPosition >= 0 ? m_vecItems[static_cast<size_t>(m_nPosition)] : RefT(); }
    size_t Count() const { return m_vecItems.size(); }

private:
    std::vector<RefT> m_vecItems;
    int m_nPosition = -1;
};
} // namespace UTL
