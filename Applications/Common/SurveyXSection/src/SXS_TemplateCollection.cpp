/*
 * Loads the job's templates into memory and writes them back as a header attachment plus one
 * attachment for each template. Reading opens the header, attaches the accessor to its record,
 * takes the count and the last used name, and then lets each TemplateC read itself by index.
 * Writing deletes what the job holds, stores the templates under consecutive indexes and stores
 * the header last, inside one transaction. The header copy and the accessor are shared by these
 * steps: the accessor must be attached before a field is touched and detached before the copy is
 * dropped. The count of the last read or write tells the next write which attachments to delete.
 */
#include "SXS_TemplateCollection.h"

#include "ABL/ReportDbError.h"
#include "GUI/BusyIndicatorC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbTransactionC.h"
#include "SXS_Utilities.h"
#include "UTL/Report.h"

namespace SXS
{
const wchar_t* const TemplateCollectionC::HEADER_NAME = L"SxsTemplates";

// The header copy has to be released before the collection goes; ReadTemplates and WriteTemplates
// do so at their end. A copy still held here trips the assertion.
TemplateCollectionC::~TemplateCollectionC()
{
    if (m_poJobAttachment != nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
}

// Gives the count of the last read or successful write, not the size of the vector, and SXS_NONE
// before the first one. A difference between the two, for instance after a template was added in
// memory, is only asserted.
unsigned char TemplateCollectionC::GetNumOfTemplates() const
{
    if (m_ucNumOfTemplatesReadFromDbx == SXS_NONE)
    {
        UTL_ASSERT_TEXT("0xff!=m_ucNumOfTemplatesReadFromDbx");
    }
    else if (m_vecTemplates.size() != m_ucNumOfTemplatesReadFromDbx)
    {
        UTL_ASSERT_TEXT("m_vecTemplates.size()==m_ucNumOfTemplatesReadFromDbx");
    }
    return m_ucNumOfTemplatesReadFromDbx;
}

// The first template with the name wins, and oTemplate receives its content without the attachment
// state. When nothing matches, oTemplate stays untouched and the index, if asked for, is SXS_NONE.
SxsResultE TemplateCollectionC::GetTemplate(const StringC& strName, TemplateC& oTemplate, unsigned char* pucIndex) const
{
    if (pucIndex != nullptr)
    {
        *pucIndex = SXS_NONE;
    }
    if (strName.IsEmpty())
    {
        return Sxs_NotFound;
    }
    unsigned char ucIndex = 0;
    for (const TemplateC& oCandidate : m_vecTemplates)
    {
        if (oCandidate.m_strName == strName)
        {
            oTemplate = oCandidate;
            if (pucIndex != nullptr)
            {
                *pucIndex = ucIndex;
            }
            return Sxs_Ok;
        }
        ++ucIndex;
    }
    return Sxs_NotFound;
}

void TemplateCollectionC::ReleaseJobAttachment()
{
    if (m_bAccessorAttached)
    {
        // The accessor works on the record of m_poJobAttachment, so it lets go before that object
        // is deleted.
        m_oTemplateAccessor.Detach();
        m_bAccessorAttached = false;
    }
    // m_bJobAttachmentRead may stay true here: ReadJobAttachment also tests the pointer and opens
    // the header again.
    m_poJobAttachment.reset();
}

void TemplateCollectionC::ForgetJobAttachment()
{
    ReleaseJobAttachment();
    m_oRefJobAttachment.Release();
    m_bJobAttachmentRead = false;
}

SxsResultE TemplateCollectionC::ReadJobAttachment(bool bForceRead)
{
    // The flag alone is not enough, because ReleaseJobAttachment drops the copy and leaves the
    // flag set.
    if (m_bJobAttachmentRead && !bForceRead && m_poJobAttachment != nullptr)
    {
        return Sxs_Ok;
    }
    const SxsResultE eResult =
        UtilitiesC::OpenJobAttachment(m_poDatabase, HEADER_NAME, m_oRefJobAttachment, m_poJobAttachment);
    m_bJobAttachmentRead = true;
    return eResult;
}

SxsResultE TemplateCollectionC::AttachTemplateAccessor()
{
    if (m_bAccessorAttached)
    {
        return Sxs_Ok;
    }
    // A job that refused the attachment has shown its box.
    ReadJobAttachment(false);
    // The result of the read above is not used; whether there is a record to attach to decides.
    if (m_poJobAttachment == nullptr || m_poJobAttachment->GetRecord() == nullptr)
    {
        return Sxs_Error;
    }
    m_oTemplateAccessor.Attach(*m_poJobAttachment->GetRecord());
    m_bAccessorAttached = true;
    return Sxs_Ok;
}

// Without an attached accessor a null result is passed, so field changes reach the job only while
// the accessor is attached.
SxsResultE TemplateCollectionC::WriteJobAttachment()
{
    // The accessor writes into a record of its own.
    return UtilitiesC::StoreJobAttachment(m_oRefJobAttachment, m_poJobAttachment.get(),
                                          m_bAccessorAttached ? m_oTemplateAccessor.GetResult() : nullptr);
}

SxsResultE TemplateCollectionC::ReadTemplates(bool bForceRead)
{
    GUI::BusyIndicatorC oBusy(true);
    // One read over the whole collection: the attachments and the code look-ups share one
    // lock of the job file instead of taking and dropping it for every query.
    ODM::DbTransactionC oTransaction;
    oTransaction.Begin(0);
    m_vecTemplates.clear();
    // A job that refused the attachment has shown its box.
    ReadJobAttachment(bForceRead);
    if (AttachTemplateAccessor() != Sxs_Ok)
    {
        ForgetJobAttachment();
        return Sxs_Error;
    }
    // Name and count are copied into members now, because the header is released at the end of the
    // read.
    m_oTemplateAccessor.GetTemplateNameLast(m_strTemplateNameLast);
    m_ucNumOfTemplatesReadFromDbx = m_oTemplateAccessor.GetNumOfTemplates();
    // The count comes from stored data and is held to the limit before it drives the loop.
    if (m_ucNumOfTemplatesReadFromDbx > MAX_NUM_OF_TEMPLATES)
    {
        UTL_ASSERT_TEXT("MAX_NUM_OF_TEMPLATES>=m_ucNumOfTemplatesReadFromDbx");
        m_ucNumOfTemplatesReadFromDbx = MAX_NUM_OF_TEMPLATES;
    }
    SxsResultE eSE = Sxs_Ok;
    for (unsigned char ucT = 0; ucT < m_ucNumOfTemplatesReadFromDbx; ++ucT)
    {
        TemplateC oTemplate;
        oTemplate.m_poDatabase = m_poDatabase;
        oTemplate.m_bJobAttachmentRead = false;
        eSE = oTemplate.ReadTemplate(ucT);
        if (eSE != Sxs_Ok)
        {
            UTL_ASSERT_TEXT("Sxs_Ok == eSE");
            continue;
        }
        // The copy in the vector takes only the content; the attachment state stays with the local
        // object and ends with it in this pass.
        m_vecTemplates.push_back(oTemplate);
    }
    ReleaseJobAttachment();
    oTransaction.Commit();
    return eSE;
}

// Deletes by the stored count, not by m_vecTemplates, which may have changed since the read: with
// a count of 3 the attachments with indexes 0, 1 and 2 go, even if the vector now holds five
// templates. An attachment that is not found is asserted and passed over, while a failed deletion
// ends the loop with Sxs_Error.
SxsResultE TemplateCollectionC::DeleteAllUsedJobAttachment()
{
    SxsResultE eResult = Sxs_Ok;
    if (m_oRefJobAttachment.IsNull())
    {
        // After a write that failed the header is looked up afresh.
        m_oRefJobAttachment = UtilitiesC::FindJobAttachment(m_poDatabase, HEADER_NAME);
    }
    if (m_oRefJobAttachment.IsNull())
    {
        UTL_ASSERT_TEXT("!m_oRefJobAttachment.IsNull()");
    }
    else if (!UtilitiesC::DeleteJobAttachment(m_oRefJobAttachment))
    {
        UTL_ASSERT_TEXT("UtilitiesC::DeleteJobAttachment( m_oRefJobAttachment )");
        eResult = Sxs_Error;
    }
    m_poJobAttachment.reset();
    // SXS_NONE means that no count is known; used as a number it would send the loop through
    // indexes that were never stored.
    const unsigned char ucStored = m_ucNumOfTemplatesReadFromDbx == SXS_NONE ? 0 : m_ucNumOfTemplatesReadFromDbx;
    for (unsigned char ucT = 0; ucT < ucStored && eResult == Sxs_Ok; ++ucT)
    {
        ODM::DbJobAttachmentC oRefJobAttachment =
            UtilitiesC::FindJobAttachment(m_poDatabase, TemplateC::AttachmentName(ucT));
        if (oRefJobAttachment.IsNull())
        {
            UTL_ASSERT_TEXT("!oRefJobAttachment.IsNull()");
        }
        else if (!UtilitiesC::DeleteJobAttachment(oRefJobAttachment))
        {
            UTL_ASSERT_TEXT("UtilitiesC::DeleteJobAttachment( oRefJobAttachment )");
            eResult = Sxs_Error;
        }
    }
    return eResult;
}

SxsResultE TemplateCollectionC::WriteAll()
{
    if (DeleteAllUsedJobAttachment() != Sxs_Ok)
    {
        UTL_ASSERT_TEXT("Sxs_Ok==DeleteAllUsedJobAttachment()");
        return Sxs_Error;
    }
    // The reference still points to the header just deleted. Dropping it, together with the read
    // flag, makes the next read look the header up anew.
    ForgetJobAttachment();
    // A job that refused the attachment has shown its box.
    ReadJobAttachment(false);
    if (AttachTemplateAccessor() != Sxs_Ok)
    {
        return Sxs_Error;
    }
    if (m_vecTemplates.size() > MAX_NUM_OF_TEMPLATES)
    {
        UTL_ASSERT_TEXT("MAX_NUM_OF_TEMPLATES >= m_vecTemplates.size()");
    }
    unsigned char ucWritten = 0;
    for (TemplateC& oTemplate : m_vecTemplates)
    {
        // Templates beyond the limit are not stored, and the header counts only those written.
        if (ucWritten >= MAX_NUM_OF_TEMPLATES)
        {
            UTL_ASSERT_TEXT("false");
            break;
        }
        oTemplate.m_poDatabase = m_poDatabase;
        if (oTemplate.WriteTemplate(ucWritten) != Sxs_Ok)
        {
            UTL_ASSERT_TEXT("false");
            return Sxs_Error;
        }
        ++ucWritten;
    }
    // The header is filled after the loop, so its count matches the attachments written: four
    // templates get the indexes 0 to 3 and the count 4.
    m_oTemplateAccessor.SetNumOfTemplates(ucWritten);
    m_oTemplateAccessor.SetTemplateNameLast(m_strTemplateNameLast);
    const SxsResultE eSE = WriteJobAttachment();
    if (eSE != Sxs_Ok)
    {
        UTL_ASSERT_TEXT("Sxs_Ok==eSE");
        return eSE;
    }
    m_ucNumOfTemplatesReadFromDbx = ucWritten;
    return Sxs_Ok;
}

SxsResultE TemplateCollectionC::WriteTemplates()
{
    GUI::BusyIndicatorC oBusy(true);
    // The count and the flags are kept for a failed write, because a rollback restores the job's
    // data but not the members in memory.
    const unsigned char ucStoredBefore = m_ucNumOfTemplatesReadFromDbx;
    std::vector<bool> vecSettingsSet;
    for (const TemplateC& oTemplate : m_vecTemplates)
    {
        vecSettingsSet.push_back(oTemplate.m_bAttributeSettingsSet);
    }
    SxsResultE eResult = Sxs_Error;
    try
    {
        // The transaction lives inside the try block, so it is already destroyed when the handler
        // runs.
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1);
        eResult = WriteAll();
        if (eResult == Sxs_Ok)
        {
            oTransaction.Commit();
        }
        else
        {
            oTransaction.Abort();
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
        // eResult can already be Sxs_Ok here, when WriteAll succeeded and Commit threw. It has to
        // be reset, or the restoring below would be skipped.
        eResult = Sxs_Error;
    }
    ReleaseJobAttachment();
    if (eResult != Sxs_Ok)
    {
        // The rollback brought the old attachments back: the next write deletes those.
        m_ucNumOfTemplatesReadFromDbx = ucStoredBefore;
        // The reference may belong to a header created in the transaction that was undone, so the
        // next access has to search again.
        ForgetJobAttachment();
        for (size_t n = 0; n < m_vecTemplates.size(); ++n)
        {
            m_vecTemplates[n].m_bAttributeSettingsSet = vecSettingsSet[n];
        }
    }
    return eResult;
}

// Leaves the header as it found it: a copy or an accessor that was already in use stays, and what
// this call opened is closed again. A fresh read is forced only when no copy is held.
SxsResultE TemplateCollectionC::WriteTemplateNameLastUsed()
{
    const bool bHeld = m_poJobAttachment != nullptr;
    SxsResultE eResult = ReadJobAttachment(!bHeld);
    if (eResult == Sxs_Ok)
    {
        const bool bAttachedHere = !m_bAccessorAttached;
        if (AttachTemplateAccessor() != Sxs_Ok)
        {
            eResult = Sxs_Error;
        }
        else
        {
            try
            {
                m_oTemplateAccessor.SetTemplateNameLast(m_strTemplateNameLast);
                eResult = WriteJobAttachment();
            }
            catch (const ODM::DbErrorC& oError)
            {
                ABL::ReportDbError(oError, true);
                eResult = Sxs_Error;
            }
            if (bAttachedHere)
            {
                // Detached before the copy may be dropped below, as the accessor must not outlast
                // its record.
                m_oTemplateAccessor.Detach();
                m_bAccessorAttached = false;
            }
        }
    }
    if (!bHeld)
    {
        m_poJobAttachment.reset();
    }
    return eResult;
}
} // namespace SXS
