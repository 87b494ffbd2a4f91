#pragma once
#include "CNV_Elements.h"
#include "CNV_Parser.h"
#include "XML/ControllerC.h"
#include <map>
#include <set>
#include <string>
#include <vector>

namespace WFM
{
// A Wayform design: the first reading converts the alignments of "wfm:Wayform", the second
// the cross sections of "cxs:XSections". A block whose content cannot become geometry is
// left out with a warning naming file, line and element; XML that cannot be read, or a
// file of which nothing can be imported, ends the parse with CNV::ErrorC and leaves the
// collections empty.
class WayformParserC : public CNV::ParserC, public XML::ControllerC
{
public:
    explicit WayformParserC(const char* pszPath);
    ~WayformParserC() override;

    void SetCollections(CNV::AlignmentVector* pAlgs, CNV::LayerVector* pLayers);
    void Parse(CNV::JobPropertiesC* pJobProp, CNV::ProgressI* pProgress) override;
    void Reset() override;
    bool Next() override;
    // Without layers of the file's own, one layer of all alignments.
    virtual void Finish();

    // What the document objects report back while they are read.
    bool AddAlignment(CNV::AlignmentRef& spAlignment, const StringC& strName);
    bool AddProfile(CNV::AlignmentRef& spAlignment, const StringC& strName);
    CNV::AlignmentRef FindAlignment(const StringC& strName) const;
    CNV::AlignmentRef FindProfile(const StringC& strName) const;
    bool HasProfile(const StringC& strName) const { return m_mapProfiles.count(strName) != 0; }
    bool AddLayer(const StringC& strName);
    // The layers from a count on are taken back: their cross-section block is left out.
    void DropLayersFrom(size_t nCount);
    const CNV::AlignmentVector* GetAlignments() const { return m_pAlgs; }
    size_t GetLayerCount() const { return m_pLayers != nullptr ? m_pLayers->size() : 0; }
    // False for a name of an alignment element met before.
    bool BeginAlignment(const StringC& strName) { return m_setAlignmentNames.insert(strName).second; }
    void SetAlignmentName(const StringC& strName) { m_strAlignmentName = strName; }
    const StringC& GetAlignmentName() const { return m_strAlignmentName; }
    bool IsJobWithCrossSections() const { return m_bIsJobWithCrSecs; }

    // A warning of the import: in the importer log, and kept for the result screen.
    void Warn(const std::string& strText);
    const std::vector<StringC>& GetWarnings() const { return m_vecWarnings; }
    // An attribute that no class reads: one warning per element and attribute name, given
    // when the file is read, with the line of the first and the number of elements it
    // stands on, so that a file with one on each point does not fill the log.
    void NoteUnreadAttribute(const std::string& strElement, const std::string& strAttribute, unsigned long long ullLine);

private:
    // The first child of the document element that the creator of the name builds, processed,
    // reading from the start of the file; *pbEarlier is set when the document element or a
    // child before it has the name pszEarlier.
    bool ProcessFirst(const wchar_t* pszElement, XML::CreatorT pfnCreator, const wchar_t* pszEarlier = nullptr,
                      bool* pbEarlier = nullptr);
    // The same among the children after the one read last.
    bool ProcessNext(const wchar_t* pszElement, XML::CreatorT pfnCreator);
    bool ProcessFrom(XML::RGCRefC<XML::XMLDocObjectC> spChild, const wchar_t* pszEarlier, bool* pbEarlier);
    static void NoteEarlier(const XML::XMLDocObjectC& oObject, const wchar_t* pszEarlier, bool* pbEarlier);
    void Read();
    void Discard();
    void WarnUnreadAttributes();

    struct UnreadAttributeS
    {
        std::string strElement;
        std::string strAttribute;
        unsigned long long ullFirstLine = 0;
        unsigned long ulCount = 0;
    };

    CNV::AlignmentVector* m_pAlgs = nullptr;
    CNV::LayerVector* m_pLayers = nullptr;
    std::map<StringC, CNV::AlignmentRef> m_mapAlignments;
    std::map<StringC, CNV::AlignmentRef> m_mapProfiles;
    StringC m_strAlignmentName;
    bool m_bIsJobWithCrSecs = false;
    unsigned long m_ulNextLayer = 0;
    unsigned long m_ulNextAlignment = 0;
    std::set<StringC> m_setAlignmentNames;
    std::vector<StringC> m_vecWarnings;
    // In the order they were first met; the map finds each by its two names.
    std::vector<UnreadAttributeS> m_vecUnread;
    std::map<std::pair<std::string, std::string>, size_t> m_mapUnread;
};
} // namespace WFM
