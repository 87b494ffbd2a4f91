#pragma once
#include "CNV_Elements.h"
#include "CNV_Parser.h"
#include <memory>
#include <string>

namespace CAR
{
class CenterlineFileC;
class ProfileFileC;
class SectionFileC;

// A Carlson road design: the centreline file gives one alignment, the profile file its
// profile and the section file a cross-section layer (and the profile when the profile
// file gave none). Malformed content ends with CNV::ErrorC naming file, line and record;
// the collections are emptied then, so that nothing of the files is offered for import.
class CarlsonParser : public CNV::ParserC
{
public:
    CarlsonParser();
    ~CarlsonParser() override;

    void SetCenterlineFile(const char* pszPath);
    void SetProfileFile(const char* pszPath);
    void SetSectionFile(const char* pszPath);
    void SetData(CNV::AlignmentVector* pAlgs, CNV::LayerVector* pLayers);

    void Parse(CNV::JobPropertiesC* pJobProp, CNV::ProgressI* pProgress) override;
    void Reset() override;
    bool Next() override;

private:
    void ReadFiles(CNV::JobPropertiesC& oJobProp, CNV::ProgressI* pProgress);
    void AddCrossSectionLayer(const CNV::AlignmentRef& spAlignment, CNV::ProgressI* pProgress);

    CNV::AlignmentVector* m_pAlgs = nullptr;
    CNV::LayerVector* m_pLayers = nullptr;
    bool m_bDelivered = false;
    std::unique_ptr<CenterlineFileC> m_pCenterline;
    std::unique_ptr<ProfileFileC> m_pProfile;
    std::unique_ptr<SectionFileC> m_pSections;
    // Where the alignment and its cross-section layer come from, for the converter's messages.
    std::string m_strCenterlinePath;
    std::string m_strSectionPath;
};
} // namespace CAR
