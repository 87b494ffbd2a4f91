/*
 * Reads a Wayform XML file into the alignment and layer collections given by SetCollections, which
 * must be called before Parse. Parse lets Read run over the children of the document element; the
 * document objects created there report back through AddAlignment, AddProfile and AddLayer. Finish
 * then supplies a layer if none was read, and Next hands out the results one by one. Two maps find
 * alignments and profiles by name during the reading, and an XML error or a file without plan
 * geometry empties maps and collections together.
 */
#include "WFM_WayformParser.h"
#include "CNV_Error.h"
#include "CNV_File.h"
#include "CNV_JobProperties.h"
#include "CNV_Progress.h"
#include "IO_Path.h"
#include "UTL/Report.h"
#include "UTL_Log.h"
#include "WFM_XSectionDocObjects.h"
#include "WFM_XmlDocObjects.h"
#include "XML/XmlErrorC.h"
#include <algorithm>
#include <climits>
#include <cwchar>

namespace WFM
{
namespace
{
constexpr size_t NAME_LENGTH = 16;
} // namespace

WayformParserC::WayformParserC(const char* pszPath) : XML::ControllerC(pszPath) {}

WayformParserC::~WayformParserC()
{
    m_mapAlignments.clear();
    m_mapProfiles.clear();
}

void WayformParserC::SetCollections(CNV::AlignmentVector* pAlgs, CNV::LayerVector* pLayers)
{
    m_pAlgs = pAlgs;
    m_pLayers = pLayers;
}

// Sets Next back to the first alignment and drops the lookup maps. The collections and the
// warnings stay.
void WayformParserC::Reset()
{
    CNV::ParserC::Reset();
    XML::ControllerC::Reset();
    m_ulNextAlignment = 0;
    m_ulNextLayer = 0;
    m_bIsJobWithCrSecs = false;
    m_strAlignmentName = StringC();
    m_mapAlignments.clear();
    m_mapProfiles.clear();
}

bool WayformParserC::ProcessFirst(const wchar_t* pszElement, XML::CreatorT pfnCreator, const wchar_t* pszEarlier,
                                  bool* pbEarlier)
{
    // Only the wanted element gets a creator of its own. The other children become default
    // objects, which is how ProcessFrom tells them apart.
    RegisterCreator(pszElement, pfnCreator);
    SetDefaultCreator(&XML::CreateDefaultDocObject);
    bool bOk = true;
    if (XML::RGCRefC<XML::XMLDocObjectC> spRoot = ReadRoot())
    {
        // The document element is compared too, as ProcessFrom sees only its children.
        NoteEarlier(*spRoot, pszEarlier, pbEarlier);
        bOk = ProcessFrom(ReadFirstChild(), pszEarlier, pbEarlier);
    }
    // Taken back so that a later pass for another element does not build this one by its own
    // creator.
    RegisterCreator(pszElement, nullptr);
    return bOk;
}

bool WayformParserC::ProcessNext(const wchar_t* pszElement, XML::CreatorT pfnCreator)
{
    RegisterCreator(pszElement, pfnCreator);
    SetDefaultCreator(&XML::CreateDefaultDocObject);
    // Goes on behind the child read last, so it relies on a ProcessFirst that stopped at its
    // element.
    const bool bOk = ProcessFrom(ReadNextSibling(), nullptr, nullptr);
    RegisterCreator(pszElement, nullptr);
    return bOk;
}

bool WayformParserC::ProcessFrom(XML::RGCRefC<XML::XMLDocObjectC> spChild, const wchar_t* pszEarlier, bool* pbEarlier)
{
    for (XML::RGCRefC<XML::XMLDocObjectC> sp = std::move(spChild); sp; sp = ReadNextSibling())
    {
        if (!sp->IsDefaultBuilt())
        {
            // Ends at the first match and leaves the later siblings unread, which lets ProcessNext
            // continue from here.
            return sp->Process();
        }
        NoteEarlier(*sp, pszEarlier, pbEarlier);
    }
    // A missing element is no failure. Read therefore looks at the collections to learn whether
    // anything was found.
    return true;
}

void WayformParserC::NoteEarlier(const XML::XMLDocObjectC& oObject, const wchar_t* pszEarlier, bool* pbEarlier)
{
    // No prefix is registered: an element's name is the name its creator is found by.
    if (pszEarlier != nullptr && std::wcscmp(oObject.GetElementName(), pszEarlier) == 0)
    {
        *pbEarlier = true;
    }
}

void WayformParserC::Read()
{
    // The cross sections need the alignments. Where they follow them, as designs write them,
    // they are read on in the same reading; else the file is read again for them.
    bool bSectionsFirst = false;
    const bool bRead = ProcessFirst(L"wfm:Wayform", &WayformDocObject::Create, L"cxs:XSections", &bSectionsFirst);
    // Asked before bRead is verified, so that a cancelled reading does not reach that check.
    if (GetProgress() != nullptr && GetProgress()->IsCancelled())
    {
        return;
    }
    UTL_VERIFY(bRead);
    if (m_pAlgs->empty())
    {
        return;
    }
    SetCount(static_cast<int>(m_pAlgs->size()));
    if (bSectionsFirst)
    {
        ProcessFirst(L"cxs:XSections", &XSectionsDocObject::Create);
    }
    else
    {
        ProcessNext(L"cxs:XSections", &XSectionsDocObject::Create);
    }
    // Layers can only come from the cross sections at this point, because Finish has not run yet.
    if (!m_pLayers->empty())
    {
        m_bIsJobWithCrSecs = true;
        for (const CNV::AlignmentRef& spAlignment : *m_pAlgs)
        {
            spAlignment->CrossSections()->BuildConnections(GetProgress());
        }
    }
}

void WayformParserC::Parse(CNV::JobPropertiesC* pJobProp, CNV::ProgressI* pProgress)
{
    UTL::Log::Instance().DesignFile(StringC::FromUtf8(GetPath()));
    if (!UTL_VERIFY(pJobProp && pProgress) || !UTL_VERIFY(m_pLayers && m_pAlgs))
    {
        return;
    }
    CNV::ParserC::Parse(pJobProp, pProgress);
    UTL_VERIFY(m_pLayers->size() == 0);
    UTL_VERIFY(m_pAlgs->size() == 0);
    m_setAlignmentNames.clear();
    m_vecWarnings.clear();
    m_vecUnread.clear();
    m_mapUnread.clear();
    // The size is capped before the cast: a file of 3,000,000,000 bytes gives 2,147,483,647, the
    // largest value a 32-bit int holds.
    SetMaximum(static_cast<int>(std::min<uint64_t>(CNV::FileC::GetFileSize(GetPath()), INT_MAX)));
    try
    {
        Read();
    }
    catch (const XML::XmlErrorC& oError)
    {
        // The attributes noted up to the error are still reported; Discard leaves the warnings
        // alone.
        WarnUnreadAttributes();
        Discard();
        throw CNV::ErrorC(1, StringC::FromUtf8(oError.GetMessage()));
    }
    WarnUnreadAttributes();
    if (pProgress->IsCancelled())
    {
        return;
    }
    // AddProfile also puts alignments without a path into the collection, so a collection that is
    // not empty does not prove that there is a plan. One alignment with a path is enough.
    const bool bAnyPlan = std::any_of(m_pAlgs->begin(), m_pAlgs->end(),
                                      [](const CNV::AlignmentRef& sp) { return sp->GetPathCount() > 0; });
    if (!bAnyPlan)
    {
        Discard();
        throw CNV::ErrorC(1, StringC::FromUtf8(std::string(GetPath()) + ": the file holds no alignment that can be imported"));
    }
    Finish();
    SetCurrentElement(nullptr);
    const int nCount = GetCount();
    UTL::Log::Instance().Message(99, nCount);
}

void WayformParserC::Discard()
{
    m_pAlgs->clear();
    m_pLayers->clear();
    m_mapAlignments.clear();
    m_mapProfiles.clear();
    SetCount(0);
}

// The layer takes the route's name; a file without one gives the file's name, as the
// Carlson and Terramodel layers are named.
void WayformParserC::Finish()
{
    // Layers read from the cross sections stand for the design, and no further one is added.
    if (!m_pLayers->empty())
    {
        return;
    }
    StringC strName = GetJobProperties() != nullptr ? GetJobProperties()->GetName() : StringC();
    if (strName.IsEmpty())
    {
        // Cut to 16 characters: "HighwayNorthSection.xml" gives "HighwayNorthSect".
        strName = IO::Path::GetFileNameWithoutExtension(StringC::FromUtf8(GetPath())).Mid(0, NAME_LENGTH);
    }
    CNV::LayerElmC oLayer(strName);
    for (const CNV::AlignmentRef& spAlignment : *m_pAlgs)
    {
        oLayer.AddAlignment(spAlignment);
    }
    // Chosen after the loop, since the layer must hold all alignments before its longest
    // masterline can be asked for.
    oLayer.SetCenterline(oLayer.GetLongestMasterline());
    m_pLayers->push_back(oLayer);
}

// Gives the alignments first, then the layers that are not cross-section layers. The position
// counts skipped layers as well: with three alignments, a cross-section layer and a plain one, the
// fourth call returns the plain layer at position 5, and the fifth returns false.
bool WayformParserC::Next()
{
    if (m_pAlgs == nullptr)
    {
        return false;
    }
    if (m_ulNextAlignment < m_pAlgs->size())
    {
        SetCurrentElement((*m_pAlgs)[m_ulNextAlignment].Get());
        ++m_ulNextAlignment;
        SetPosition(static_cast<int>(m_ulNextAlignment + m_ulNextLayer));
        return true;
    }
    if (m_pLayers == nullptr)
    {
        return false;
    }
    while (m_ulNextLayer < m_pLayers->size() && (*m_pLayers)[m_ulNextLayer].IsCrossSectionLayer())
    {
        ++m_ulNextLayer;
    }
    if (m_ulNextLayer >= m_pLayers->size())
    {
        return false;
    }
    SetCurrentElement(&(*m_pLayers)[m_ulNextLayer]);
    ++m_ulNextLayer;
    SetPosition(static_cast<int>(m_ulNextAlignment + m_ulNextLayer));
    return true;
}

// The map is keyed by strName, but the alignment is named by m_strAlignmentName, so
// SetAlignmentName must come first. A second alignment with a path under the same key is refused
// and not stored. One without a path enters the collection only, where FindAlignment does not
// look.
bool WayformParserC::AddAlignment(CNV::AlignmentRef& spAlignment, const StringC& strName)
{
    if (m_pAlgs == nullptr || !spAlignment)
    {
        return false;
    }
    if (spAlignment->GetPathCount() != 0)
    {
        if (!m_mapAlignments.emplace(strName, spAlignment).second)
        {
            return false;
        }
        spAlignment->SetName(m_strAlignmentName);
    }
    m_pAlgs->push_back(spAlignment);
    return true;
}

bool WayformParserC::AddProfile(CNV::AlignmentRef& spAlignment, const StringC& strName)
{
    if (m_pAlgs == nullptr || !spAlignment)
    {
        return false;
    }
    // Only a profile with segments takes up its name; a second one of that name is refused.
    if (spAlignment->GetVerticalAlignment().GetSegmentCount() > 0 &&
        !m_mapProfiles.emplace(strName, spAlignment).second)
    {
        return false;
    }
    // An alignment with a path is left for AddAlignment to store, so that it does not stand in the
    // collection twice.
    if (spAlignment->GetPathCount() == 0)
    {
        m_pAlgs->push_back(spAlignment);
    }
    return true;
}

CNV::AlignmentRef WayformParserC::FindAlignment(const StringC& strName) const
{
    const auto it = m_mapAlignments.find(strName);
    return it == m_mapAlignments.end() ? CNV::AlignmentRef() : it->second;
}

CNV::AlignmentRef WayformParserC::FindProfile(const StringC& strName) const
{
    const auto it = m_mapProfiles.find(strName);
    if (it != m_mapProfiles.end())
    {
        return it->second;
    }
    // Falls back to an alignment of that name in the collection. HasProfile asks the map alone and
    // can say false where this finds one.
    return m_pAlgs != nullptr ? CNV::FindAlignment(strName, *m_pAlgs) : CNV::AlignmentRef();
}

bool WayformParserC::AddLayer(const StringC& strName)
{
    if (m_pLayers == nullptr || CNV::FindLayer(strName, *m_pLayers) != nullptr)
    {
        return false;
    }
    CNV::LayerElmC oLayer(strName);
    oLayer.SetCrossSectionLayer(true);
    m_pLayers->push_back(oLayer);
    return true;
}

// A caller notes GetLayerCount before a block and passes it here to undo the block: with three
// layers and a count of 1, the last two go. A count at or above the present size changes nothing.
void WayformParserC::DropLayersFrom(size_t nCount)
{
    if (m_pLayers != nullptr && nCount < m_pLayers->size())
    {
        m_pLayers->erase(m_pLayers->begin() + static_cast<std::ptrdiff_t>(nCount), m_pLayers->end());
    }
}

void WayformParserC::NoteUnreadAttribute(const std::string& strElement, const std::string& strAttribute,
                                         unsigned long long ullLine)
{
    // The map stores the index that a new entry is about to get in the vector, so the entry must
    // be appended at once. The third new pair gets index 2; when it is met again, only its count
    // rises and the first line is kept.
    const auto [itEntry, bNew] = m_mapUnread.try_emplace({strElement, strAttribute}, m_vecUnread.size());
    if (bNew)
    {
        m_vecUnread.push_back({strElement, strAttribute, ullLine, 0});
    }
    ++m_vecUnread[itEntry->second].ulCount;
}

void WayformParserC::WarnUnreadAttributes()
{
    for (const UnreadAttributeS& oUnread : m_vecUnread)
    {
        std::string strText = std::string(GetPath()) + ":" + std::to_string(oUnread.ullFirstLine) + ": " + oUnread.strElement +
                              ": the attribute " + oUnread.strAttribute + " is not read";
        if (oUnread.ulCount > 1)
        {
            strText += " (on " + std::to_string(oUnread.ulCount) + " elements, the first here)";
        }
        Warn(strText);
    }
    // Both are cleared together, because the map's indexes point into the vector. A second call
    // then warns of nothing.
    m_vecUnread.clear();
    m_mapUnread.clear();
}

void WayformParserC::Warn(const std::string& strText)
{
    const StringC str = StringC::FromUtf8(strText);
    UTL::Log::Instance().Warning(str);
    m_vecWarnings.push_back(str);
}
} // namespace WFM
