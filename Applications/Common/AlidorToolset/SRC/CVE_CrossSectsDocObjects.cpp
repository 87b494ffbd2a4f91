/*
 * Reads and writes the cross sections and templates of a LandXML design file. When reading, each
 * element registers the child elements it accepts, picks up their results in OnChildProcessed and
 * completes its own in OnEndProcess, so points and names become layers, layers become records, and
 * records end in the XSectTableC. Templates already in that table when the cross sections end are
 * matched by name; otherwise templates are made from the cross sections themselves. Writing skips
 * the element tree and sends the table's records directly to the XML writer. Cross sections carry
 * absolute heights in the file, while the records also hold heights relative to the profile.
 */
#include "CVE_CrossSectsDocObjects.h"
#include "CVE_EditorModel.h"
#include "CVE_LandXmlDocObjects.h"
#include "LandXml/NumberListC.h"
#include "CVE_NumberWriting.h"
#include "UTL/Report.h"
#include "XML/WriterC.h"
#include <cwchar>
#include <cwctype>
#include <string_view>

namespace CVE
{
namespace
{
constexpr const char* ERROR_TEXT = "Invalid <CrossSect> element";
// With the bare name this allows 100 templates of one base name: "A", then "A1" to "A99".
constexpr int MAX_VARIANTS = 99;




StringC Trimmed(std::wstring_view str)
{
    size_t nFirst = 0;
    size_t nLast = str.size();
    while (nFirst < nLast && std::iswspace(str[nFirst]) != 0)
        ++nFirst;
    while (nLast > nFirst && std::iswspace(str[nLast - 1]) != 0)
        --nLast;
    return StringC(std::wstring(str.substr(nFirst, nLast - nFirst)));
}

// The profile counts from the design's plan start chainage. The start point editor moves
// that, and the profile with it, but leaves the centre line's own start as it was read.
bool ProfileHeightAt(const CVEditorModelC& oModel, double dStation, double& dHeight)
{
    const GTK::GtkReference3DC& oCentre = *oModel.m_pCenterLine;
    // Shifts the station from the design's plan start to the centre line's own. With a plan start
    // moved to 1000 and a centre line that still starts at 0, station 1050 is looked up at 50.
    return oCentre.GetHeightAtChainage(dStation - oModel.m_dHzStartChainage + oCentre.GetStartChainage(), dHeight);
}
} // namespace

StringC TemplateBlockTag(const wchar_t* pszLocalName, bool bPrefixed)
{
    return bPrefixed ? StringC(TEMPLATES_PREFIX) + StringC(L":") + StringC(pszLocalName)
                     : StringC(pszLocalName);
}

namespace
{
// Writes cross sections or templates element by element straight from their records: a
// design holds thousands of them, and a tree of their elements would only be written and
// let go.
class SectionWriterC
{
public:
    // The tags are put together once and reused for every section; the bTemplates flag decides
    // whether they carry the prefix.
    SectionWriterC(XML::WriterC& oWriter, bool bTemplates)
        : m_oWriter(oWriter), m_bTemplates(bTemplates),
          m_strSection(bTemplates ? TemplateBlockTag(L"Template", true) : StringC(L"CrossSect")),
          m_strSurface(TemplateBlockTag(L"CrossSectSurf", bTemplates)),
          m_strPoints(TemplateBlockTag(L"PntList2D", bTemplates)), m_strFeature(TemplateBlockTag(L"Feature", bTemplates))
    {
    }

