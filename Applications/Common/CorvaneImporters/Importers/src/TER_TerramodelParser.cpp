/*
 * Reads a design from two files: the base parser takes the LandXML file, then the sections of a
 * text file are put onto the first alignment. SetCrossSectionFile has to come before Parse;
 * without it the result of the LandXML file stands as it is. Reset turns the finished model into
 * edits collected in a modification bag, which drop the other alignments and write the first one's
 * profile and cross sections anew.
 */
#include "TER_TerramodelParser.h"
#include "CNV_Error.h"
#include "CNV_Progress.h"
#include "LXML_CrossSectsDocObjects.h"
#include "LXML_LandXmlDocObjects.h"
#include "LXML_ModificationBag.h"
#include "TER_CrossSectionFile.h"
#include "UTL/Report.h"

namespace TER
{
TerramodelParser::TerramodelParser(const char* pszPath) : LXML::XmlParserC(pszPath) {}

// Defined here because the unique_ptr needs the complete CrossSectionFileC to delete it, and the
// header only declares that class.
TerramodelParser::~TerramodelParser() = default;

void TerramodelParser::SetCrossSectionFile(const char* pszPath)
{
    m_pCrossSectionFile = std::make_unique<CrossSectionFileC>(pszPath);
}

void TerramodelParser::Parse(CNV::JobPropertiesC* pJobProp, CNV::ProgressI* pProgress)
{
    LXML::XmlParserC::Parse(pJobProp, pProgress);
    CNV::AlignmentVector* pAlgs = Alignments();
    if (pAlgs == nullptr || pAlgs->empty() || !m_pCrossSectionFile || !pAlgs->front())
    {
        return;
    }
    try
    {
        ReadCrossSections(pAlgs->front(), pJobProp, pProgress);
    }
    catch (const CNV::ErrorC&)
    {
        // Sections may already hang on the alignment when the text file fails, so the whole design
        // goes before the error is passed on.
        Discard();
        throw;
    }
}

void TerramodelParser::ReadCrossSections(const CNV::AlignmentRef& spAlignment, CNV::JobPropertiesC* pJobProp,
                                         CNV::ProgressI* pProgress)
{
    CNV::CrossSections& oSections = *spAlignment->CrossSections();
    std::vector<StringC> vecFileLayers;
    CNV::CrLayerIterator itrFile;
    oSections.GetLayers(itrFile);
    while (itrFile.Advance())
    {
        // The names are taken before the text file is read, since its layer joins the same
        // collection and could not be told apart afterwards.
        vecFileLayers.push_back(itrFile.Current()->GetName());
    }
    m_pCrossSectionFile->SetTarget(&oSections);
    m_pCrossSectionFile->Read(pJobProp, pProgress);
    Layers()->clear();
    // The sections of the text file stand for the design: surfaces that the LandXML file
    // gave the alignment would come first and give the profile and the offered layer.
    if (oSections.GetLayerCount() > static_cast<int>(vecFileLayers.size()))
    {
        // Only a grown count shows that the text file gave a layer. With two layers before and
        // three now, the two old ones go; with two still, they stay.
        for (const StringC& strName : vecFileLayers)
        {
            oSections.Remove(strName);
        }
    }
    oSections.BuildConnections(pProgress);
    CNV::CrLayerIterator itr;
    oSections.GetLayers(itr);
    if (!itr.Advance())
    {
        return;
    }
    CNV::LayerElmC oLayer(itr.Current()->GetName());
    oLayer.SetCrossSectionLayer(true);
    Layers()->push_back(oLayer);
    SetJobWithCrossSections();
}

void TerramodelParser::Reset()
{
    // Made before the early return, because BuildAlignmentEdits dereferences the bag without a
    // check.
    LXML::ModificationBagC& oBag = MakeModificationBag();
    CNV::AlignmentVector* pAlgs = Alignments();
    if (pAlgs == nullptr || pAlgs->empty() || !pAlgs->front())
    {
        return;
    }
    std::vector<StringC> vecRemoved;
    // Starts at 1: the first alignment carries the sections and stays.
    for (size_t n = 1; n < pAlgs->size(); ++n)
    {
        vecRemoved.push_back((*pAlgs)[n]->GetName());
    }
    oBag.RemoveElements(L"Alignment", vecRemoved);
    if (pAlgs->front()->CrossSections()->GetLayerCount() > 0)
    {
        BuildAlignmentEdits(pAlgs->front());
    }
}

void TerramodelParser::BuildAlignmentEdits(const CNV::AlignmentRef& spFirst)
{
    LXML::ModificationBagC& oBag = *GetModificationBag();
    LXML::ElementFinderC oFinder(GetPath());
    const bool bFound = static_cast<bool>(oFinder.FindFirst(L"Alignment"));
    UTL_VERIFY(bFound);
    const int64_t llAlignment = bFound ? oFinder.GetCurrentPosition() : 0;
    CNV::CrossSections* pSections = spFirst->CrossSections();
    if (spFirst->GetVerticalAlignment().GetSegmentCount() == 0)
    {
        CNV::CrLayerIterator itr;
        pSections->GetLayers(itr);
        // The iterator stands on the first layer only after Advance. Reset has checked that there
        // is one.
        itr.Advance();
        CNV::ProgressC oLogOnly;
        spFirst->CreateProfileFromCrossSections(*itr.Current(), &oLogOnly);
        if (bFound)
        {
            XML::RGCRefC<XML::XMLDocObjectC> spProfile(
                new LXML::ProfileDocObjectC(&spFirst->GetVerticalAlignment(), spFirst->GetName()));
            if (oFinder.FindChild(L"Profile"))
            {
                oBag.ReplaceElement(oFinder.GetCurrentPosition(), spProfile);
            }
            else
            {
                oBag.AddElement(llAlignment, spProfile);
            }
        }
    }
    // A finder of its own, as the other may have moved on to the Profile child.
    LXML::ElementFinderC oSectsFinder(GetPath());
    XML::RGCRefC<XML::XMLDocObjectC> spCrossSects(new LXML::CrossSectsDocObjectC(pSections));
    if (oSectsFinder.FindFirst(L"CrossSects"))
    {
        oBag.ReplaceElement(oSectsFinder.GetCurrentPosition(), spCrossSects);
    }
    else
    {
        oBag.AddElement(llAlignment, spCrossSects);
    }
}
} // namespace TER
