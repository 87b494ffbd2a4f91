#include "SXS_Utilities.h"

#include "ABL/ReportDbError.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbTransactionC.h"
#include "UTL/Report.h"

namespace SXS
{
ODM::DbJobAttachmentC UtilitiesC::FindJobAttachment(ODM::DbDatabaseC* poDatabase, const StringC& strName)
{
    if (strName.IsEmpty() || poDatabase == nullptr)
    {
        return ODM::DbJobAttachmentC();
    }
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(0);
        ODM::DbJobAttachmentC oRef = poDatabase->FindAttachment(strName);
        oTransaction.Commit();
        return oRef;
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
        return ODM::DbJobAttachmentC();
    }
}

ODM::DbJobAttachmentC UtilitiesC::FindOrCreateJobAttachment(ODM::DbDatabaseC* poDatabase, const StringC& strName)
{
    if (strName.IsEmpty() || poDatabase == nullptr)
    {
        return ODM::DbJobAttachmentC();
    }
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1);
        ODM::DbJobAttachmentC oRef = poDatabase->FindOrCreateAttachment(strName, 2);
        oTransaction.Commit();
        UTL_VERIFY(!oRef.IsNull());
        return oRef;
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
        return ODM::DbJobAttachmentC();
    }
}

bool UtilitiesC::CreateTransientJobAttachment(const ODM::DbJobAttachmentC& oRef,
                                              std::unique_ptr<ODM::DbJobAttachmentC>& rpoJobAttachment)
{
    if (oRef.IsNull())
    {
        return false;
    }
    if (rpoJobAttachment != nullptr)
    {
        UTL_ASSERT_TEXT("0==poJobAttachment");
        rpoJobAttachment.reset();
    }
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(0);
        rpoJobAttachment = oRef.GetHandle().GetDatabase()->CopyAttachment(oRef);
        oTransaction.Commit();
        return rpoJobAttachment != nullptr;
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
        rpoJobAttachment.reset();
        return false;
    }
}

bool UtilitiesC::WriteJobAttachment(const ODM::DbJobAttachmentC& oRef, ODM::DbJobAttachmentC* poJobAttachment)
{
    if (oRef.IsNull() || poJobAttachment == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1);
        oRef.GetHandle().GetDatabase()->StoreAttachmentRecord(oRef, *poJobAttachment->GetRecord());
        oTransaction.Commit();
        return true;
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
        return false;
    }
}

bool UtilitiesC::DeleteJobAttachment(ODM::DbJobAttachmentC& oRef)
{
    if (oRef.IsNull())
    {
        return false;
    }
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1);
        ODM::DbJobAttachmentC oDeleted = oRef;
        oRef.GetHandle().GetDatabase()->DeleteAttachment(oDeleted);
        oTransaction.Commit();
        oRef.Release();
        return true;
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
        return false;
    }
}

ODM::DbGenericResultC UtilitiesC::FindGenericResult(const char* pszName, ODM::DbDatabaseC* poDatabase)
{
    if (poDatabase == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poDatabase");
        return ODM::DbGenericResultC();
    }
    if (pszName == nullptr || *pszName == '\0')
    {
        return ODM::DbGenericResultC();
    }
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(0);
        ODM::DbGenericResultC oFound;
        for (const ODM::DbGenericResultC& oRecord : poDatabase->ListRecords(ODM::DbObjectC(), pszName, nullptr))
        {
            oFound = oRecord;
            break;
        }
        oTransaction.Commit();
        return oFound;
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
        return ODM::DbGenericResultC();
    }
}

SxsCodeTypeE UtilitiesC::GetSxsCodeType(long lDbCodeType)
{
    switch (lDbCodeType)
    {
    case 2: return SCT_FreeCode;
    case 3:
    case 4:
    case 5: return SCT_ThematicCodes;
    default: return SCT_Undefined;
    }
}

StringC UtilitiesC::NoCodeText()
{
    return StringC(0, TXT_NoCode);
}
} // namespace SXS