    // A cross section has its station, and its heights raised by pElevation to the profile
    // there; a template keeps the heights to be written.
    void Write(const XSecTemplateC& oRecord, double dStation, const double* pElevation)
    {
        m_oWriter.StartElement(m_strSection);
        m_oWriter.Attribute(L"name", oRecord.m_strName);
        if (!m_bTemplates)
        {
            m_oWriter.Attribute(L"sta", Number(dStation));
        }
        // A zero height is left out, but whether it is used is written in either case.
        if (oRecord.m_dRefHeight != 0.0)
        {
            m_oWriter.Attribute(L"alidorRefHeight", Number(oRecord.m_dRefHeight));
        }
        m_oWriter.Attribute(L"alidorRefHeightUse", oRecord.m_bUseRefHeight ? L"yes" : L"no");
        for (const XSecLayerC& oLayer : oRecord.m_vecLayers)
        {
            WriteLayer(oLayer, pElevation);
        }
        m_oWriter.EndElement(m_strSection);
    }

private:
    // Offset and height of every vertex, then their names joined by position (every name
    // after the first preceded by a comma, empty or not).
    void WriteLayer(const XSecLayerC& oLayer, const double* pElevation)
    {
        m_oWriter.StartElement(m_strSurface);
        m_oWriter.Attribute(L"name", oLayer.m_strName);
        m_oWriter.StartElement(m_strPoints);
        m_strText.clear();
        for (const XSecVertexC& oVertex : oLayer.m_vecXSectsVertices)
        {
            AppendNumber(m_strText, oVertex.m_dOffset);
            m_strText += L' ';
            // A relative height of -0.25 where the profile is at 102.50 is written as 102.25. A
            // template has no profile to refer to, so its height goes out as m_dWrittenHeight.
            AppendNumber(m_strText, pElevation != nullptr ? oVertex.m_dHeight + *pElevation : oVertex.m_dWrittenHeight);
            m_strText += L' ';
        }
        m_oWriter.Text(m_strText.c_str());
        m_oWriter.EndElement(m_strPoints);
        m_oWriter.StartElement(m_strFeature);
        // FeatureVertexNameDocObjectC recognises the names by exactly this code; the two texts
        // must stay the same.
        m_oWriter.Attribute(L"code", L"CV Vertex Name");
        m_strText.clear();
        for (size_t i = 0; i < oLayer.m_vecXSectsVertices.size(); ++i)
        {
            // Unnamed vertices keep their place: names A, none and C give "A,,C", which is read
            // back as three names.
            if (i > 0)
            {
                m_strText += L',';
            }
            m_strText += oLayer.m_vecXSectsVertices[i].m_strName.Std();
        }
        m_oWriter.Text(m_strText.c_str());
        m_oWriter.EndElement(m_strFeature);
        m_oWriter.EndElement(m_strSurface);
    }

    // The pointer returned refers to m_strNumber and holds only until the next call, so two
    // results cannot be used side by side.
    const wchar_t* Number(double dValue)
    {
        m_strNumber.clear();
        AppendNumber(m_strNumber, dValue);
        return m_strNumber.c_str();
    }

