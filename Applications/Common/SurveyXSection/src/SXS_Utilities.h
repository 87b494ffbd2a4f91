#pragma once
#include <memory>
#include "Common/StringC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbJobAttachmentC.h"
#include "SXS_Definitions.h"

namespace ODM
{
class DbDatabaseC;
}

namespace SXS
{
// The cross-section survey's access to job attachments. Every operation works in the
// caller's open transaction on the job, else in one of its own; a database error is
// reported and answered as a null reference or false.
class UtilitiesC
{
public:
    virtual ~UtilitiesC() = default;

    static ODM::DbJobAttachmentC FindJobAttachment(ODM::DbDatabaseC* poDatabase, const StringC& strName);
    static ODM::DbJobAttachmentC FindOrCreateJobAttachment(ODM::DbDatabaseC* poDatabase, const StringC& strName);
    // The pointer receives a copy of the attachment whose record lives in memory only.
    static bool CreateTransientJobAttachment(const ODM::DbJobAttachmentC& oRef,
                                             std::unique_ptr<ODM::DbJobAttachmentC>& rpoJobAttachment);
    // The transient record's fields replace those of the stored attachment.
    static bool WriteJobAttachment(const ODM::DbJobAttachmentC& oRef, ODM::DbJobAttachmentC* poJobAttachment);
    // The reference is released once the attachment is deleted.
    static bool DeleteJobAttachment(ODM::DbJobAttachmentC& oRef);
    static ODM::DbGenericResultC FindGenericResult(const char* pszName, ODM::DbDatabaseC* poDatabase);
    static SxsCodeTypeE GetSxsCodeType(long lDbCodeType);
    // The no-code placeholder that stands for an element without code.
    static StringC NoCodeText();
};
} // namespace SXS
