#pragma once
#include "Common/StringC.h"
#include "GMP/RefCountC.h"
#include "GMP/RefCountPtrC.h"

#include <cstdint>

namespace CV
{
// An item listed to the user with a name, a value (for tasks: the time of the last use)
// and a date-time. Reference counted: held through GMP::RefCountPtrC.
class LastUsedItemC : public virtual GMP::RefCountC
{
public:
    LastUsedItemC() = default;
    ~LastUsedItemC() override = default;

    virtual const StringC& GetName() const { return m_strName; }
    virtual void SetName(const StringC& strName) { m_strName = strName; }
    virtual double GetValue() const { return m_dValue; }
    virtual void SetValue(double dValue) { m_dValue = dValue; }
    virtual double GetDateTime() const { return m_dDateTime; }
    virtual void SetDateTime(double dDateTime) { m_dDateTime = dDateTime; }

private:
    StringC m_strName;
    double m_dValue = 0.0;
    double m_dDateTime = 0.0;
};

// A stored road task as the task lists show it.
class TaskItemC : public LastUsedItemC
{
public:
    TaskItemC() = default;

    std::uint32_t GetRecordId() const { return m_ulRecordId; }
    void SetRecordId(std::uint32_t ulRecordId) { m_ulRecordId = ulRecordId; }
    virtual const StringC& GetCreator() const { return m_strCreator; }
    virtual void SetCreator(const StringC& strCreator) { m_strCreator = strCreator; }
    virtual const StringC& GetDescription() const { return m_strDescription; }
    virtual void SetDescription(const StringC& strDescription) { m_strDescription = strDescription; }

private:
    std::uint32_t m_ulRecordId = 0;
    StringC m_strCreator;
    StringC m_strDescription;
};

using TaskItemPtrT = GMP::RefCountPtrC<TaskItemC>;

// The ordering of item lists: mode 1 by name ascending, mode 2 by value, larger first
// (for tasks: the newest use first). Other modes and null items are reported.
class CompareLastUsedItems
{
public:
    enum SortModeE : long
    {
        SORT_ByName = 1,
        SORT_ByValue = 2
    };

    explicit CompareLastUsedItems(long lSortMode) : m_lSortMode(lSortMode) {}

    bool operator()(const LastUsedItemC* poLeft, const LastUsedItemC* poRight) const;
    template <class T>
    bool operator()(const GMP::RefCountPtrC<T>& spLeft, const GMP::RefCountPtrC<T>& spRight) const
    {
        return (*this)(spLeft.Get(), spRight.Get());
    }

private:
    long m_lSortMode;
};
} // namespace CV