    XML::WriterC& m_oWriter;
    bool m_bTemplates;
    StringC m_strSection;
    StringC m_strSurface;
    StringC m_strPoints;
    StringC m_strFeature;
    // Kept as a member so that its memory is reused from one layer to the next.
    std::wstring m_strText;
    std::wstring m_strNumber;
};
} // namespace

// ---------------------------------------------------------------------------------------
void PntList2DDocObjectC::OnEndProcess()
{
    const std::optional<std::vector<double>> oNumbers = LandXml::ReadNumbers(LandXml::TextOf(GetText()));
    // Offsets and heights alternate, so an odd count cannot be paired and is refused. The code
    // below dereferences oNumbers and depends on RaiseReadError not returning.
    if (!oNumbers || oNumbers->size() % 2 != 0)
    {
        RaiseReadError(ERROR_TEXT);
    }
    // Brings file units to the design's: with a factor of 1, "1.5 -0.2 3 0" gives the points (1.5,
    // -0.2) and (3, 0).
    const double dFactor = GetLinearFactor();
    for (size_t i = 0; i < oNumbers->size(); i += 2)
    {
        m_vecPoints.emplace_back((*oNumbers)[i] * dFactor, (*oNumbers)[i + 1] * dFactor);
    }
}

// ---------------------------------------------------------------------------------------
void FeatureVertexNameDocObjectC::SetAttribute(const wchar_t* pszName, const wchar_t* pszValue)
{
    // Only this code marks the feature as carrying vertex names. Any other attribute or code goes
    // to the base class.
    if (GetController() != nullptr && IsName(pszName, L"code") && IsName(pszValue, L"CV Vertex Name"))
    {
        m_nVertexNames = 1;
        return;
    }
    CVEAnyXMLDocObjectC::SetAttribute(pszName, pszValue);
}

void FeatureVertexNameDocObjectC::OnEndProcess()
{
    // Splits at every comma, so n commas give n + 1 names, empty ones included. Missing text gives
    // one empty name, which fits a surface with a single unnamed vertex. This runs for features of
    // any code; the surface sorts out the others through CarriesVertexNames.
    const std::wstring_view strText = GetText() != nullptr ? GetText() : L"";
    size_t nStart = 0;
    for (;;)
    {
        const size_t nComma = strText.find(L',', nStart);
        m_vecNames.push_back(Trimmed(strText.substr(nStart, nComma == std::wstring_view::npos ? std::wstring_view::npos
                                                                                              : nComma - nStart)));
        if (nComma == std::wstring::npos)
        {
            return;
        }
        nStart = nComma + 1;
    }
}

// ---------------------------------------------------------------------------------------
void CrossSectSurfDocObjectC::OnBeginProcess()
{
    Register(L"PntList2D", &Create<PntList2DDocObjectC>);
    Register(L"Feature", &Create<FeatureVertexNameDocObjectC>);
}

void CrossSectSurfDocObjectC::OnChildProcessed(HandleT spChild)
{
    // The handles are only kept here, because points and names may come in either order and are
    // joined in OnEndProcess. If a surface has several point lists, the last one counts.
    if (spChild.As<PntList2DDocObjectC>() != nullptr)
    {
        m_pPntList = spChild;
    }
    else if (const auto* pNames = spChild.As<FeatureVertexNameDocObjectC>(); pNames != nullptr && pNames->CarriesVertexNames())
    {
        m_pNames = spChild;
    }
    spChild.Release();
}

void CrossSectSurfDocObjectC::OnEndProcess()
{
    Withdraw({L"PntList2D", L"Feature"});
    m_oLayer.m_strName = GetName() != nullptr ? GetName() : L"";
    const auto* pPoints = m_pPntList.As<PntList2DDocObjectC>();
    // A surface without its points is no surface: the design is refused, not taken half.
    if (pPoints == nullptr)
    {
        RaiseReadError(ERROR_TEXT);
    }
    auto* pNames = m_pNames.As<FeatureVertexNameDocObjectC>();
    std::vector<StringC> vecNames;
    // Names belong to points by position alone. If the counts differ there is no telling which
    // name is whose, so all vertices stay unnamed.
    if (pNames != nullptr && pNames->GetNames().size() == pPoints->GetPoints().size())
    {
        vecNames = pNames->TakeNames();
    }
    m_oLayer.m_vecXSectsVertices.reserve(pPoints->GetPoints().size());
    for (size_t i = 0; i < pPoints->GetPoints().size(); ++i)
    {
        const auto& oPoint = pPoints->GetPoints()[i];
        m_oLayer.m_vecXSectsVertices.emplace_back(oPoint.first, oPoint.second,
                                                  vecNames.empty() ? StringC() : std::move(vecNames[i]));
    }
}

// ---------------------------------------------------------------------------------------
void CrossSectDocObjectC::SetAttribute(const wchar_t* pszName, const wchar_t* pszValue)
{
    if (GetController() != nullptr && pszValue != nullptr)
    {
        // A template has no station: the attribute then falls through to the base class like any
        // unknown one.
        if (IsName(pszName, L"sta") && !IsTemplate())
        {
            m_dStation = ReadLength(pszValue, ERROR_TEXT);
            return;
        }
        if (IsName(pszName, L"alidorRefHeight"))
        {
            m_dRefHeight = ReadLength(pszValue, ERROR_TEXT);
            return;
        }
        // A value other than yes or no leaves the setting as it was and is passed to the base
        // class.
        if (IsName(pszName, L"alidorRefHeightUse") && (IsName(pszValue, L"yes") || IsName(pszValue, L"no")))
        {
            m_bUseRefHeight = IsName(pszValue, L"yes");
            return;
        }
    }
    CVEAnyXMLDocObjectC::SetAttribute(pszName, pszValue);
}

void CrossSectDocObjectC::OnBeginProcess()
{
    Register(L"CrossSectSurf", &Create<CrossSectSurfDocObjectC>);
}

void CrossSectDocObjectC::OnChildProcessed(HandleT spChild)
{
    if (auto* pSurface = spChild.As<CrossSectSurfDocObjectC>())
    {
        m_oRecord.InsertLayer(pSurface->TakeLayer());
    }
    spChild.Release();
}

void CrossSectDocObjectC::OnEndProcess()
{
    // Takes back the registration made in OnBeginProcess.
    Register(L"CrossSectSurf", nullptr);
    m_oRecord.m_strName = GetName() != nullptr ? GetName() : L"";
    m_oRecord.m_dStation = IsTemplate() ? 0.0 : m_dStation;
    m_oRecord.m_dRefHeight = m_dRefHeight;
    m_oRecord.m_bUseRefHeight = m_bUseRefHeight;
}

// ---------------------------------------------------------------------------------------
CrossSectsDocObjectC::CrossSectsDocObjectC(XSectTableC& oStore, double dLinearFactor) : m_pStore(&oStore)
{
    SetLinearFactor(dLinearFactor);
}

// Only pointers to the table and the model are kept, so both must outlive this object.
CrossSectsDocObjectC::CrossSectsDocObjectC(const XSectTableC& oTable, const CVEditorModelC& oModel)
    : m_pTable(&oTable), m_pModel(&oModel)
{
    SetTag(L"CrossSects");
    SetName(oTable.m_strName);
}

void CrossSectsDocObjectC::Write(XML::WriterC& oWriter) const
{
    if (m_pTable == nullptr)
    {
        CVEAnyXMLDocObjectC::Write(oWriter);
        return;
    }
    oWriter.StartElement(GetElementName());
    oWriter.Attribute(L"name", GetName());
    SectionWriterC oSections(oWriter, false);
    for (const XSecAssignmentC& oAssignment : m_pTable->GetAssignments())
    {
        // An assignment without a template has no shape to write and is skipped.
        if (oAssignment.m_pTemplate == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            continue;
        }
        double dElevation = 0.0;
        // Without a centre line, or where it has no height at the station, the elevation is 0 and
        // the relative heights are written as they are.
        if (m_pModel->m_pCenterLine && !ProfileHeightAt(*m_pModel, oAssignment.m_dStation, dElevation))
        {
            dElevation = 0.0;
        }
        oSections.Write(*oAssignment.m_pTemplate, oAssignment.m_dStation, &dElevation);
    }
    oWriter.EndElement(GetElementName());
}

void CrossSectsDocObjectC::OnBeginProcess()
{
    Register(L"CrossSect", &Create<CrossSectDocObjectC>);
}

void CrossSectsDocObjectC::OnChildProcessed(HandleT spChild)
{
    if (auto* pSection = spChild.As<CrossSectDocObjectC>())
    {
        // Sections are only collected here; what becomes of them is decided once all are read.
        m_vecRecords.push_back(pSection->TakeTemplate());
    }
    spChild.Release();
}

void CrossSectsDocObjectC::OnEndProcess()
{
    Register(L"CrossSect", nullptr);
    XSectTableC& oTable = *m_pStore;
    oTable.m_strName = GetName() != nullptr ? GetName() : L"";
    // Depends on the reading order: a template block must already have filled the table by now for
    // its templates to be used. An empty table means that the file's cross sections are the only
    // source of shapes.
    if (oTable.GetTemplates().empty())
    {
        TemplatesFromCrossSections(oTable);
    }
    else
    {
        TemplatesByName(oTable);
    }
    m_vecRecords.clear();
}

void CrossSectsDocObjectC::MakeHeightsRelative()
{
    const AlignmentDocObjectC* pAlignment = m_pAlignment;
    // Cross sections stand in their alignment: elsewhere, their heights have no profile.
    if (pAlignment == nullptr || pAlignment->GetReference() == nullptr)
    {
        RaiseReadError(ERROR_TEXT);
    }
    for (XSecTemplateC& oRecord : m_vecRecords)
    {
        double dElevation = 0.0;
        // Where the profile has no height the record keeps the heights it was built with.
        if (!pAlignment->GetReference()->GetHeightAtChainage(oRecord.m_dStation, dElevation))
        {
            continue;
        }
        for (XSecLayerC& oLayer : oRecord.m_vecLayers)
        {
            for (XSecVertexC& oVertex : oLayer.m_vecXSectsVertices)
            {
                // Undoes what writing adds: 102.25 at a profile height of 102.50 becomes -0.25.
                oVertex.m_dHeight = oVertex.m_dWrittenHeight - dElevation;
            }
        }
    }
}

void CrossSectsDocObjectC::TemplatesFromCrossSections(XSectTableC& oTable)
{
    // Has to come first: the same shape at two stations has different absolute heights and could
    // be recognised as one template only by its relative ones.
    MakeHeightsRelative();
    for (XSecTemplateC& oRecord : m_vecRecords)
    {
        const StringC strBase = oRecord.m_strName;
        StringC strCandidate = strBase;
        XSecTemplateC* pTemplate = nullptr;
        // Looks for a template of the candidate name: a free name takes the record as a new
        // template, an equal template is shared, and a different one leads to the next number.
        // Three sections "A", the second of another shape, give templates "A" and "A1", with the
        // third assigned to "A".
        for (int nCounter = 0; pTemplate == nullptr;)
        {
            XSecTemplateC* pFound = oTable.FindTemplate(strCandidate);
            // Renamed before it is compared or added, so that a new template is stored under the
            // name that was found free.
            oRecord.m_strName = strCandidate;
            if (pFound == nullptr)
            {
                pTemplate = oTable.GetTemplates()[oTable.AddTemplate(oRecord)].get();
            }
            else if (pFound->IsEqual(oRecord))
            {
                pTemplate = pFound;
            }
            else if (++nCounter > MAX_VARIANTS)
            {
                UTL_ASSERT_TEXT("false");
                // All numbers are used up: reading is stopped, and the sections left are not
                // assigned.
                Stop();
                return;
            }
            else
            {
                strCandidate = strBase + StringC::Format(L"%d", nCounter);
            }
        }
        oTable.AssignTemplate(oRecord.m_dStation, pTemplate);
    }
    // Runs after the loop, when the table holds all the templates.
    oTable.RenameAllVertices();
}

void CrossSectsDocObjectC::TemplatesByName(XSectTableC& oTable)
{
    // Only name and station of each record count here; its layers and heights are ignored in
    // favour of the template's. That is why no alignment is needed on this path.
    for (const XSecTemplateC& oRecord : m_vecRecords)
    {
        XSecTemplateC* pTemplate = oTable.FindTemplate(oRecord.m_strName);
        if (pTemplate == nullptr)
        {
            // Another program's file may name a template its block lacks: the section goes.
            UTL_LOG(UTL::LOG_Warning, "design file: cross section of the missing template %s dropped\n",
                    oRecord.m_strName.ToUtf8().c_str());
            continue;
        }
        oTable.AssignTemplate(oRecord.m_dStation, pTemplate);
    }
}

// ---------------------------------------------------------------------------------------
TemplatesDocObjectC::TemplatesDocObjectC(XSectTableC& oStore, double dLinearFactor) : m_pStore(&oStore)
{
    SetLinearFactor(dLinearFactor);
}

// Makes the writing object; as with the cross sections, the table is only pointed to and must
// outlive it.
TemplatesDocObjectC::TemplatesDocObjectC(const XSectTableC& oTable) : m_pTable(&oTable)
{
    SetTag(TemplateBlockTag(L"AlidorToolsetTemplates", true));
    SetName(oTable.m_strName);
}

void TemplatesDocObjectC::Write(XML::WriterC& oWriter) const
{
    // An object made for reading has no table and is written by the base class.
    if (m_pTable == nullptr)
    {
        CVEAnyXMLDocObjectC::Write(oWriter);
        return;
    }
    oWriter.StartElement(GetElementName());
    oWriter.Attribute(L"name", GetName());
    SectionWriterC oTemplates(oWriter, true);
    for (const auto& pTemplate : m_pTable->GetTemplates())
    {
        // The null elevation selects the heights to be written, and the station 0.0 is ignored for
        // templates.
        oTemplates.Write(*pTemplate, 0.0, nullptr);
    }
    oWriter.EndElement(GetElementName());
}

void TemplatesDocObjectC::OnBeginProcess()
{
    Register(L"Template", &Create<TemplateDocObjectC>);
}

void TemplatesDocObjectC::OnChildProcessed(HandleT spChild)
{
    if (auto* pTemplate = spChild.As<TemplateDocObjectC>())
    {
        // Each template enters the table as soon as it is read, so that cross sections read later
        // find it by name.
        m_pStore->AddTemplate(pTemplate->TakeTemplate());
    }
    spChild.Release();
}
} // namespace CVE
