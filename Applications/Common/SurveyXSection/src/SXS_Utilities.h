#pragma once
#include <initializer_list>
#include <memory>
#include "Common/StringC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbJobAttachmentC.h"
#include "SXS_Definitions.h"

namespace ODM
{
class DbDatabaseC;
}
namespace GUI
{
class FunctionKeyI;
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
    // The attachment of that name found, else made, and its transient copy; Sxs_Error when
    // there is no attachment or no copy (a refusal of the job shown).
    static SxsResultE OpenJobAttachment(ODM::DbDatabaseC* poDatabase, const StringC& strName,
                                        ODM::DbJobAttachmentC& rRef, std::unique_ptr<ODM::DbJobAttachmentC>& rpoCopy);
    // The fields an accessor wrote (its own record, when given) into the transient copy,
    // and the copy stored into the attachment.
    static SxsResultE StoreJobAttachment(const ODM::DbJobAttachmentC& oRef, ODM::DbJobAttachmentC* poCopy,
                                         const ODM::DbGenericResultC* poAccessorRecord);
    static SxsCodeTypeE GetSxsCodeType(long lDbCodeType);
    // A key offered with its caption (text module and token), or taken off.
    struct OfferedKeyS
    {
        unsigned short unIndex;
        bool bOffered;
        long lModule;
        unsigned long ulToken;
    };
    static void OfferKeys(GUI::FunctionKeyI& oKeys, std::initializer_list<OfferedKeyS> lstKeys);
    // The no-code placeholder that stands for an element without code.
    static StringC NoCodeText();
};
} // namespace SXS
