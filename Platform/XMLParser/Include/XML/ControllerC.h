#pragma once
#include "XML/XMLDocObjectC.h"
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace XML
{
class ExpatReaderC;
struct XmlEventS;

// A creator builds the object of one element (null when it cannot).
using CreatorT = XMLDocObjectC* (*)();

// Reads a document element by element and builds one object per element through the
// creator registered for its name, else the default creator. The reading streams: only the
// objects of the open elements (and what they keep) are in memory, and nesting is read
// without recursion. Errors are thrown as XmlErrorC.
class ControllerC
{
public:
    explicit ControllerC(const char* pszPath);
    virtual ~ControllerC();
    ControllerC(const ControllerC&) = delete;
    ControllerC& operator=(const ControllerC&) = delete;

    // Returns the creator registered before (null when none); a null creator removes it.
    virtual CreatorT RegisterCreator(const wchar_t* pszElement, CreatorT pfnCreator);
    virtual void SetDefaultCreator(CreatorT pfnCreator) { m_pfnDefault = pfnCreator; }
    // The document element's object, its attributes given and started; reading starts at
    // the beginning of the file on every call. Empty when no creator built one.
    virtual RGCRefC<XMLDocObjectC> ReadRoot();
    // Pull reading: the first child of the element read last, the next sibling of the
    // element read last (its subtree passed over), the next element in document order.
    // Each is empty when there is none. These objects get no end notification.
    virtual RGCRefC<XMLDocObjectC> ReadFirstChild();
    virtual RGCRefC<XMLDocObjectC> ReadNextSibling();
    virtual RGCRefC<XMLDocObjectC> ReadNext();
    // Closes the file; the next reading starts at the beginning again.
    virtual void Reset();
    // Elements of these names (at levels nMinDepth..nMaxDepth, the document element at 1,
    // 0 for no bound) are read past whole: no object is built for them or anything inside them.
    virtual void SkipElements(const std::vector<StringC>& vecNames, int nMinDepth, int nMaxDepth);
    // Objects built by the default creator keep no children from now on, so that large
    // parts of a document that nobody reads pass in constant memory.
    virtual void DropDefaultChildren() { m_bDropDefaultChildren = true; }
    // Every element is read again.
    virtual void ClearSkippedElements() { m_vecSkipped.clear(); }
    // Called for every element read: after its start notification, and after its end.
    virtual void OnStartElement(XMLDocObjectC& /*oObject*/) {}
    virtual void OnEndElement(XMLDocObjectC& /*oObject*/) {}

    // Element names "prefix:Name" find the creator of "Name". With bStrip the objects are
    // given the name without the prefix too; otherwise they keep it as written.
    void RegisterNamespace(const wchar_t* pszPrefix, bool bStrip);
    const char* GetPath() const { return m_strPath.c_str(); }
    // Byte offset and line of the start tag of the element read last; the same in every
    // reading of the file.
    int64_t GetPosition() const { return m_llPosition; }
    uint64_t GetLine() const { return m_ullLine; }
    bool DropsDefaultChildren() const { return m_bDropDefaultChildren; }

    // Reads the subtree of an object whose start was read last, up to its end; false when
    // an object refused to be read (its Process answered false).
    bool ProcessElement(XMLDocObjectC& oObject);

    // Pull reading for objects that read their own children: the first and the next child
    // element of the open element oParent (what an earlier child left unread is passed
    // over), its attributes given; empty at oParent's end tag. The parent's own text is
    // appended to it on the way.
    virtual RGCRefC<XMLDocObjectC> ReadFirstChildOf(XMLDocObjectC& oParent);
    virtual RGCRefC<XMLDocObjectC> ReadNextChildOf(XMLDocObjectC& oParent);

private:
    struct SkipS
    {
        std::wstring strName;
        int nMinDepth;
        int nMaxDepth;
    };
    // What a name as the file writes it (UTF-8) means, worked out once per name: its wide
    // form, where its local part starts, the creator found for it while the registrations
    // stood as m_nRegistrations counts them.
    struct NameS
    {
        std::wstring strWide;
        size_t nLocal = 0;
        bool bStrip = false;
        // The name the objects of these elements are given, one text that they all share.
        std::shared_ptr<const std::wstring> spObjectName;
        uint64_t nRegistrations = UINT64_MAX;
        CreatorT pfnCreator = nullptr;
        bool bDefault = true;
    };

    // Reset's work, which readers that give Reset a meaning of their own rely on too.
    void Rewind();
    // The step read, valid until the next read.
    const XmlEventS& NextEvent();
    RGCRefC<XMLDocObjectC> Build(const XmlEventS& oEvent, int nDepth, XMLDocObjectC* pParent);
    RGCRefC<XMLDocObjectC> ReadToNextStart(int nStopBelowDepth);
    RGCRefC<XMLDocObjectC> BuildIfStart(const XmlEventS& oEvent);
    NameS& FindName(const std::string& strName);
    // The creator found anew once registrations changed.
    NameS& UpToDate(NameS& oName) const;
    void ForgetNames();
    bool IsSkipped(const NameS& oName, int nDepth) const;
    void SkipSubtree();
    RGCRefC<XMLDocObjectC> ReadChildOf(XMLDocObjectC& oParent);
    // Adds the text of a step to the object unless it is blank.
    void AppendText(XMLDocObjectC& oObject, const std::string& strText);

    std::string m_strPath;
    std::unique_ptr<ExpatReaderC> m_pReader;
    // Looked up by views of the names read, without copies of them.
    std::map<std::wstring, CreatorT, std::less<>> m_mapCreators;
    std::map<std::wstring, bool, std::less<>> m_mapNamespaces;
    std::unordered_map<std::string, NameS> m_mapNames;
    // The name looked up last: a start tag's name is looked up once to see whether it is
    // skipped and once to build its object.
    const std::string* m_pLastName = nullptr;
    NameS* m_pLastNameS = nullptr;
    uint64_t m_nRegistrations = 0;
    // Kept from value to value, so that handing over attributes takes no memory.
    std::wstring m_strWideName;
    std::wstring m_strWideValue;
    std::vector<SkipS> m_vecSkipped;
    CreatorT m_pfnDefault = nullptr;
    bool m_bDropDefaultChildren = false;
    bool m_bProcessing = false;
    int m_nDepth = 0;     // elements open in the file
    int m_nLastDepth = 0; // depth of the element read last
    int64_t m_llPosition = 0;
    uint64_t m_ullLine = 0;
};
} // namespace XML
