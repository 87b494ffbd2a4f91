/*
 * Reads a LandXML design into the caller's alignments and layers, then writes an edited copy of
 * the file. Parse fills both collections in two passes, during which document objects call back
 * into the Add methods. Once elements have been selected or renamed, Convert calls Reset, which
 * compares the model with the file and records the differences in a ModificationBagC. The bag
 * writes the copy, the import check reads it, and a fault is traced back to a line of the source
 * where possible. m_mapXmlName keeps alignment names as read, since the edits find elements by
 * them.
 */
#include "LXML_XmlParser.h"
#include "CNV_ImportCheck.h"
#include "CNV_Error.h"
#include "CNV_File.h"
#include "CNV_JobProperties.h"
#include "CNV_Progress.h"
#include "IO_File.h"
#include "LandXml/PositionJoinC.h"
#include "LXML_CrossSectsDocObjects.h"
#include "LXML_LandXmlDocObjects.h"
#include "LXML_ModificationBag.h"
#include "LXML_StringLineLayerDocObjects.h"
#include "UTL/Report.h"
#include "UTL_Log.h"
#include "XML/XmlErrorC.h"
#include <algorithm>
#include <charconv>
#include <climits>
#include <fstream>
#include <sstream>
#include <string_view>

namespace LXML
{
namespace
{
// A station as the file's other imports name it in what they leave out.
std::string StationText(double dStation)
{
    // to_chars writes no terminating null, so the end it returns sets the length. It gives the
    // shortest text that reads back as the same double, at most 24 characters: 12.5 gives "12.5",
    // 100.0 gives "100".
    char szBuffer[32];
    const auto oResult = std::to_chars(szBuffer, szBuffer + sizeof(szBuffer), dStation);
    return std::string(szBuffer, oResult.ptr);
}
// Holds references to the sections, so JoinLayerByPosition can clear the layer and still add them
// back.
std::vector<CNV::CrSectionRef> SectionsOf(const CNV::CrLayer& oLayer)
{
    std::vector<CNV::CrSectionRef> vecSections;
    CNV::CrSectionIteratorT itr;
    oLayer.GetSections(itr);
    while (itr.Advance())
    {
        vecSections.push_back(itr.Current());
    }
    return vecSections;
}
} // namespace

XmlParserC::XmlParserC(const char* pszPath) : XML::ControllerC(pszPath) {}

XmlParserC::~XmlParserC()
{
    m_pModificationBag.reset();
    m_mapXmlName.clear();
}

void XmlParserC::SetCollections(CNV::AlignmentVector* pAlgs, CNV::LayerVector* pLayers)
{
    m_pAlgs = pAlgs;
    m_pLayers = pLayers;
}

// Runs one pass. The creators are taken out at its end, so the second pass of Parse does not build
// the alignments again.
void XmlParserC::Read(const std::vector<std::pair<const wchar_t*, XML::CreatorT>>& vecCreators)
{
    for (const auto& [pszName, pfnCreator] : vecCreators)
    {
        RegisterCreator(pszName, pfnCreator);
    }
    SetDefaultCreator(&XML::CreateDefaultDocObject);
    XML::RGCRefC<XML::XMLDocObjectC> spRoot = ReadRoot();
    if (spRoot)
    {
        spRoot->Process();
    }
    spRoot.Release();
    for (const auto& oCreator : vecCreators)
    {
        RegisterCreator(oCreator.first, nullptr);
    }
}

void XmlParserC::Parse(CNV::JobPropertiesC* pJobProp, CNV::ProgressI* pProgress)
{
    UTL::Log::Instance().DesignFile(StringC::FromUtf8(GetPath()));
    if (!UTL_VERIFY(pJobProp && pProgress) || !UTL_VERIFY(m_pLayers && m_pAlgs))
    {
        return;
    }
    UTL_VERIFY(pJobProp->GetJobType() != CNV::J_Unknown);
    m_pJobProp = pJobProp;
    m_pProgress = pProgress;
    pProgress->SetProgress(0.0f);
    UTL_VERIFY(m_pLayers->size() == 0);
    UTL_VERIFY(m_pAlgs->size() == 0);
    // The counter is an int, so a file of 3,000,000,000 bytes counts as 2,147,483,647;
    // ProgressStep caps the position in the same way.
    SetMaximum(static_cast<int>(std::min<uint64_t>(CNV::FileC::GetFileSize(GetPath()), INT_MAX)));
    SetCount(0);
    m_bIsJobWithCrSecs = false;
    m_setNamedSections.clear();
    // Two passes are needed because AddStringlineLayer finds lines by name among the alignments,
    // and a layer may stand before them in the file. The extension can hold an Alignments element
    // of its own, which the first pass must not take for the design's.
    try
    {
        // First pass: header and alignments; the extension block is read past.
        SkipElements({StringC(L"PentrixLandXML")}, 0, 0);
        DropDefaultChildren();
        Read({{L"Project", &Create<ProjectDocObjectC>},
              {L"Author", &Create<AuthorDocObjectC>},
              {L"Units", &Create<UnitsDocObjectC>},
              {L"Alignments", &Create<AlignmentsDocObjectC>}});
        if (m_pAlgs->empty())
        {
            return;
        }
        // Second pass: the stringline layers, in the extension or as features.
        XML::ControllerC::Reset();
        // The call above names the base class because this class's own Reset builds the edits. The
        // skip list has to go too, or the extension would be passed over again.
        ClearSkippedElements();
        Read({{L"PentrixLandXML", &Create<InitPentrixLandXMLDocObject>},
              {L"CVStringLineLayers", &Create<QrCVStringLineLayersDocObject>},
              {L"Feature", &Create<FeatureCVStringlineLayersDocObjectC>}});
    }
    catch (const XML::XmlErrorC& oError)
    {
        // A file that breaks off is no design: what was read before the break would go into
        // the job as if it were the whole of it, so the import is refused with the reader's text.
        Discard();
        throw CNV::ErrorC(1, StringC::FromUtf8(oError.GetMessage()));
    }
    catch (const CNV::ErrorC&)
    {
        Discard();
        throw;
    }
    AddDefaultLayer();
    SetCurrentElement(nullptr);
    const int nCount = GetCount();
    UTL::Log::Instance().Message(99, nCount);
}

void XmlParserC::Discard()
{
    m_pAlgs->clear();
    m_pLayers->clear();
    m_mapXmlName.clear();
    m_setNamedSections.clear();
    SetCount(0);
}

// Makes the bag on first use and returns the same one afterwards. Convert takes a missing bag to
// mean that there is nothing to convert, so Reset calls this only once its checks have passed.
ModificationBagC& XmlParserC::MakeModificationBag()
{
    if (!m_pModificationBag)
    {
        m_pModificationBag = std::make_unique<ModificationBagC>(GetPath());
    }
    return *m_pModificationBag;
}

void XmlParserC::ProgressStep()
{
    if (m_pProgress == nullptr)
    {
        return;
    }
    if (m_pProgress->IsCancelled())
    {
        m_bAbort = true;
    }
    SetPosition(static_cast<int>(std::min<int64_t>(GetPosition(), INT_MAX)));
    m_pProgress->SetProgress(GetPercent());
}

void XmlParserC::AddAlignment(AlignmentDocObjectC& oAlignment)
{
    UTL::Log::Instance().Message(96, oAlignment.GetName() != nullptr ? oAlignment.GetName() : L"");
    const CNV::AlignmentRef& spAlignment = oAlignment.GetAlignment();
    // emplace succeeds once per alignment, so one handed over again is neither listed nor counted
    // twice. The name stored is the one from the file, for BuildAlignmentEdits to compare with the
    // current one.
    if (spAlignment && m_mapXmlName.emplace(spAlignment, spAlignment->GetName()).second)
    {
        m_pAlgs->push_back(spAlignment);
        IncrementCount();
    }
    ProgressStep();
}

void XmlParserC::AddCrossSectSurf(CrossSectSurfDocObjectC& oSurface)
{
    const StringC strName(oSurface.GetName() != nullptr ? oSurface.GetName() : L"");
    UTL::Log::Instance().Message(98, strName.GetWStr());
    // A section noted here keeps its whole layer out of JoinByPosition, which would overwrite the
    // vertex names.
    if (oSurface.NamesVertices())
    {
        m_setNamedSections.insert(oSurface.GetSection().Get());
    }
    if (CNV::FindLayer(strName, *m_pLayers) == nullptr)
    {
        CNV::LayerElmC oLayer(strName);
        oLayer.SetCrossSectionLayer(true);
        m_pLayers->push_back(oLayer);
        m_bIsJobWithCrSecs = true;
    }
    ProgressStep();
}

void XmlParserC::AddStringlineLayer(const XML::RGCRefC<LayerData>& spLayer)
{
    UTL::Log::Instance().Message(97, spLayer->m_strName.GetWStr());
    // The first layer of a name wins; a later one is dropped with its lines, not merged.
    if (CNV::FindLayer(spLayer->m_strName, *m_pLayers) != nullptr)
    {
        ProgressStep();
        return;
    }
    CNV::LayerElmC oLayer(spLayer->m_strName);
    const auto excluded = [&](const StringC& strName) {
        return std::find(spLayer->m_vecExcluded.begin(), spLayer->m_vecExcluded.end(), strName) !=
               spLayer->m_vecExcluded.end();
    };
    if (m_pJobProp != nullptr && m_pJobProp->GetJobType() == CNV::J_Rail)
    {
        oLayer.SetRail(true);
        // The order of the names decides their roles: the first not excluded is the left rail, the
        // second the right, and further ones are dropped. The first excluded name other than the
        // centre line becomes the chainage centreline. With lines L,R,C,K, excluded C,K and centre
        // line C, the rails are L and R, C is passed over here and set below, and K is the
        // chainage centreline.
        for (const StringC& strName : spLayer->m_vecIncluded)
        {
            CNV::AlignmentRef spLine = CNV::FindAlignment(strName, *m_pAlgs);
            if (!spLine)
            {
                UTL_VERIFY(m_bIsJobWithCrSecs == true);
                spLine = new CNV::AlignmentElmC(strName);
            }
            if (excluded(strName))
            {
                if (!oLayer.GetChainageCenterline() && strName != spLayer->m_strCentreLine)
                {
                    oLayer.SetChainageCenterline(spLine);
                }
            }
            else if (!oLayer.GetLeftRail())
            {
                oLayer.SetLeftRail(spLine);
            }
            else if (!oLayer.GetRightRail())
            {
                oLayer.SetRightRail(spLine);
            }
        }
    }
    else
    {
        for (const StringC& strName : spLayer->m_vecIncluded)
        {
            if (const CNV::AlignmentRef spLine = LayerLine(spLayer->m_strName, strName))
            {
                oLayer.AddAlignment(spLine);
            }
        }
    }
    for (const StringC& strName : spLayer->m_vecExcluded)
    {
        if (const CNV::AlignmentRef spLine = LayerLine(spLayer->m_strName, strName))
        {
            oLayer.ExcludedCollection.push_back(spLine);
        }
    }
    // A centre line that is named but not in the file leaves the layer with an empty reference,
    // and LayerLine reports it.
    if (!spLayer->m_strCentreLine.IsEmpty())
    {
        oLayer.SetCenterline(LayerLine(spLayer->m_strName, spLayer->m_strCentreLine));
    }
    oLayer.SetSorted(spLayer->IsSorted());
    m_pLayers->push_back(oLayer);
    ProgressStep();
}

void XmlParserC::AddDefaultLayer()
{
    if (!m_pLayers->empty())
    {
        return;
    }
    UTL_VERIFY(m_bIsJobWithCrSecs == false);
    m_pLayers->push_back(CNV::LayerElmC(StringC(UNNAMED_LAYER)));
    // Looked up after the push_back, because the vector holds a copy and the lines must go into
    // that one.
    CNV::LayerElmC* pLayer = CNV::FindLayer(StringC(UNNAMED_LAYER), *m_pLayers);
    for (const CNV::AlignmentRef& spLine : *m_pAlgs)
    {
        pLayer->AddAlignment(spLine);
    }
    pLayer->SetCenterline(pLayer->GetLongestMasterline());
}

// With 3 alignments and 2 layers, calls 1 to 3 give the alignments, calls 4 and 5 the layers
// (index 3 less 3 is layer 0), and call 6 returns false. The index then stays put, so further
// calls return false until Reset. Layers are handed out as pointers into the vector, which must
// not change size meanwhile.
bool XmlParserC::Next()
{
    // The model read: every alignment, then every layer, once.
    const size_t nAlignments = m_pAlgs == nullptr ? 0 : m_pAlgs->size();
    const size_t nLayers = m_pLayers == nullptr ? 0 : m_pLayers->size();
    if (m_nNextElement < nAlignments)
    {
        SetCurrentElement((*m_pAlgs)[m_nNextElement].Get());
    }
    else if (m_nNextElement < nAlignments + nLayers)
    {
        SetCurrentElement(&(*m_pLayers)[m_nNextElement - nAlignments]);
    }
    else
    {
        SetCurrentElement(nullptr);
        return false;
    }
    SetPosition(static_cast<int>(++m_nNextElement));
    return true;
}

// A name of a line that the file does not hold costs only that name: the layer keeps its other
// lines, and the outcome names the one left out.
CNV::AlignmentRef XmlParserC::LayerLine(const StringC& strLayer, const StringC& strLine)
{
    CNV::AlignmentRef spLine = CNV::FindAlignment(strLine, *m_pAlgs);
    if (!spLine)
    {
        const std::string strWhat = "the line \"" + strLine.ToUtf8() + "\" of the layer \"" + strLayer.ToUtf8() + "\"";
        UTL::Log::Instance().Warning(StringC::FromUtf8(std::string(GetPath()) + ":" + std::to_string(GetLine()) + ": " +
                                                       strWhat + ": the file holds no alignment of that name"));
        AddLeftOut(StringC::FromUtf8(strWhat));
    }
    return spLine;
}

// Records the edits from the model as it is now, so selection and names must be final before the
// call. It also sets Next back to the first element.
void XmlParserC::Reset()
{
    m_nNextElement = 0;
    SetCurrentElement(nullptr);
    if (!UTL_VERIFY(m_pLayers != nullptr && m_pAlgs != nullptr))
    {
        return;
    }
    // A file of no alignment leaves nothing to convert.
    if (m_pLayers->empty() || m_pAlgs->empty())
    {
        return;
    }
    if (!m_pAlgs->front())
    {
        return;
    }
    MakeModificationBag();
    const int nJobType = m_pJobProp != nullptr ? m_pJobProp->GetJobType() : CNV::J_Unknown;
    if (nJobType != CNV::J_Rail && m_bIsJobWithCrSecs)
    {
        BuildCrossSectionEdits();
    }
    else
    {
        BuildLayerEdits();
    }
    BuildAlignmentEdits();
}

// The file decides where the layers go. Without the extension they form a Feature, replaced where
// it exists and otherwise added as a last child of Alignments. With it, a rail job replaces or
// adds the whole list, while other jobs replace layers one by one in place. The finder reads the
// same file as the bag, so its positions serve as keys there.
void XmlParserC::BuildLayerEdits()
{
    ElementFinderC oFinder(GetPath());
    const bool bHasExtension = static_cast<bool>(oFinder.FindFirst(L"PentrixLandXML"));
    const bool bRail = m_pJobProp != nullptr && m_pJobProp->GetJobType() == CNV::J_Rail;
    const auto featureEdit = [&]() {
        XML::RGCRefC<XML::XMLDocObjectC> spNew(new FeatureCVStringlineLayersDocObjectC(*m_pLayers));
        if (oFinder.FindFeature(L"CV Stringline Layers"))
        {
            m_pModificationBag->ReplaceElement(oFinder.GetCurrentPosition(), spNew);
        }
        else if (UTL_VERIFY(oFinder.FindFirst(L"Alignments")))
        {
            m_pModificationBag->AddElement(oFinder.GetCurrentPosition(), spNew);
        }
    };
    if (!bHasExtension)
    {
        featureEdit();
        return;
    }
    if (bRail)
    {
        XML::RGCRefC<XML::XMLDocObjectC> spNew(new QrCVStringLineLayersDocObject(*m_pLayers));
        if (oFinder.FindFirst(L"CVStringLineLayers"))
        {
            m_pModificationBag->ReplaceElement(oFinder.GetCurrentPosition(), spNew);
        }
        else if (oFinder.FindFirst(L"PentrixLandXML") && UTL_VERIFY(oFinder.FindChild(L"Alignments")))
        {
            m_pModificationBag->AddElement(oFinder.GetCurrentPosition(), spNew);
        }
        return;
    }
    for (XML::RGCRefC<XML::XMLDocObjectC> sp = oFinder.FindFirst(L"CVStringLineLayer"); sp; sp = oFinder.FindNext())
    {
        // An element of a layer the file's layers did not give (one outside its list) stays
        // as the file has it.
        const CNV::LayerElmC* pLayerCnv = CNV::FindLayer(LayerName(sp->GetName()), *m_pLayers);
        if (pLayerCnv != nullptr)
        {
            m_pModificationBag->ReplaceElement(oFinder.GetCurrentPosition(),
                                               XML::RGCRefC<XML::XMLDocObjectC>(new QrCVStringLineLayerDocObject(*pLayerCnv)));
        }
    }
}

void XmlParserC::BuildCrossSectionEdits()
{
    const CNV::AlignmentRef& spAlg = m_pAlgs->front();
    // Without the extension and without connections, the first alignment's sections are joined
    // here and the whole CrossSects element is written anew. Otherwise the sections stay as the
    // file has them, less the CrossSectSurf elements of unselected layers.
    if (!m_bExtensionSeen && spAlg && !spAlg->CrossSections()->HasConnections())
    {
        // Unselected layers go before the join, so that JoinByPosition does not report sections
        // left out of a surface that is not imported.
        for (const CNV::LayerElmC& oLayer : *m_pLayers)
        {
            if (!oLayer.IsSelected())
            {
                UTL_VERIFY(spAlg->CrossSections()->Remove(oLayer.GetName()));
            }
        }
        JoinByPosition(*spAlg->CrossSections());
        if (m_pJobProp != nullptr && m_pJobProp->GetJobType() == CNV::J_Road)
        {
            CNV::ProgressC oProgress;
            spAlg->CrossSections()->BuildConnections(&oProgress);
        }
        ElementFinderC oFinder(GetPath());
        if (UTL_VERIFY(oFinder.FindFirst(L"CrossSects")))
        {
            m_pModificationBag->ReplaceElement(oFinder.GetCurrentPosition(),
                                               XML::RGCRefC<XML::XMLDocObjectC>(new CrossSectsDocObjectC(spAlg->CrossSections())));
        }
        return;
    }
    std::vector<StringC> vecNames;
    for (const CNV::LayerElmC& oLayer : *m_pLayers)
    {
        if (!oLayer.IsSelected())
        {
            vecNames.push_back(oLayer.GetName());
        }
    }
    m_pModificationBag->RemoveElements(L"CrossSectSurf", vecNames);
}

// The layers of sections given as plain point lists are named and joined as every import of
// the file joins them; a layer left with no section is dropped.
void XmlParserC::JoinByPosition(CNV::CrossSections& oSections)
{
    // Collected here and removed after the loop, so that the layers do not change under the
    // running iterator.
    std::vector<StringC> vecEmptied;
    CNV::CrLayerIterator itrLayers;
    oSections.GetLayers(itrLayers);
    while (itrLayers.Advance())
    {
        CNV::CrLayer& oLayer = *itrLayers.Current();
        const std::vector<CNV::CrSectionRef> vecSections = SectionsOf(oLayer);
        const bool bNamed = std::any_of(vecSections.begin(), vecSections.end(), [&](const CNV::CrSectionRef& sp) {
            return m_setNamedSections.count(sp.Get()) != 0;
        });
        // Even one section from m_setNamedSections exempts the whole layer, since joining would
        // replace its names.
        if (oLayer.IsJoined() || bNamed)
        {
            continue;
        }
        JoinLayerByPosition(oLayer, vecSections);
        if (oLayer.GetSectionCount() == 0)
        {
            vecEmptied.push_back(oLayer.GetName());
        }
    }
    for (const StringC& strName : vecEmptied)
    {
        oSections.Remove(strName);
    }
}

// A section that gives no lines is left out of the layer, and the outcome names it.
void XmlParserC::JoinLayerByPosition(CNV::CrLayer& oLayer, const std::vector<CNV::CrSectionRef>& vecSections)
{
    // Counts and sections share the index k, which stays that of the full list even when a section
    // is left out.
    std::vector<size_t> vecCounts;
    for (const CNV::CrSectionRef& spSection : vecSections)
    {
        vecCounts.push_back(spSection->Vertices().size());
    }
    const LandXml::PositionJoinC oJoin(vecCounts);
    const std::string strLayer = oLayer.GetName().ToUtf8();
    oLayer.ClearSections();
    for (size_t k = 0; k < vecSections.size(); ++k)
    {
        if (!oJoin.GivesLines(k))
        {
            const std::string strWhat = "the cross section at " + StationText(vecSections[k]->GetChainage()) +
                                        " of the surface \"" + strLayer + "\"";
            AddLeftOut(StringC::FromUtf8(strWhat));
            UTL::Log::Instance().Warning(StringC::FromUtf8(strWhat + " " + LandXml::PositionJoinC::LeftOutReason()));
            continue;
        }
        const std::vector<CNV::CrVertexRef>& vecVertices = vecSections[k]->Vertices();
        for (size_t n = 0; n < vecVertices.size(); ++n)
        {
            // The name depends on the surface and the position n alone, so vertex n bears the same
            // name in section after section.
            vecVertices[n]->SetName(StringC::FromUtf8(LandXml::PositionJoinC::VertexName(strLayer, n)));
            // Vertex n is tied to vertex n of the section before, so this relies on JoinsBefore
            // being false for k = 0 and where that section has fewer vertices.
            if (oJoin.JoinsBefore(k))
            {
                vecSections[k]->GetConnections().Add(vecVertices[n], vecSections[k - 1]->Vertices()[n]);
            }
        }
        oLayer.AddSection(vecSections[k]);
    }
    oLayer.SetJoined();
}

// An unselected alignment is removed and a new name it may have is ignored. A change of case
// alone, "Axis" to "AXIS", records no rename.
void XmlParserC::BuildAlignmentEdits()
{
    UTL_VERIFY(m_mapXmlName.size() == m_pAlgs->size());
    std::vector<StringC> vecRemoved;
    for (const auto& [spAlignment, strFileName] : m_mapXmlName)
    {
        if (!spAlignment->IsSelected())
        {
            vecRemoved.push_back(strFileName);
        }
        else if (spAlignment->GetName().CompareNoCase(strFileName) != 0)
        {
            m_pModificationBag->RenameElements(L"Alignment", strFileName, spAlignment->GetName());
        }
    }
    m_pModificationBag->RemoveElements(L"Alignment", vecRemoved);
}

void XmlConverterC::Begin(const char* pszPath, CNV::JobPropertiesC* /*pJobProp*/)
{
    m_bInMemory = pszPath == nullptr;
    m_strPath = pszPath != nullptr ? pszPath : "";
    SetText(std::string());
}

// Reset must run before Apply, as it fills the bag that Apply writes out. A cancel ends without an
// exception and with the output removed; a copy that fails throws with the path of the source.
void XmlConverterC::Convert(CNV::ParserC* pParser, CNV::ProgressI* pProgress)
{
    UTL_VERIFY(m_bInMemory || !m_strPath.empty());
    UTL_VERIFY(0 != pProgress);
    auto* pXmlParser = dynamic_cast<XmlParserC*>(pParser);
    if (pXmlParser == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pXmlParser");
        return;
    }
    try
    {
        pXmlParser->Reset();
    }
    catch (const XML::XmlErrorC& oError)
    {
        // The edits read the file to its end, beyond what the parse needed of it.
        throw CNV::ErrorC(1, StringC::FromUtf8(oError.GetMessage()));
    }
    ModificationBagC* pBag = pXmlParser->GetModificationBag();
    // Only a file of alignments makes a bag: of none, nothing is converted.
    if (pBag == nullptr)
    {
        SetConvertedCount(0);
        return;
    }
    const bool bApplied = pBag->Apply(m_bInMemory ? nullptr : m_strPath.c_str(), pProgress);
    if (!bApplied || pProgress->IsCancelled())
    {
        Abort();
        // A copy that could not be made is a failure, not a design of nothing.
        if (!pProgress->IsCancelled())
        {
            throw CNV::ErrorC(1, StringC::FromUtf8(pXmlParser->GetPath()));
        }
    }
    else
    {
        CheckImport(pXmlParser->GetPath(), pBag->GetFirstPosition(), pBag->GetText());
    }
    // An alignment counts as converted unless its element was removed: 10 read and 3 removed give
    // 7.
    SetConvertedCount(pXmlParser->GetCount() - pBag->CountModifications(ModificationBagC::MT_Remove, L"Alignment"));
}

// The check counts lines in the copy, so fnWhere translates a place there into one in the source.
// SetText comes after CheckText, so a text that fails is not handed out.
void XmlConverterC::CheckImport(const std::string& strSource, int64_t llUnchanged, const std::string& strText)
{
    const CNV::ImportCheckC::WhereT fnWhere = [&](int nLine, const std::string& strElement) {
        return SourceLine(strSource, llUnchanged, nLine, strElement, strText);
    };
    try
    {
        if (m_bInMemory)
        {
            CNV::ImportCheckC::CheckText(strText, fnWhere);
            SetText(strText);
        }
        else
        {
            CNV::ImportCheckC::Check(m_strPath, fnWhere);
        }
    }
    catch (const CNV::ErrorC&)
    {
        Abort();
        throw;
    }
}

namespace
{
// How many start tags of the element (by its name without a prefix) the line holds.
int CountStartTags(const std::string& strLine, const std::string& strElement)
{
    // An end tag counts for nothing, as its name stops at the slash right after the bracket and is
    // empty. A name without a delimiter runs to the end of the line. For P, a line with a start
    // tag a:P, an empty element P and an end tag P gives 2.
    int nCount = 0;
    for (size_t nOpen = strLine.find('<'); nOpen != std::string::npos; nOpen = strLine.find('<', nOpen + 1))
    {
        const size_t nEnd = strLine.find_first_of(" \t\r/>", nOpen + 1);
        std::string_view oName = std::string_view(strLine).substr(nOpen + 1, nEnd == std::string::npos ? std::string::npos : nEnd - nOpen - 1);
        const size_t nColon = oName.find(':');
        oName = nColon == std::string_view::npos ? oName : oName.substr(nColon + 1);
        nCount += oName == strElement ? 1 : 0;
    }
    return nCount;
}
} // namespace

std::string XmlConverterC::SourceLine(const std::string& strSource, int64_t llUnchanged, int nLine,
                                      const std::string& strElement, const std::string& strText) const
{
    // Up to the first change the file written holds the read file's elements in their order,
    // though not on the same lines: the element at fault is the n-th of its name in both.
    if (nLine <= 0 || strElement.empty())
    {
        return strSource;
    }
    std::ifstream oFile;
    std::istringstream oText(strText);
    if (!m_bInMemory)
    {
        oFile.open(m_strPath, std::ios::binary);
    }
    std::istream& oWritten = m_bInMemory ? static_cast<std::istream&>(oText) : oFile;
    std::string strLine;
    int nBefore = 0;
    for (int n = 1; n < nLine && std::getline(oWritten, strLine); ++n)
    {
        nBefore += CountStartTags(strLine, strElement);
    }
    std::ifstream oRead(strSource, std::ios::binary);
    int64_t llOffset = 0;
    for (int n = 1; std::getline(oRead, strLine); ++n)
    {
        // The line that takes the count below zero holds the element sought. With 4 tags before it
        // in the copy and source lines of 2, 2 and 1 tags, the count goes 2, 0, -1, so the third
        // line is named.
        nBefore -= CountStartTags(strLine, strElement);
        if (nBefore < 0)
        {
            // From the first change on, the two files no longer run in step, so a match there
            // yields the path without a line.
            return llOffset < llUnchanged ? strSource + ":" + std::to_string(n) : strSource;
        }
        // The 1 is for the newline that getline took away. A carriage return is still in strLine,
        // as the file is open in binary, so llOffset is a byte offset like llUnchanged.
        llOffset += static_cast<int64_t>(strLine.size()) + 1;
    }
    return strSource;
}

// Leaves neither text nor file of a copy that was cancelled, failed or did not pass the check.
void XmlConverterC::Abort()
{
    SetText(std::string());
    if (!m_bInMemory)
    {
        IO::File::Delete(StringC::FromUtf8(m_strPath));
    }
}
} // namespace LXML
