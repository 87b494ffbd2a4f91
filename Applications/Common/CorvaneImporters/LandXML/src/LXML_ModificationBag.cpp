/*
 * Records changes to an XML file by the position of the elements concerned, then writes the whole
 * document anew in one pass with the changes worked in. ElementFinderC runs a parser of its own to
 * find elements and their positions; the bag stores these with the object to write. Apply sorts
 * the items and reads the source again, and the start and end events compare the reading position
 * with the next item. Elements without an item are written as they are read, so the document need
 * not be held as a tree.
 */
#include "LXML_ModificationBag.h"
#include "CNV_File.h"
#include "CNV_LandXmlConverter.h"
#include "HAL/WideStrings.h"
#include "IO_File.h"
#include "IO_IOException.h"
#include "LXML_CrossSectsDocObjects.h"
#include "UTL/Report.h"
#include "UTL_Log.h"
#include "XML/XmlErrorC.h"
#include <algorithm>
#include <climits>
#include <fstream>
#include <iterator>
#include <limits>

namespace LXML
{
// Tests the element it is given before reading on, so the root itself can be a match. Reaching the
// end clears m_bSearching, after which FindNext and FindChild return nothing.
XML::RGCRefC<XML::XMLDocObjectC> ElementFinderC::ReadUntil(XML::RGCRefC<XML::XMLDocObjectC> spFound)
{
    while (spFound && HAL::CompareW(spFound->GetElementName(), m_strSearchType.c_str()) != 0)
    {
        spFound = m_pParser->ReadNext();
    }
    m_bSearching = static_cast<bool>(spFound);
    return spFound;
}

// Makes a new parser each time, so a search starts again at the root whatever was read before.
XML::RGCRefC<XML::XMLDocObjectC> ElementFinderC::FindFirst(const wchar_t* pszElement)
{
    m_pParser = std::make_unique<XML::ControllerC>(m_strPath.c_str());
    m_pParser->SetDefaultCreator(&XML::CreateDefaultDocObject);
    m_strSearchType = pszElement != nullptr ? pszElement : L"";
    return ReadUntil(m_pParser->ReadRoot());
}

XML::RGCRefC<XML::XMLDocObjectC> ElementFinderC::FindNext()
{
    if (!m_bSearching)
    {
        UTL_ASSERT_TEXT("m_pwszSearchType != 0");
        return {};
    }
    return ReadUntil(m_pParser->ReadNext());
}

// Moves the same parser as FindNext, so a later FindNext goes on from where this stopped, not from
// the parent.
XML::RGCRefC<XML::XMLDocObjectC> ElementFinderC::FindChild(const wchar_t* pszElement)
{
    if (!m_bSearching)
    {
        UTL_ASSERT_TEXT("m_pwszSearchType != 0");
        return {};
    }
    for (XML::RGCRefC<XML::XMLDocObjectC> sp = m_pParser->ReadFirstChild(); sp; sp = m_pParser->ReadNextSibling())
    {
        if (HAL::CompareW(sp->GetElementName(), pszElement) == 0)
        {
            return sp;
        }
    }
    return {};
}

// The code is compared only here: a FindNext after it stops at the next Feature whatever its code.
XML::RGCRefC<XML::XMLDocObjectC> ElementFinderC::FindFeature(const wchar_t* pszCode)
{
    for (XML::RGCRefC<XML::XMLDocObjectC> sp = FindFirst(L"Feature"); sp; sp = FindNext())
    {
        if (HAL::CompareW(sp->GetAttribute(L"code"), pszCode) == 0)
        {
            return sp;
        }
    }
    return {};
}

// Belongs to the element found last, so it must be taken before the next search step moves the
// parser.
int64_t ElementFinderC::GetCurrentPosition() const
{
    if (!m_pParser)
    {
        UTL_ASSERT_TEXT("m_pParser != 0");
        return 0;
    }
    return m_pParser->GetPosition();
}

ModificationBagC::~ModificationBagC() = default;

// The order of recording matters for items at one position, because the sort in Write keeps it.
void ModificationBagC::Record(int eType, int64_t llPosition, XML::RGCRefC<XML::XMLDocObjectC> spObject)
{
    m_vecItems.push_back({eType, std::move(spObject), llPosition});
}

void ModificationBagC::RemoveElement(const int64_t& llPosition, XML::RGCRefC<XML::XMLDocObjectC> spObject)
{
    Record(MT_Remove, llPosition, std::move(spObject));
}

void ModificationBagC::AddElement(const int64_t& llPosition, XML::RGCRefC<XML::XMLDocObjectC> spObject)
{
    Record(MT_AddElement, llPosition, std::move(spObject));
}

void ModificationBagC::ReplaceElement(const int64_t& llPosition, XML::RGCRefC<XML::XMLDocObjectC> spObject)
{
    Record(MT_Replace, llPosition, std::move(spObject));
}

void ModificationBagC::RenameElement(const int64_t& llPosition, XML::RGCRefC<XML::XMLDocObjectC> spObject)
{
    Record(MT_Rename, llPosition, std::move(spObject));
}

void ModificationBagC::RenameElements(const wchar_t* pszElement, const StringC& strOld, const StringC& strNew)
{
    ElementFinderC oFinder(GetPath());
    for (XML::RGCRefC<XML::XMLDocObjectC> sp = oFinder.FindFirst(pszElement); sp; sp = oFinder.FindNext())
    {
        if (strOld.CompareNoCase(StringC(sp->GetName())) == 0)
        {
            // The new name is set on the finder's object, which the item keeps; the writing pass
            // meets another object for the same element and copies the name from this one.
            sp->SetName(strNew.GetWStr());
            RenameElement(oFinder.GetCurrentPosition(), sp);
        }
    }
}

// Names must match exactly here, while RenameElements ignores case. A name listed twice records
// its element twice; the second item is passed over in writing but does count in
// CountModifications.
void ModificationBagC::RemoveElements(const wchar_t* pszElement, const std::vector<StringC>& vecNames)
{
    if (vecNames.empty())
    {
        return;
    }
    ElementFinderC oFinder(GetPath());
    for (XML::RGCRefC<XML::XMLDocObjectC> sp = oFinder.FindFirst(pszElement); sp; sp = oFinder.FindNext())
    {
        for (const StringC& strName : vecNames)
        {
            if (HAL::CompareW(strName.GetWStr(), sp->GetName()) == 0 && sp->GetName() != nullptr)
            {
                RemoveElement(oFinder.GetCurrentPosition(), sp);
            }
        }
    }
}

// Type 0 counts every item, but only without an element name: two removals and one renaming give 3
// for 0 and null. With an element name the type has to match as well.
int ModificationBagC::CountModifications(const int& nType, const wchar_t* pszElement) const
{
    return static_cast<int>(std::count_if(m_vecItems.begin(), m_vecItems.end(), [&](const ItemC& oItem) {
        if (pszElement == nullptr)
        {
            return nType == 0 || oItem.m_eType == nType;
        }
        return oItem.m_eType == nType && oItem.m_rDocObj &&
               HAL::CompareW(oItem.m_rDocObj->GetElementName(), pszElement) == 0;
    }));
}

// Without items this is the largest int64_t, which lies behind any real position.
int64_t ModificationBagC::GetFirstPosition() const
{
    int64_t llFirst = std::numeric_limits<int64_t>::max();
    for (const ItemC& oItem : m_vecItems)
    {
        llFirst = std::min(llFirst, oItem.m_llPosition);
    }
    return llFirst;
}

// A null path leaves the result in m_strText instead of a file. The target must not be the source,
// which is still being read while the target is written and must survive the deletion of a failed
// target.
bool ModificationBagC::Apply(const char* pszPath, CNV::ProgressI* pProgress)
{
    m_strText.clear();
    if (m_vecItems.empty())
    {
        return pszPath != nullptr ? IO::File::Copy(StringC::FromUtf8(GetPath()), StringC::FromUtf8(pszPath), true)
                                  : ReadUnchanged();
    }
    bool bWritten = false;
    try
    {
        bWritten = Write(pszPath, pProgress);
    }
    catch (const XML::XmlErrorC& oError)
    {
        UTL::Log::Instance().Message(125, StringC::FromUtf8(oError.GetMessage()).GetWStr(), static_cast<int>(GetPosition()));
    }
    catch (const IO::IOException& oError)
    {
        UTL::Log::Instance().Message(125, oError.GetMessage().GetWStr(), static_cast<int>(GetPosition()));
    }
    if (!bWritten)
    {
        // The writer was made on the target path, so it goes before that file is deleted.
        m_pWriter.reset();
        m_strText.clear();
        if (pszPath != nullptr)
        {
            IO::File::Delete(StringC::FromUtf8(pszPath));
        }
    }
    Reset();
    return bWritten;
}

// Binary mode keeps the bytes as they are stored; an empty file gives empty text and true.
bool ModificationBagC::ReadUnchanged()
{
    // Read through the stream buffer, which sets no end-of-file state on the stream: whether
    // the file opened and nothing failed while reading is what tells.
    std::ifstream oFile(GetPath(), std::ios::binary);
    if (!oFile.is_open())
    {
        return false;
    }
    m_strText.assign(std::istreambuf_iterator<char>(oFile), std::istreambuf_iterator<char>());
    return !oFile.bad();
}

bool ModificationBagC::Write(const char* pszPath, CNV::ProgressI* pProgress)
{
    m_pProgress = std::make_unique<CNV::ProgressStepC>(pProgress);
    const uint64_t ullSize = CNV::FileC::GetFileSize(GetPath());
    // Total and progress are both capped at INT_MAX, so for a source of 3 GB the progress stands
    // at its end once 2147483647 is passed.
    m_pProgress->SetTotal(static_cast<int>(std::min<uint64_t>(ullSize, INT_MAX)));
    // The sort has to be stable: elements added to one parent come out in the order they were
    // recorded, and an addition recorded after a replacement stays behind it.
    std::stable_sort(m_vecItems.begin(), m_vecItems.end(),
                     [](const ItemC& a, const ItemC& b) { return a.m_llPosition < b.m_llPosition; });
    SetDefaultCreator(&XML::CreateDefaultDocObject);
    DropDefaultChildren();
    m_pWriter = pszPath != nullptr ? std::make_unique<IO::XmlStreamWriterC>(pszPath) : std::make_unique<IO::XmlStreamWriterC>();
    m_rLastDocObj.Release();
    m_ParentBranch = -1;
    m_SkipBranch = -1;
    m_vecElmToAdd.clear();
    // Taken after the sort. Nothing may be recorded during the pass, as a growing vector would
    // invalidate the iterator.
    m_Itr = m_vecItems.begin();
    XML::RGCRefC<XML::XMLDocObjectC> spRoot = ReadRoot();
    if (!spRoot)
    {
        return false;
    }
    spRoot->Process();
    // Additions recorded behind a replaced root are still waiting here, because the end of a
    // replaced element is skipped and the root has no parent whose end could write them.
    if (m_ParentBranch == 0)
    {
        for (const auto& sp : m_vecElmToAdd)
        {
            WriteDocObject(*sp);
        }
        m_vecElmToAdd.clear();
    }
    m_pWriter->Finish();
    m_strText = m_pWriter->GetText();
    m_pWriter.reset();
    return true;
}

void ModificationBagC::NextItem()
{
    if (m_Itr != m_vecItems.end())
    {
        ++m_Itr;
    }
}

void ModificationBagC::OnStartElement(XML::XMLDocObjectC& oObject)
{
    m_pProgress->SetDone(static_cast<int>(std::min<int64_t>(GetPosition(), INT_MAX)));
    // Inside a removed or replaced element nothing is written until OnEndElement meets the depth
    // kept in m_SkipBranch.
    if (m_SkipBranch >= 0)
    {
        return;
    }
    // Items of elements inside a part that was left out are passed over.
    while (m_Itr != m_vecItems.end() && m_Itr->m_llPosition < GetPosition())
    {
        NextItem();
    }
    // The parent's text must come out before its first child, even if that child is then removed.
    WritePending();
    if (!AtItem())
    {
        WriteStartTag(oObject);
        // The text is not written with the start tag but held back until the first child starts or
        // the element ends.
        m_rLastDocObj = &oObject;
        return;
    }
    switch (m_Itr->m_eType)
    {
    case MT_Remove:
        NextItem();
        m_SkipBranch = oObject.GetBranchDepth();
        break;
    // The parent is written as usual and its additions wait for its end, so they become its last
    // children. The loop takes all additions for this position together.
    case MT_AddElement:
        WriteStartTag(oObject);
        m_rLastDocObj = &oObject;
        m_ParentBranch = oObject.GetBranchDepth();
        while (AtItem() && m_Itr->m_eType == MT_AddElement)
        {
            m_vecElmToAdd.push_back(m_Itr->m_rDocObj);
            NextItem();
        }
        break;
    case MT_Replace:
        // This writes the complete new element with its end tag, so the old one is skipped down to
        // its own end.
        WriteDocObject(*m_Itr->m_rDocObj);
        m_SkipBranch = oObject.GetBranchDepth();
        NextItem();
        while (AtItem() && m_Itr->m_eType == MT_AddElement)
        {
            m_ParentBranch = oObject.GetBranchDepth();
            m_vecElmToAdd.push_back(m_Itr->m_rDocObj);
            NextItem();
        }
        break;
    default:
        // Only the name comes from the item; other attributes, text and children are those being
        // read.
        oObject.SetName(m_Itr->m_rDocObj->GetName());
        WriteStartTag(oObject);
        m_rLastDocObj = &oObject;
        NextItem();
        break;
    }
}

void ModificationBagC::WritePending()
{
    if (m_rLastDocObj)
    {
        WriteText(*m_rLastDocObj);
        m_rLastDocObj.Release();
    }
}

void ModificationBagC::OnEndElement(XML::XMLDocObjectC& oObject)
{
    if (m_SkipBranch >= 0)
    {
        // Deeper elements end first: with a skip depth of 3, an end at depth 4 changes nothing and
        // the end at depth 3 closes the skipped part. No tag is closed, since none was opened for
        // it.
        if (oObject.GetBranchDepth() == m_SkipBranch)
        {
            m_SkipBranch = -1;
        }
        return;
    }
    WritePending();
    // For additions to a parent at depth 2, the ends of its children at depth 3 do not pass the
    // test; the parent's own end does, and the additions go in before its closing tag.
    if (m_ParentBranch >= oObject.GetBranchDepth())
    {
        UTL_VERIFY(m_vecElmToAdd.size() > 0);
        m_ParentBranch = -1;
        for (const auto& sp : m_vecElmToAdd)
        {
            WriteDocObject(*sp);
        }
        m_vecElmToAdd.clear();
    }
    m_pWriter->CloseTag();
}

void ModificationBagC::WriteStartTag(const XML::XMLDocObjectC& oObject)
{
    m_pWriter->OpenTag(HAL::WideToAnsi(oObject.GetElementName()).c_str());
    // The name is taken from GetName, where a renaming puts the new value.
    if (oObject.GetName() != nullptr)
    {
        m_pWriter->Attribute("name", oObject.GetName());
    }
    for (auto it = oObject.AttributesBegin(); it != oObject.AttributesEnd(); ++it)
    {
        m_pWriter->Attribute(it->first.ToUtf8().c_str(), it->second.GetWStr());
    }
}

void ModificationBagC::WriteText(const XML::XMLDocObjectC& oObject)
{
    const wchar_t* pszText = oObject.GetText();
    // A single blank counts as no text.
    if (pszText == nullptr || HAL::CompareW(pszText, L" ") == 0)
    {
        return;
    }
    m_pWriter->Text(pszText);
}

// Children go back through WriteDocObject, so sections or a profile deeper in the tree still reach
// their own writers. The recursion is as deep as the tree.
void ModificationBagC::WriteSubtree(const XML::XMLDocObjectC& oObject)
{
    WriteStartTag(oObject);
    WriteText(oObject);
    for (auto it = oObject.ChildrenBegin(); it != oObject.ChildrenEnd(); ++it)
    {
        if (*it)
        {
            WriteDocObject(**it);
        }
    }
    m_pWriter->CloseTag();
}

// Sections and profiles hold their data as geometry and not as child elements, so the converter
// writes them. Both tests must come before the general case, which would write only what the
// element tree holds.
void ModificationBagC::WriteDocObject(const XML::XMLDocObjectC& oObject)
{
    if (const auto* pSections = dynamic_cast<const CrossSectsDocObjectC*>(&oObject))
    {
        CNV::LandXmlConverterC::WriteCrossSects(*pSections->GetCrossSections(), *m_pWriter);
        return;
    }
    if (const auto* pProfile = dynamic_cast<const ProfileDocObjectC*>(&oObject))
    {
        // The converter writes into the same stream, and the bag keeps ownership of the writer.
        CNV::LandXmlConverterC oConverter(m_pWriter.get());
        oConverter.WriteProfile(*pProfile->GetAlignment(), pProfile->GetName());
        return;
    }
    WriteSubtree(oObject);
}
} // namespace LXML
