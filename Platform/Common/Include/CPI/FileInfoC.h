/*
 * Carries the name, attributes, size and times of one entry found by a FileIteratorC search. Set
 * replaces all five values together, so nothing of an earlier entry remains when an object is used
 * again.
 */
#pragma once
#include "Common/StringC.h"
#include <cstdint>

namespace CPI
{
// What a file search found for one entry.
class FileInfoC
{
public:
    static constexpr unsigned long ATTR_FOLDER = 0x10;

    virtual ~FileInfoC() = default;

    const StringC& GetName() const { return m_strName; }
    unsigned long GetAttributes() const { return m_ulAttributes; }
    // Tests one bit whatever others are set: 0x11 is a folder, 0x01 is not.
    bool IsFolder() const { return (m_ulAttributes & ATTR_FOLDER) != 0; }
    uint64_t GetSize() const { return m_ullSize; }
    // Seconds since 1970 (the platform's time values).
    int64_t GetCreationTime() const { return m_llCreationTime; }
    int64_t GetLastWriteTime() const { return m_llLastWriteTime; }

    void Set(const StringC& strName, unsigned long ulAttributes, uint64_t ullSize, int64_t llCreationTime,
             int64_t llLastWriteTime);

private:
    StringC m_strName;
    unsigned long m_ulAttributes = 0;
    uint64_t m_ullSize = 0;
    int64_t m_llCreationTime = 0;
    int64_t m_llLastWriteTime = 0;
};
} // namespace CPI
