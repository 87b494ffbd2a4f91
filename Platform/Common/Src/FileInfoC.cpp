/*
 * Fills the record of one file in a single call, replacing all five values so that nothing of an
 * earlier entry remains.
 */
#include "CPI/FileInfoC.h"

namespace CPI
{
void FileInfoC::Set(const StringC& strName, unsigned long ulAttributes, uint64_t ullSize, int64_t llCreationTime,
                    int64_t llLastWriteTime)
{
    m_strName = strName;
    m_ulAttributes = ulAttributes;
    m_ullSize = ullSize;
    m_llCreationTime = llCreationTime;
    m_llLastWriteTime = llLastWriteTime;
}
} // namespace CPI
