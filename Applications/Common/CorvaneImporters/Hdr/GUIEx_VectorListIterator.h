#pragma once
#include "Common/StringC.h"
#include "GUIEx_NameSearch.h"
#include "GUI/ListIteratorC.h"
#include "UTL/Report.h"

#include <vector>

namespace GUIEx
{
// Walks a vector of the model without copying it: the platform's list controls read the
// names that NameT gives its elements. The model owns the vector and keeps it alive while
// the iterator is bound to it; the list's 16-bit counts take at most 65534 elements.
template <typename T, typename NameT>
class VectorListIteratorC : public GUI::ListIteratorC
{
public:
    static constexpr size_t MAX_ELEMENTS = 65534;
    // What binding a vector that is too long throws.
    static constexpr int ERR_TooManyElements = 1;

    VectorListIteratorC() = default;

    // Throws ERR_TooManyElements for a vector of more than MAX_ELEMENTS.
    void Bind(const std::vector<T>& vecElements)
    {
        if (vecElements.size() > MAX_ELEMENTS)
        {
            throw ERR_TooManyElements;
        }
        m_pVector = &vecElements;
        m_nIndex = 0;
    }

    bool Advance() { return Next(); }
    bool Retreat() { return Previous(); }
    void Reset(bool bToLast) { GoToEnd(bToLast); }
    bool IsAtBegin() const { return IsAtFirst(); }
    bool IsAtEnd() const { return IsAtLast(); }

    bool Next() override
    {
        if (IsAtLast())
        {
            return false;
        }
        ++m_nIndex;
        return true;
    }
    bool Previous() override
    {
        if (IsAtFirst())
        {
            return false;
        }
        --m_nIndex;
        return true;
    }
    void GoToEnd(bool bLast) override { m_nIndex = bLast && GetItemCount() > 0 ? GetItemCount() - 1 : 0; }
    bool IsAtFirst() const override { return m_nIndex == 0; }
    bool IsAtLast() const override { return GetItemCount() == 0 || m_nIndex == GetItemCount() - 1; }
    unsigned short GetItemCount() const override
    {
        return m_pVector != nullptr ? CountOf(m_pVector->size()) : 0;
    }
    int GetIndex() const { return m_nIndex; }

    // Exact: the first element of that name. Partial: of the names that begin with the text
    // (ignoring case) the smallest, the earliest of equal ones; without one the first
    // element, and true.
    bool SearchName(const StringC& strText, bool bPartial) override
    {
        return SearchNames(GetItemCount(), [this](int i) { return NameAt(i); }, strText, bPartial, m_nIndex);
    }

    // The current element; callers ask only while the list is not empty.
    const T& GetElement() const
    {
        CheckIndex();
        static const T s_oNone{};
        return IsValidIndex() ? (*m_pVector)[m_nIndex] : s_oNone;
    }
    const StringC& GetElementStr() const override
    {
        CheckIndex();
        m_strElement = IsValidIndex() ? NameAt(m_nIndex) : StringC();
        return m_strElement;
    }

private:
    bool IsValidIndex() const { return m_nIndex >= 0 && m_nIndex < GetItemCount(); }
    void CheckIndex() const
    {
        if (!IsValidIndex())
        {
            UTL_ASSERT_TEXT("m_nIndex >= 0 && m_nIndex < GetItemCount()");
        }
    }
    StringC NameAt(int nIndex) const { return NameT()((*m_pVector)[nIndex]); }

    const std::vector<T>* m_pVector = nullptr;
    int m_nIndex = 0;
    mutable StringC m_strElement;
};
} // namespace GUIEx
