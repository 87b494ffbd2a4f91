/*
 * Turns the reader's flat run of start, end and end-of-document steps into document objects. Every
 * step passes through NextEvent, which opens the file on first use and keeps m_nDepth, the count
 * by which the other methods tell children, siblings and ends apart. Build makes and fills one
 * object; ProcessElement reads a whole subtree and sends the end notifications, while the pull
 * methods hand out one object per call. All of them move the same place in the file, so each call
 * goes on where the last one stopped.
 */
#include "XML/ControllerC.h"
#include "ExpatReaderC.h"
#include <algorithm>
#include <cwctype>

namespace XML
{
namespace
{
// Names beyond this many distinct ones are worked out anew rather than kept: a file of
// ever new names costs no memory for them.
constexpr size_t MAX_NAMES = 4096;

// Unlike IsPlainIndent this also knows the wide blanks of the current locale. An empty text counts
// as blank.
bool IsBlank(const std::wstring& strText)
{
    return std::all_of(strText.begin(), strText.end(), [](wchar_t c) {
        return c == L' ' || c == L'\n' || c == L'\r' || c == L'\t' || std::iswspace(c) != 0;
    });
}

// Most of a file's blank texts are its indents: plain spaces and line ends, told without
// converting them.
bool IsPlainIndent(const std::string& strText)
{
    return std::all_of(strText.begin(), strText.end(),
                       [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; });
}

// Marks the loop that reads a subtree, so that the objects it builds let it read theirs.
class ProcessingGuardC
{
public:
    explicit ProcessingGuardC(bool& bFlag) : m_bFlag(bFlag) { m_bFlag = true; }
    ~ProcessingGuardC() { m_bFlag = false; }
    ProcessingGuardC(const ProcessingGuardC&) = delete;
    ProcessingGuardC& operator=(const ProcessingGuardC&) = delete;

private:
    bool& m_bFlag;
};
} // namespace

ControllerC::ControllerC(const char* pszPath) : m_strPath(pszPath != nullptr ? pszPath : "") {}

ControllerC::~ControllerC() = default;

CreatorT ControllerC::RegisterCreator(const wchar_t* pszElement, CreatorT pfnCreator)
{
    if (pszElement == nullptr)
    {
        return nullptr;
    }
    CreatorT pfnBefore = nullptr;
    const auto it = m_mapCreators.find(pszElement);
    if (it != m_mapCreators.end())
    {
        pfnBefore = it->second;
        m_mapCreators.erase(it);
    }
    if (pfnCreator != nullptr)
    {
        m_mapCreators.emplace(pszElement, pfnCreator);
    }
    // Makes every name kept in m_mapNames look for its creator again at its next use, without
    // being decoded anew.
    ++m_nRegistrations;
    return pfnBefore;
}

void ControllerC::RegisterNamespace(const wchar_t* pszPrefix, bool bStrip)
{
    if (pszPrefix != nullptr && *pszPrefix != L'\0')
    {
        m_mapNamespaces[pszPrefix] = bStrip;
        // Where the local part starts and whether the prefix is stripped are worked out only when
        // a name is first kept, so counting a registration would not renew them.
        ForgetNames();
    }
}

void ControllerC::SkipElements(const std::vector<StringC>& vecNames, int nMinDepth, int nMaxDepth)
{
    for (const StringC& strName : vecNames)
    {
        // Added to the earlier entries; a name may stand here several times with different levels.
        m_vecSkipped.push_back({strName.Std(), nMinDepth, nMaxDepth});
    }
}

void ControllerC::Reset()
{
    Rewind();
}

void ControllerC::Rewind()
{
    // Destroying the reader closes the file, and NextEvent opens it again. Creators, prefixes and
    // skipped names stay as they are.
    m_pReader.reset();
    m_nDepth = 0;
    m_nLastDepth = 0;
    m_llPosition = 0;
    m_ullLine = 0;
}

const XmlEventS& ControllerC::NextEvent()
{
    if (!m_pReader)
    {
        m_pReader = std::make_unique<ExpatReaderC>(m_strPath);
    }
    const XmlEventS& oEvent = m_pReader->Next();
    // A start is counted before the caller sees it and an end is taken off before: the document
    // element's start is seen at depth 1, its end at 0. Ends leave position and line alone, so
    // these still tell of the last start.
    if (oEvent.eKind == XmlEventS::EV_Start)
    {
        ++m_nDepth;
        m_llPosition = oEvent.llOffset;
        m_ullLine = oEvent.ullLine;
    }
    else if (oEvent.eKind == XmlEventS::EV_End)
    {
        --m_nDepth;
    }
    return oEvent;
}

ControllerC::NameS& ControllerC::FindName(const std::string& strName)
{
    if (m_pLastNameS != nullptr && *m_pLastName == strName)
    {
        return UpToDate(*m_pLastNameS);
    }
    auto it = m_mapNames.find(strName);
    if (it == m_mapNames.end())
    {
        if (m_mapNames.size() >= MAX_NAMES)
        {
            // Clears the whole map, so a NameS reference from an earlier FindName must not be used
            // after another call.
            ForgetNames();
        }
        it = m_mapNames.try_emplace(strName).first;
        NameS& oName = it->second;
        AppendDecodedUtf8(oName.strWide, strName);
        const std::wstring_view strView(oName.strWide);
        const size_t nColon = strView.find(L':');
        if (nColon != std::wstring_view::npos)
        {
            const auto itSpace = m_mapNamespaces.find(strView.substr(0, nColon));
            if (itSpace != m_mapNamespaces.end())
            {
                // With the prefix "a" registered, "a:Net" gets nLocal 2 and finds the creator of
                // "Net". With an unregistered prefix nLocal stays 0 and the whole "a:Net" is
                // looked up.
                oName.nLocal = nColon + 1;
                oName.bStrip = itSpace->second;
            }
        }
        oName.spObjectName = std::make_shared<const std::wstring>(strView.substr(oName.bStrip ? oName.nLocal : 0));
    }
    m_pLastName = &it->first;
    m_pLastNameS = &it->second;
    return UpToDate(it->second);
}

ControllerC::NameS& ControllerC::UpToDate(NameS& oName) const
{
    // A new entry holds UINT64_MAX here, so its first use looks the creator up. Finding none is
    // remembered too.
    if (oName.nRegistrations != m_nRegistrations)
    {
        const auto itCreator = m_mapCreators.find(std::wstring_view(oName.strWide).substr(oName.nLocal));
        oName.bDefault = itCreator == m_mapCreators.end();
        oName.pfnCreator = oName.bDefault ? nullptr : itCreator->second;
        oName.nRegistrations = m_nRegistrations;
    }
    return oName;
}

void ControllerC::ForgetNames()
{
    m_mapNames.clear();
    m_pLastName = nullptr;
    m_pLastNameS = nullptr;
}

bool ControllerC::IsSkipped(const NameS& oName, int nDepth) const
{
    const std::wstring_view strLocal = std::wstring_view(oName.strWide).substr(oName.nLocal);
    return std::any_of(m_vecSkipped.begin(), m_vecSkipped.end(), [&](const SkipS& oSkip) {
        return oSkip.strName == strLocal && (oSkip.nMinDepth == 0 || nDepth >= oSkip.nMinDepth) &&
               (oSkip.nMaxDepth == 0 || nDepth <= oSkip.nMaxDepth);
    });
}

void ControllerC::AppendText(XMLDocObjectC& oObject, const std::string& strText)
{
    if (IsPlainIndent(strText))
    {
        return;
    }
    m_strWideValue.clear();
    AppendDecodedUtf8(m_strWideValue, strText);
    if (!IsBlank(m_strWideValue))
    {
        oObject.AppendText(m_strWideValue);
    }
}

void ControllerC::SkipSubtree()
{
    // Expects the element's start to be the step read last, so that m_nDepth counts the element
    // itself. Begun at depth 3, an inner start and end go to 4 and back to 3, and only the
    // element's own end gives 2 and stops the loop.
    const int nDepth = m_nDepth;
    while (m_nDepth >= nDepth)
    {
        if (NextEvent().eKind == XmlEventS::EV_EndOfDocument)
        {
            return;
        }
    }
}

RGCRefC<XMLDocObjectC> ControllerC::Build(const XmlEventS& oEvent, int nDepth, XMLDocObjectC* pParent)
{
    const NameS& oName = FindName(oEvent.strName);
    // The default creator serves only names without a registration. When a registered creator
    // returns null, the element gets no object.
    const CreatorT pfnCreator = oName.bDefault ? m_pfnDefault : oName.pfnCreator;
    const bool bDefault = oName.bDefault;
    XMLDocObjectC* pObject = pfnCreator != nullptr ? pfnCreator() : nullptr;
    if (pObject == nullptr)
    {
        return {};
    }
    // The object starts with no reference. Holding it before the first notification keeps it alive
    // when OnChildStart takes a handle and drops it, and deletes it when a later step throws.
    RGCRefC<XMLDocObjectC> spObject(pObject);
    pObject->Bind(this, nDepth, bDefault);
    pObject->ShareElementName(oName.spObjectName);
    if (pParent != nullptr)
    {
        pParent->OnChildStart(spObject);
    }
    XmlAttributeCursorC oCursor(oEvent);
    std::string_view strName;
    std::string_view strValue;
    while (oCursor.Next(strName, strValue))
    {
        m_strWideName.clear();
        AppendDecodedUtf8(m_strWideName, strName);
        m_strWideValue.clear();
        AppendDecodedUtf8(m_strWideValue, strValue);
        pObject->SetAttribute(m_strWideName.c_str(), m_strWideValue.c_str());
    }
    pObject->OnStart();
    OnStartElement(*pObject);
    return spObject;
}

RGCRefC<XMLDocObjectC> ControllerC::ReadRoot()
{
    // Calls Rewind rather than the virtual Reset, which a derived reader may have given another
    // meaning.
    Rewind();
    return ReadNext();
}

RGCRefC<XMLDocObjectC> ControllerC::ReadToNextStart(int nStopBelowDepth)
{
    for (;;)
    {
        const XmlEventS& oEvent = NextEvent();
        // ReadNext passes 0, which the depth never falls below, so there only the end of the
        // document stops the search.
        if (oEvent.eKind == XmlEventS::EV_EndOfDocument || m_nDepth < nStopBelowDepth)
        {
            return {};
        }
        if (oEvent.eKind == XmlEventS::EV_Start)
        {
            return BuildIfStart(oEvent);
        }
    }
}

RGCRefC<XMLDocObjectC> ControllerC::BuildIfStart(const XmlEventS& oEvent)
{
    if (oEvent.eKind != XmlEventS::EV_Start)
    {
        return {};
    }
    // ReadNextSibling starts from this depth. Objects count from 0, hence the 1 taken off for
    // Build.
    m_nLastDepth = m_nDepth;
    return Build(oEvent, m_nDepth - 1, nullptr);
}

RGCRefC<XMLDocObjectC> ControllerC::ReadFirstChild()
{
    // Right after a start, the next step is either the first child's start or the element's own
    // end. In the second case the end is used up and the answer is empty.
    return BuildIfStart(NextEvent());
}

RGCRefC<XMLDocObjectC> ControllerC::ReadNextSibling()
{
    const int nSiblingDepth = m_nLastDepth;
    // For an element read at depth 3 this reads until its end gives 2; the step after that is the
    // sibling's start or the parent's end. If ReadFirstChild has already used up the element's
    // end, the loop does not run.
    while (m_nDepth >= nSiblingDepth && nSiblingDepth > 0)
    {
        if (NextEvent().eKind == XmlEventS::EV_EndOfDocument)
        {
            return {};
        }
    }
    return BuildIfStart(NextEvent());
}

RGCRefC<XMLDocObjectC> ControllerC::ReadNext()
{
    return ReadToNextStart(0);
}

bool ControllerC::ProcessElement(XMLDocObjectC& oObject)
{
    if (m_bProcessing)
    {
        return true; // the loop below reads this object's subtree
    }
    // The flag is cleared even when a parse error or a handler throws, so a later call reads
    // again.
    const ProcessingGuardC oGuard(m_bProcessing);
    std::vector<XMLDocObjectC*> vecOpen{&oObject};
    // The caller owns oObject, so this holds one entry fewer than vecOpen: only the objects built
    // here.
    std::vector<RGCRefC<XMLDocObjectC>> vecHandles;
    bool bOk = true;
    while (!vecOpen.empty())
    {
        // Read before the child's Process reads on.
        const XmlEventS& oEvent = NextEvent();
        XMLDocObjectC* pTop = vecOpen.back();
        // Text before a start or an end alike belongs to the innermost element still open, so it
        // is added before the stack changes.
        AppendText(*pTop, oEvent.strTextBefore);
        if (oEvent.eKind == XmlEventS::EV_EndOfDocument)
        {
            break;
        }
        if (oEvent.eKind == XmlEventS::EV_Start)
        {
            RGCRefC<XMLDocObjectC> spChild;
            if (!IsSkipped(FindName(oEvent.strName), m_nDepth))
            {
                spChild = Build(oEvent, m_nDepth - 1, pTop);
            }
            if (!spChild || !spChild->Process())
            {
                // A skipped element or one without an object is no failure; only a refusing
                // Process makes the result false. Reading goes on after it, but the refused child
                // gets neither OnEnd nor OnChildEnd.
                bOk = bOk && !spChild;
                SkipSubtree();
                continue;
            }
            // The plain pointer is taken before the handle is moved away; vecHandles then keeps
            // the object alive.
            vecOpen.push_back(spChild.Get());
            vecHandles.push_back(std::move(spChild));
            continue;
        }
        pTop->OnEnd();
        OnEndElement(*pTop);
        vecOpen.pop_back();
        if (vecOpen.empty())
        {
            break;
        }
        // The parent receives the handle. If it keeps none, the object is deleted here, which
        // holds memory to the open elements.
        RGCRefC<XMLDocObjectC> spDone = std::move(vecHandles.back());
        vecHandles.pop_back();
        vecOpen.back()->OnChildEnd(std::move(spDone));
    }
    return bOk;
}

RGCRefC<XMLDocObjectC> ControllerC::ReadFirstChildOf(XMLDocObjectC& oParent)
{
    return ReadChildOf(oParent);
}

RGCRefC<XMLDocObjectC> ControllerC::ReadNextChildOf(XMLDocObjectC& oParent)
{
    return ReadChildOf(oParent);
}

RGCRefC<XMLDocObjectC> ControllerC::ReadChildOf(XMLDocObjectC& oParent)
{
    // The document element has branch depth 0, and its children's starts are read at m_nDepth 2.
    const int nChildDepth = oParent.GetBranchDepth() + 2; // open elements while a child's start is read
    for (;;)
    {
        if (m_nDepth < nChildDepth - 1)
        {
            return {}; // the parent has ended already
        }
        // Taken before the step changes the depth. Text read deeper down belongs to an earlier
        // child left unread and is dropped.
        const bool bAtParentLevel = m_nDepth == nChildDepth - 1;
        const XmlEventS& oEvent = NextEvent();
        if (bAtParentLevel)
        {
            AppendText(oParent, oEvent.strTextBefore);
        }
        if (oEvent.eKind == XmlEventS::EV_EndOfDocument)
        {
            return {};
        }
        if (oEvent.eKind == XmlEventS::EV_Start && m_nDepth == nChildDepth)
        {
            m_nLastDepth = m_nDepth;
            // No parent is passed, so oParent gets no OnChildStart for children it reads itself.
            return Build(oEvent, m_nDepth - 1, nullptr);
        }
        // An earlier child's end gives nChildDepth - 1 and the loop goes on; only the parent's own
        // end goes below that.
        if (oEvent.eKind == XmlEventS::EV_End && m_nDepth < nChildDepth - 1)
        {
            return {};
        }
    }
}
} // namespace XML
