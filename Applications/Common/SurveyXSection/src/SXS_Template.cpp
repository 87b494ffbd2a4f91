/*
 * Reads and writes one cross-section template, which is kept in a job attachment of its own.
 * ReadTemplate opens the attachment, attaches the accessor to its record and fills the element
 * list; WriteTemplate opens it afresh, lets the elements write through the accessor and stores the
 * accessor's result. The accessor and the open attachment are shared state for the length of such
 * a call, and both methods release them before they return. Elements borrow the accessor only
 * while they are being read or written.
 */
#include "SXS_Template.h"

#include "ABL/ReportDbError.h"
#include "GUI/BusyIndicatorC.h"
#include "ODM/DbErrorC.h"
#include "SXS_Utilities.h"
#include "UTL/Report.h"

namespace SXS
{
// An attachment still open at this point is reported, because reading and writing are meant to
// release it themselves.
TemplateC::~TemplateC()
{
    if (m_poJobAttachment != nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
}

TemplateC::TemplateC(const TemplateC& oOther)
{
    CopyContent(oOther);
}

TemplateC& TemplateC::operator=(const TemplateC& oOther)
{
    if (this != &oOther)
    {
        CopyContent(oOther);
    }
    return *this;
}

// Copies the template's content and its database pointer. The open attachment, its reference and
// the accessor are left out, so two templates do not share one open record.
void TemplateC::CopyContent(const TemplateC& oOther)
{
    m_strName = oOther.m_strName;
    m_vecElements = oOther.m_vecElements;
    m_ucAttributeNum = oOther.m_ucAttributeNum;
    m_bShowAttribute = oOther.m_bShowAttribute;
    m_bAttributeSettingsSet = oOther.m_bAttributeSettingsSet;
    m_poDatabase = oOther.m_poDatabase;
}

// The index is padded to two digits: 3 gives "SxsTemplate03". Reading and writing both use this
// name, so a change here would lose the templates already stored.
StringC TemplateC::AttachmentName(unsigned char ucTemplateIndex)
{
    return StringC::Format(L"%s%02d", L"SxsTemplate", ucTemplateIndex);
}

SxsResultE TemplateC::CheckDbxElements()
{
    GUI::BusyIndicatorC oBusy(true);
    for (TemplateElementC& oElement : m_vecElements)
    {
        // Each element needs the database before its check. The first failure ends the loop and is
        // returned, leaving later elements unchecked.
        oElement.SetDatabase(m_poDatabase);
        const SxsResultE eResult = oElement.CheckDbxElements();
        if (eResult != Sxs_Ok)
        {
            return eResult;
        }
    }
    return Sxs_Ok;
}

void TemplateC::ReleaseJobAttachment()
{
    // The accessor works on the attachment's record, so it is detached before the attachment is
    // destroyed.
    if (m_bAccessorAttached)
    {
        m_oTemplateAccessor.Detach();
        m_bAccessorAttached = false;
    }
    m_poJobAttachment.reset();
}

SxsResultE TemplateC::ReadJobAttachment(unsigned char ucTemplateIndex)
{
    if (m_bJobAttachmentRead)
    {
        return Sxs_Ok;
    }
    const SxsResultE eResult = UtilitiesC::OpenJobAttachment(m_poDatabase, AttachmentName(ucTemplateIndex),
                                                             m_oRefJobAttachment, m_poJobAttachment);
    m_bJobAttachmentRead = true;
    return eResult;
}

// Drops what an earlier call opened and clears the flag, as ReadJobAttachment would otherwise
// return without opening anything. The result is Sxs_Ok even if nothing was attached, so
// WriteTemplate tests m_bAccessorAttached instead.
SxsResultE TemplateC::AttachTemplateAccessor(unsigned char ucTemplateIndex)
{
    m_oRefJobAttachment.Release();
    m_poJobAttachment.reset();
    m_bJobAttachmentRead = false;
    m_bAccessorAttached = false;
    // A job that refused the attachment has shown its box; nothing is attached then.
    ReadJobAttachment(ucTemplateIndex);
    if (m_poJobAttachment == nullptr || m_poJobAttachment->GetRecord() == nullptr)
    {
        return Sxs_Ok;
    }
    m_oTemplateAccessor.Attach(*m_poJobAttachment->GetRecord());
    m_bAccessorAttached = true;
    return Sxs_Ok;
}

SxsResultE TemplateC::WriteJobAttachment()
{
    // The accessor writes into a record of its own.
    return UtilitiesC::StoreJobAttachment(m_oRefJobAttachment, m_poJobAttachment.get(),
                                          m_bAccessorAttached ? m_oTemplateAccessor.GetResult() : nullptr);
}

SxsResultE TemplateC::ReadTemplate(unsigned char ucT)
{
    m_vecElements.clear();
    // A job that refused the attachment has shown its box.
    ReadJobAttachment(ucT);
    if (!m_bAccessorAttached)
    {
        if (m_poJobAttachment == nullptr || m_poJobAttachment->GetRecord() == nullptr)
        {
            ReleaseJobAttachment();
            return Sxs_Error;
        }
        m_oTemplateAccessor.Attach(*m_poJobAttachment->GetRecord());
        m_bAccessorAttached = true;
    }
    unsigned char ucNumberOfElement = m_oTemplateAccessor.GetNumOfElements(ucT);
    m_oTemplateAccessor.GetTemplateName(ucT, m_strName);
    m_ucAttributeNum = m_oTemplateAccessor.GetAttributeNum(ucT);
    m_bShowAttribute = m_oTemplateAccessor.GetShowAttribute(ucT);
    // A stored count above the limit is reported and cut down, which bounds the loop below.
    if (ucNumberOfElement > MAX_NUM_OF_ELEMENTS_IN_TEMPLATE)
    {
        UTL_ASSERT_TEXT("MAX_NUM_OF_ELEMENTS_IN_TEMPLATE>=ucNumberOfElement");
        ucNumberOfElement = MAX_NUM_OF_ELEMENTS_IN_TEMPLATE;
    }
    // This result stands if the template has no elements, which lets the caller tell an empty
    // template from a failed read.
    SxsResultE eSE = Sxs_EmptyTemplate;
    // Shared by the elements of this one read. It is a local map, so each element's pointer to it
    // is cleared before the element is copied into the list.
    TemplateElementC::KnownCodesT mapKnownCodes;
    for (unsigned char ucElementIndex = 0; ucElementIndex < ucNumberOfElement; ++ucElementIndex)
    {
        TemplateElementC oTemplateElement;
        oTemplateElement.m_poTemplateAccessor = &m_oTemplateAccessor;
        oTemplateElement.m_poDatabase = m_poDatabase;
        oTemplateElement.m_pmapKnownCodes = &mapKnownCodes;
        eSE = oTemplateElement.ReadElement(ucT, ucElementIndex);
        if (eSE != Sxs_Ok)
        {
            UTL_ASSERT_TEXT("Sxs_Ok == eSE");
        }
        oTemplateElement.m_ucAttributeNum = m_ucAttributeNum;
        oTemplateElement.m_bShowAttribute = m_bShowAttribute;
        if (oTemplateElement.m_ucNumber != ucElementIndex + 1)
        {
            UTL_ASSERT_TEXT("oTemplateElement.m_ucNumber==(ucElementIndex+1)");
        }
        // Numbers count from one: the element at index 0 has number 1. A different stored number
        // is reported and replaced.
        oTemplateElement.m_ucNumber = static_cast<unsigned char>(ucElementIndex + 1);
        oTemplateElement.m_poTemplateAccessor = nullptr;
        oTemplateElement.m_pmapKnownCodes = nullptr;
        if (eSE == Sxs_Ok)
        {
            m_vecElements.push_back(oTemplateElement);
        }
    }
    ReleaseJobAttachment();
    return eSE;
}

SxsResultE TemplateC::WriteTemplate(unsigned char ucT)
{
    AttachTemplateAccessor(ucT);
    if (!m_bAccessorAttached)
    {
        ReleaseJobAttachment();
        return Sxs_Error;
    }
    if (m_vecElements.size() > MAX_NUM_OF_ELEMENTS_IN_TEMPLATE)
    {
        UTL_ASSERT_TEXT("MAX_NUM_OF_ELEMENTS_IN_TEMPLATE >= m_vecElements.size()");
    }
    unsigned char ucElementIndex = 0;
    for (TemplateElementC& oElement : m_vecElements)
    {
        // Elements beyond the limit are not written, and the count stored further down is the
        // number that was.
        if (ucElementIndex >= MAX_NUM_OF_ELEMENTS_IN_TEMPLATE)
        {
            UTL_ASSERT_TEXT("false");
            break;
        }
        oElement.m_poTemplateAccessor = &m_oTemplateAccessor;
        oElement.m_poDatabase = m_poDatabase;
        if (oElement.m_ucNumber != ucElementIndex + 1)
        {
            UTL_ASSERT_TEXT("(*oVecIter).m_ucNumber==(ucElementIndex+1)");
        }
        oElement.m_ucNumber = static_cast<unsigned char>(ucElementIndex + 1);
        const SxsResultE eResult = oElement.WriteElement(ucT, ucElementIndex);
        // Cleared before the result is tested, so a failed write leaves no borrowed accessor in
        // the element either.
        oElement.m_poTemplateAccessor = nullptr;
        if (eResult != Sxs_Ok)
        {
            // The transient copy goes with the failed write: the job keeps what it had.
            ReleaseJobAttachment();
            return eResult;
        }
        if (m_bAttributeSettingsSet)
        {
            oElement.m_ucAttributeNum = m_ucAttributeNum;
            oElement.m_bShowAttribute = m_bShowAttribute;
        }
        ++ucElementIndex;
    }
    SxsResultE eSE = Sxs_Ok;
    // A database error becomes Sxs_Error here, so the release below is still reached.
    try
    {
        m_oTemplateAccessor.SetNumOfElements(ucT, ucElementIndex);
        m_oTemplateAccessor.SetTemplateName(ucT, m_strName);
        if (m_bAttributeSettingsSet)
        {
            m_oTemplateAccessor.SetAttributeNum(ucT, m_ucAttributeNum);
            m_oTemplateAccessor.SetShowAttribute(ucT, m_bShowAttribute);
        }
        eSE = WriteJobAttachment();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
        eSE = Sxs_Error;
    }
    if (eSE != Sxs_Ok)
    {
        UTL_ASSERT_TEXT("Sxs_Ok==eSE");
    }
    ReleaseJobAttachment();
    // After a failed store the flag stays set, and the next write includes the attribute settings
    // again.
    if (eSE == Sxs_Ok)
    {
        m_bAttributeSettingsSet = false;
    }
    return eSE;
}
} // namespace SXS
