#pragma once
#include "Common/StringC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbObjectC.h"

namespace ODM
{
// A named attachment of a job carrying one generic record.
class DbJobAttachmentC
{
public:
    DbJobAttachmentC() = default;
    DbJobAttachmentC(const DbObjectC& oRef, const StringC& strName, const DbGenericResultC& oRecord)
        : m_oRef(oRef), m_strName(strName), m_oRecord(oRecord) {}

    bool IsNull() const { return m_oRef.IsNull(); }
    const DbObjectC& GetHandle() const { return m_oRef; }
    const StringC& GetName() const { return m_strName; }
    DbGenericResultC* GetRecord() { return &m_oRecord; }
    const DbGenericResultC* GetRecord() const { return &m_oRecord; }
    // Makes the reference designate nothing.
    void Release() { *this = DbJobAttachmentC(); }

private:
    DbObjectC m_oRef;
    StringC m_strName;
    DbGenericResultC m_oRecord;
};
} // namespace ODM
