/*
 * Drives the reader over one DXF file and turns its callbacks into alignments and layers in the
 * caller's two collections. SetFile and SetData come first; Parse then makes the reader, which
 * calls back into this object while it reads. A CNV::ErrorC on the way empties both collections
 * and goes on to the caller. After Parse, Next walks the results, alignments before layers. The
 * position counts file bytes during reading and elements during the walk.
 */
#include "DXF_DxfParser.h"
#include "CNV_Error.h"
#include "CNV_JobProperties.h"
#include "CNV_MultipointAlignmentBuilder.h"
#include "CNV_Progress.h"
#include "DXF_Converter.h"
#include "GUI/AxisOrientationC.h"
#include "IO_TextFunctions.h"
#include "UTL/Report.h"
#include "UTL_Log.h"
#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace DXF
{
namespace
{
// The height the builder reads as "none", for a vertex that has no height.
constexpr double NULL_HEIGHT = -999.0;
} // namespace

// Constructor and destructor are defined here because the header only forward-declares ReaderC,
// and the unique_ptr to it needs the complete type to delete it.
DxfParserC::DxfParserC() = default;

DxfParserC::~DxfParserC()
{
    if (m_File.IsOpen())
    {
        m_File.Close();
    }
}

void DxfParserC::SetFile(const char* pszPath)
{
    Reset();
    m_File.SetPath(pszPath);
}

void DxfParserC::SetData(CNV::AlignmentVector* pAlgs, CNV::LayerVector* pLayers)
{
    UTL_VERIFY(pAlgs != 0 && pLayers != 0);
    m_pAlgs = pAlgs;
    m_pLayers = pLayers;
}

// Rewinds the walk but leaves the collections of SetData as they are; Parse expects the layer
// collection to be empty.
void DxfParserC::Reset()
{
    if (m_File.IsOpen())
    {
        m_File.Close();
    }
    CNV::ParserC::Reset();
    m_nNextLayer = 0;
    m_nNextAlignment = 0;
}

void DxfParserC::Parse(CNV::JobPropertiesC* pJobProp, CNV::ProgressI* pProgress)
{
    UTL::Log::Instance().DesignFile(StringC::FromUtf8(m_File.GetPath()));
    UTL_VERIFY(m_File.IsOpen() == false);
    if (!UTL_VERIFY(m_pLayers) || !UTL_VERIFY(m_pAlgs))
    {
        return;
    }
    UTL_VERIFY(m_pLayers->size() == 0);
    m_pProgress = pProgress;
    if (m_pProgress != nullptr)
    {
        m_pProgress->SetProgress(0.0f);
    }
    // Position and maximum are ints, so both are capped at INT_MAX: in a file of 3 GiB the
    // position stops rising after the first 2 GiB.
    SetMaximum(static_cast<int>(std::min<uint64_t>(m_File.GetSize(), INT_MAX)));
    SetCount(0);
    m_nLinearUnit = pJobProp != nullptr ? pJobProp->GetLinearUnit() : CNV::UD_Meter;
    // A new reader for each parse, so that no layer table or open polyline of an earlier file
    // carries over. OnPolyline and OnLayer also ask it for the source and the line.
    m_pReader = std::make_unique<ReaderC>(this);
    const double dFactor = UTL::GetUnitFactor(m_nLinearUnit);
    const GUI::AxisOrientationC& oAxes = GUI::GetAxisOrientation();
    m_pReader->SetScaleZ(dFactor);
    // With a unit factor of 0.3048 and a reversed X axis the X scale is -0.3048, which converts
    // and mirrors in one step. Heights are never mirrored.
    m_pReader->SetScaleX(oAxes.IsXAxisReversed() ? -dFactor : dFactor);
    m_pReader->SetScaleY(oAxes.IsYAxisReversed() ? -dFactor : dFactor);
    try
    {
        ReadFile();
    }
    catch (const CNV::ErrorC&)
    {
        // The exception has skipped the Close in ReadFile, and the next Parse expects a closed
        // file.
        if (m_File.IsOpen())
        {
            m_File.Close();
        }
        m_pAlgs->clear();
        m_pLayers->clear();
        throw;
    }
    SetCurrentElement(nullptr);
    m_nNextLayer = 0;
    m_nNextAlignment = 0;
    // From here progress counts elements: 3 layers and 40 alignments give a maximum of 43, which
    // Next reaches with its last element.
    SetMaximum(static_cast<int>(m_pLayers->size() + m_pAlgs->size()));
    const int nCount = GetCount();
    UTL::Log::Instance().Message(99, nCount);
}

void DxfParserC::ReadFile()
{
    m_File.Open(CNV::FileC::OM_Read);
    m_pReader->Read(m_File, [this] { return m_pProgress != nullptr && m_pProgress->IsCancelled(); });
    m_File.Close();
}

// Returning false at recognition keeps the reader from reading the 3DFACE, so no face arrives
// later as a polyline. Other kinds pass here twice, and each call moves the progress on.
bool DxfParserC::OnEntity(const int& nKind)
{
    if (nKind == ENT_3DFACE)
    {
        return false;
    }
    SetPosition(static_cast<int>(std::min<uint64_t>(m_File.Tell(), INT_MAX)));
    if (m_pProgress != nullptr)
    {
        m_pProgress->SetProgress(GetPercent());
    }
    return true;
}

// Needs at least one segment, which OnPolyline checks before it calls.
void DxfParserC::BuildProfile(CNV::AlignmentElmC& oAlignment, const PolylineC& oPolyline) const
{
    // The builder measures chainage as the plan distance between its points. Laid out on a
    // straight line at their chainages along the plan, the vertices keep their heights where
    // they stand, also along bulge arcs.
    const size_t nSegments = oPolyline.GetSegmentCount();
    const auto Height = [](const GMP::Point3DC& oPoint) {
        return GMP::IsEmptyValue(oPoint.GetZ()) ? NULL_HEIGHT : oPoint.GetZ();
    };
    // Metres, whatever the unit of the job: the reader's scales have already converted the
    // coordinates.
    CNV::MultipointAlignmentBuilderC oBuilder(&oAlignment, CNV::UD_Meter);
    // Only the profile: the plan is the polyline's own.
    oBuilder.BuildProfileOnly();
    double dChainage = 0.0;
    GMP::Point3DC oPoint(dChainage, 0.0, Height(oPolyline.GetSegment(0)->GetFromPoint()));
    if (oBuilder.AddFirst(oPoint, true, std::numeric_limits<double>::quiet_NaN()))
    {
        // Each pass adds the start vertex of segment i at the summed length of the segments before
        // it. Segments of 30 m and 40 m give points at 0, 30 and 70; the last one is the end of
        // the final segment, which starts no segment and so is added after the loop.
        for (size_t i = 1; i < nSegments; ++i)
        {
            dChainage += oPolyline.GetSegment(i - 1)->GetLength();
            GMP::Point3DC oVertex(dChainage, 0.0, Height(oPolyline.GetSegment(i)->GetFromPoint()));
            oBuilder.Add(oVertex);
        }
        dChainage += oPolyline.GetSegment(nSegments - 1)->GetLength();
        GMP::Point3DC oEnd(dChainage, 0.0, Height(oPolyline.GetSegment(nSegments - 1)->GetToPoint()));
        oBuilder.AddEnd(oEnd);
    }
}

void DxfParserC::OnPolyline(const PolylineC& oPolyline)
{
    if (!UTL_VERIFY(m_pAlgs != nullptr) || oPolyline.GetSegmentCount() == 0)
    {
        return;
    }
    // The count rises only at the end of this method, so the number is one more than the polylines
    // delivered so far: after four, the stem "A" gives "A5". Polylines without segments use up no
    // number.
    const StringC strName = StringC::Format(L"%s%d", m_strStem.GetWStr(), GetCount() + 1);
    UTL::Log::Instance().Message(96, strName.GetWStr());
    CNV::AlignmentRef spAlignment(new CNV::AlignmentElmC(strName));
    spAlignment->SetSource(m_pReader->GetSource(), m_pReader->GetEntityLine());
    // The first vertex decides for the whole polyline. If it has a height, a later vertex without
    // one goes to the builder as NULL_HEIGHT.
    if (!GMP::IsEmptyValue(oPolyline.GetSegment(0)->GetFromPoint().GetZ()))
    {
        BuildProfile(*spAlignment, oPolyline);
    }
    // The polyline is one unbroken run: one path from chainage 0 at its first vertex.
    spAlignment->AddStation(CNV::StationC{0, 0.0, oPolyline.GetLength()});
    // The polyline's own elements: it lets go of them once delivered.
    for (size_t i = 0; i < oPolyline.GetSegmentCount(); ++i)
    {
        GMP::RefCountPtrC<GMP::SegmentC> spSegment;
        oPolyline.GetSegment(i, spSegment);
        spAlignment->AddSharedSegment(spSegment);
    }
    UTL_VERIFY(spAlignment->GetPathCount() == 1);
    UTL_VERIFY(spAlignment->StationCollection().size() == 1);
    m_pAlgs->push_back(spAlignment);
    AddToLayer(spAlignment, IO::FromFileText(oPolyline.GetLayerName()));
    IncrementCount();
}

void DxfParserC::AddToLayer(const CNV::AlignmentRef& spAlignment, const StringC& strLayer)
{
    // A polyline whose layer is not in the collection goes to layer "0", which is made when first
    // needed. Layers are matched only against those delivered up to now.
    CNV::LayerElmC* pLayer = CNV::FindLayer(strLayer, *m_pLayers);
    if (pLayer == nullptr)
    {
        const StringC strDefault(L"0");
        pLayer = CNV::FindLayer(strDefault, *m_pLayers);
        if (pLayer == nullptr)
        {
            m_pLayers->push_back(CNV::LayerElmC(strDefault));
            // Looked up again so that the alignment is added to the element stored in the
            // collection, not to the temporary.
            pLayer = CNV::FindLayer(strDefault, *m_pLayers);
        }
    }
    if (pLayer == nullptr)
    {
        UTL_ASSERT_TEXT("layer!=0");
        return;
    }
    pLayer->AddAlignment(spAlignment);
}

void DxfParserC::OnLayer(const char* pszName)
{
    const StringC strName = IO::FromFileText(pszName);
    UTL::Log::Instance().Message(97, strName.GetWStr());
    if (UTL_VERIFY(m_pLayers != nullptr))
    {
        m_pLayers->push_back(CNV::LayerElmC(strName));
        m_pLayers->back().SetSource(m_pReader->GetSource(), m_pReader->GetEntityLine());
    }
}

// An entity that gives no line of the design, such as a mesh drawn as a POLYLINE, is named
// with its handle, so that it can be found in the drawing; the others are read.
void DxfParserC::OnLeftOut(const char* pszKind, const AttributesC& oAttributes, unsigned int nLine, const char* pszWhy)
{
    const StringC strHandle = oAttributes.GetHandle().empty() ? StringC() : StringC::FromUtf8(" (handle " + oAttributes.GetHandle() + ")");
    AddLeftOut(StringC::FromUtf8(pszKind) + strHandle);
    UTL::Log::Instance().Warning(StringC::Format(L"line %u: the %s on layer %s%s is left out: %s", nLine,
                                                 StringC::FromUtf8(pszKind).GetWStr(),
                                                 IO::FromFileText(oAttributes.GetLayerName().c_str()).GetWStr(),
                                                 strHandle.GetWStr(), StringC::FromUtf8(pszWhy).GetWStr()));
}

// Hands out raw pointers into the caller's collections, which must therefore stay unchanged during
// the walk. At the end it returns false and leaves the current element as it was.
bool DxfParserC::Next()
{
    if (m_pAlgs == nullptr || m_pLayers == nullptr)
    {
        return false;
    }
    if (m_nNextAlignment < m_pAlgs->size())
    {
        SetCurrentElement((*m_pAlgs)[m_nNextAlignment++].Get());
    }
    else if (m_nNextLayer < m_pLayers->size())
    {
        SetCurrentElement(&(*m_pLayers)[m_nNextLayer++]);
    }
    else
    {
        return false;
    }
    // The layer index stays 0 until the alignments are used up, so the sum is the number of
    // elements handed out.
    SetPosition(static_cast<int>(m_nNextAlignment + m_nNextLayer));
    return true;
}
} // namespace DXF
