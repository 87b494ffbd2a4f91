/*
 * Wraps access to job attachments and generic results in transactions and turns database errors
 * into null references or false, and also holds small helpers for code types, function keys and
 * texts. An attachment is edited through a copy: OpenJobAttachment finds or makes it and supplies
 * the transient copy, the caller changes that copy, and StoreJobAttachment writes it back. Read
 * operations begin their transaction with 0, those that change the job with 1.
 */
#include "SXS_Utilities.h"

#include "ABL/ReportDbError.h"
#include "GUI/AppC.h"
#include "GUI/FunctionKeyI.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbTransactionC.h"
#include "UTL/Report.h"

namespace SXS
{
// A null reference stands alike for an empty name, no database, no such attachment and a database
// error that was reported.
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
        // UTL_VERIFY only checks the reference; callers still have to test it for null.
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
    // A copy still held by the caller is reported and discarded before the new one is made, so
    // unsaved changes in it are lost. OpenJobAttachment resets its pointer beforehand for this
    // reason.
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
        // After an error the pointer is empty, matching the false result.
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
        // Just the record of the copy is stored; oRef decides which attachment receives it.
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
        // The deletion works on a second reference. The caller's own is released only after the
        // commit, so it is still set if a database error is caught.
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
        // Takes the first record listed under the name and ignores further ones; with none, the
        // result stays a null reference.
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

// Looks for the attachment first, so that an existing one is opened without a changing
// transaction. On Sxs_Error the reference may still be set, when the attachment was there but its
// copy failed; the copy is then empty.
SxsResultE UtilitiesC::OpenJobAttachment(ODM::DbDatabaseC* poDatabase, const StringC& strName,
                                         ODM::DbJobAttachmentC& rRef, std::unique_ptr<ODM::DbJobAttachmentC>& rpoCopy)
{
    rpoCopy.reset();
    rRef = FindJobAttachment(poDatabase, strName);
    if (rRef.IsNull())
    {
        rRef = FindOrCreateJobAttachment(poDatabase, strName);
    }
    // A job that refused the attachment or its copy has shown its box.
    if (rRef.IsNull() || !CreateTransientJobAttachment(rRef, rpoCopy))
    {
        return Sxs_Error;
    }
    return Sxs_Ok;
}

SxsResultE UtilitiesC::StoreJobAttachment(const ODM::DbJobAttachmentC& oRef, ODM::DbJobAttachmentC* poCopy,
                                          const ODM::DbGenericResultC* poAccessorRecord)
{
    if (oRef.IsNull() || poCopy == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return Sxs_Error;
    }
    if (poAccessorRecord != nullptr)
    {
        // The accessor's fields must be in the copy before the write, because the copy's record is
        // what gets stored. Without an accessor record the copy is written as it stands. If the
        // write fails, the copy keeps the fields taken over.
        poCopy->GetRecord()->CopyFieldsFrom(*poAccessorRecord);
    }
    return WriteJobAttachment(oRef, poCopy) ? Sxs_Ok : Sxs_Error;
}

// Maps the database's code type to the survey's own: 2 gives SCT_FreeCode, 3 to 5 give
// SCT_ThematicCodes, and other values, such as 1 or 6, give SCT_Undefined.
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

// Keys missing from the list keep their state, so a key to be taken off must be listed with
// bOffered false.
void UtilitiesC::OfferKeys(GUI::FunctionKeyI& oKeys, std::initializer_list<OfferedKeyS> lstKeys)
{
    for (const OfferedKeyS& oKey : lstKeys)
    {
        if (oKey.bOffered)
        {
            oKeys.SetFunctionKey(oKey.unIndex, GUI::TextKey(oKey.lModule, oKey.ulToken));
        }
        else
        {
            oKeys.ClearFunctionKey(oKey.unIndex);
        }
    }
    // One update after the loop covers all the keys changed above.
    GUI::AppC::UpdateFunctionKeys();
}

StringC UtilitiesC::NoCodeText()
{
    return StringC(0, TXT_NoCode);
}
} // namespace SXS
