/*
 * Runs up to three file readers over one alignment: the plan comes first, then the profile and the
 * cross sections are read into that same alignment. The results go into two vectors that the
 * caller passes in. SetCenterlineFile and SetData have to come before Parse, while the profile and
 * section paths are optional. After Parse, Next hands out the alignment once, and again only after
 * a Reset.
 */
#include "CAR_CarlsonParser.h"
#include "CAR_CenterlineFile.h"
#include "CAR_ProfileFile.h"
#include "CAR_SectionFile.h"
#include "CNV_Error.h"
#include "CNV_JobProperties.h"
#include "CNV_Progress.h"
#include "UTL/Report.h"

namespace CAR
{
CarlsonParser::CarlsonParser() = default;
CarlsonParser::~CarlsonParser() = default;

void CarlsonParser::SetCenterlineFile(const char* pszPath)
{
    m_pCenterline = std::make_unique<CenterlineFileC>(pszPath);
    m_strCenterlinePath = pszPath;
}

void CarlsonParser::SetProfileFile(const char* pszPath)
{
    m_pProfile = std::make_unique<ProfileFileC>(pszPath);
}

void CarlsonParser::SetSectionFile(const char* pszPath)
{
    m_pSections = std::make_unique<SectionFileC>(pszPath);
    m_strSectionPath = pszPath;
}

// Only the pointers are kept, so both vectors must outlive Parse and the calls of Next that follow
// it.
void CarlsonParser::SetData(CNV::AlignmentVector* pAlgs, CNV::LayerVector* pLayers)
{
    UTL_VERIFY(pAlgs != 0 && pLayers != 0);
    m_pAlgs = pAlgs;
    m_pLayers = pLayers;
}

void CarlsonParser::Reset()
{
    m_bDelivered = false;
    SetCurrentElement(nullptr);
    SetPosition(0);
    SetCount(0);
}

void CarlsonParser::Parse(CNV::JobPropertiesC* pJobProp, CNV::ProgressI* pProgress)
{
    if (!UTL_VERIFY(m_pAlgs && m_pLayers && pJobProp) || !UTL_VERIFY(m_pCenterline != nullptr))
    {
        return;
    }
    Reset();
    // The section reading and the linking of the sections report as they go: a caller
    // without a display has its progress only logged.
    CNV::ProgressC oLogOnly;
    try
    {
        ReadFiles(*pJobProp, pProgress != nullptr ? pProgress : &oLogOnly);
    }
    catch (const CNV::ErrorC&)
    {
        // Both vectors are emptied whole, with whatever they held before the call. A failure in
        // the section file therefore also takes back the alignment that ReadFiles had already
        // added.
        m_pAlgs->clear();
        m_pLayers->clear();
        SetCount(0);
        throw;
    }
}

void CarlsonParser::ReadFiles(CNV::JobPropertiesC& oJobProp, CNV::ProgressI* pProgress)
{
    CNV::AlignmentRef spAlignment(new CNV::AlignmentElmC());
    spAlignment->SetSource(m_strCenterlinePath, 1);
    m_pCenterline->SetAlignment(spAlignment);
    m_pCenterline->Read(oJobProp, pProgress);
    // A centreline that gave no element is no usable design.
    if (spAlignment->GetLength() <= 0.0)
    {
        // Nothing has been added yet, so Next returns false, and the profile and section files are
        // not read at all.
        return;
    }
    m_pAlgs->push_back(spAlignment);
    IncrementCount();
    SetMaximum(1);
    if (m_pProfile)
    {
        m_pProfile->SetProfile(&spAlignment->GetVerticalAlignment());
        m_pProfile->Read(oJobProp, pProgress);
    }
    if (!m_pSections)
    {
        return;
    }
    m_pSections->SetCrossSections(spAlignment->CrossSections());
    m_pSections->Read(oJobProp, pProgress);
    AddCrossSectionLayer(spAlignment, pProgress);
}

void CarlsonParser::AddCrossSectionLayer(const CNV::AlignmentRef& spAlignment, CNV::ProgressI* pProgress)
{
    CNV::CrossSections& oSections = *spAlignment->CrossSections();
    if (oSections.GetLayerCount() < 1)
    {
        return;
    }
    oSections.BuildConnections(pProgress);
    CNV::CrLayerIterator itr;
    oSections.GetLayers(itr);
    itr.Advance();
    const CNV::CrLayerRef spFirst = itr.Current();
    // A profile is derived from the sections only if none has been built so far, which is why the
    // profile file has to be read before this step.
    if (spAlignment->GetVerticalAlignment().GetSegmentCount() == 0)
    {
        CNV::ProgressC oLogOnly;
        spAlignment->CreateProfileFromCrossSections(*spFirst, &oLogOnly);
    }
    CNV::LayerElmC oLayer(spFirst->GetName());
    oLayer.SetSource(m_strSectionPath, 0);
    oLayer.SetCrossSectionLayer(true);
    oLayer.AlignmentCollection.push_back(spAlignment);
    oLayer.SetCenterline(spAlignment);
    m_pLayers->push_back(oLayer);
}

bool CarlsonParser::Next()
{
    // m_bDelivered limits the pass to one element: the first call returns true and the second
    // false.
    if (m_pAlgs == nullptr || m_bDelivered || m_pAlgs->empty() || !m_pAlgs->front())
    {
        return false;
    }
    SetPosition(1);
    SetCurrentElement(m_pAlgs->front().Get());
    m_bDelivered = true;
    return true;
}
} // namespace CAR
