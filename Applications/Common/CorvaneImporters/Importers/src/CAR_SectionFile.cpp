/*
 * Reads a section file line by line into one cross-section layer, which is added to the target
 * only if it holds a section. All methods share the current line in m_strLine, and a method that
 * stops at a line it cannot use leaves it there for the next one. Read looks for STATION lines,
 * ReadSection takes the chainage and both sides, and ReadSide gathers the points of one side. The
 * target must be given by SetCrossSections before Read.
 */
#include "CAR_SectionFile.h"
#include "CNV_JobProperties.h"
#include "CNV_Parser.h"
#include "CNV_Progress.h"
#include "IO_Path.h"
#include "IO_TextFunctions.h"
#include "UTL/Report.h"
#include "UTL_Log.h"
#include <algorithm>
#include <climits>

namespace CAR
{
namespace
{
constexpr int STATUS_SECTIONS = 5;
constexpr size_t NAME_LENGTH = 16;
} // namespace

SectionFileC::SectionFileC(const char* pszPath)
{
    m_File.SetPath(pszPath);
}

SectionFileC::~SectionFileC()
{
    if (m_File.IsOpen())
    {
        m_File.Close();
    }
}

// m_strLine points into the text ReadLine returned, so whatever is needed from a line has to be
// copied before the next call.
bool SectionFileC::NextLine()
{
    const char* pszLine = m_File.ReadLine();
    m_bHaveLine = pszLine != nullptr;
    // A view of the file's line, not a copy: a section file is mostly short point lines.
    m_strLine = m_bHaveLine ? CarlsonTextC::TrimmedView(pszLine) : std::string_view();
    return m_bHaveLine;
}

// False means that the line is no point, such as a marker or an empty line, and ends a side
// without an error. An offset without a height does raise one.
bool SectionFileC::ReadPoint()
{
    m_strPointText = std::string_view();
    std::string_view aFields[3];
    const size_t nFields = CarlsonTextC::BlankFields(m_strLine, aFields, std::size(aFields));
    const std::optional<double> oOffset = nFields == 0 ? std::nullopt : CarlsonTextC::Number(aFields[0]);
    if (!oOffset)
    {
        return false;
    }
    const std::optional<double> oHeight = nFields > 1 ? CarlsonTextC::Number(aFields[1]) : std::nullopt;
    if (!oHeight)
    {
        m_oText.Fail(m_File.GetLineNumber(), "the section point \"" + std::string(m_strLine) + "\" needs an offset and a height");
    }
    m_dOffset = *oOffset * m_dFactor;
    m_dHeight = *oHeight * m_dFactor;
    // The text runs from the third field to the end of the line (which ends in no blank).
    if (nFields > 2)
    {
        // Both views lie in the same text, so the difference of their pointers is the position of
        // the third field. "3.5 10.2 edge of road" gives "edge of road".
        m_strPointText = m_strLine.substr(static_cast<size_t>(aFields[2].data() - m_strLine.data()));
    }
    return true;
}

// The current line is tested before another is read, so a marker that ended the side before is
// still found. A STATION line met on the way belongs to the next section and raises an error at
// the line of this one.
void SectionFileC::SkipTo(const char* pszMarker, unsigned int nStationLine)
{
    while (m_bHaveLine && m_strLine != pszMarker)
    {
        if (m_strLine == "STATION" || !NextLine())
        {
            m_oText.Fail(nStationLine, std::string("the section has no ") + pszMarker + " line before its end");
        }
    }
}

void SectionFileC::ReadSide(CNV::CrSection& oSection, CNV::UniqueNameMapC& oNames, double dSign)
{
    // One list for every side of the file, so that it keeps its memory.
    std::vector<CNV::CrVertexRef>& vecSide = m_vecSide;
    vecSide.clear();
    // Reading on first passes the L or R line itself. The line that ends the loop stays current
    // for the caller.
    while (NextLine() && ReadPoint())
    {
        vecSide.push_back(CNV::CrVertexRef(
            new CNV::CrVertex(oNames.MakeUniqueName(IO::FromFileText(m_strPointText)), dSign * m_dOffset, m_dHeight)));
    }
    // A section runs from left to right, whichever way the file lists a side.
    if (vecSide.size() > 1 && vecSide.front()->GetOffset() > vecSide.back()->GetOffset())
    {
        std::reverse(vecSide.begin(), vecSide.end());
    }
    for (const CNV::CrVertexRef& spVertex : vecSide)
    {
        oSection.AddVertex(spVertex);
    }
    vecSide.clear();
}

bool SectionFileC::ReadSection(CNV::CrLayer& oLayer, CNV::ProgressStepC& oStep)
{
    const unsigned int nStationLine = m_File.GetLineNumber();
    const std::optional<double> oStation = NextLine() ? CarlsonTextC::Number(m_strLine) : std::nullopt;
    if (!oStation)
    {
        m_oText.Fail(nStationLine, "STATION is not followed by its chainage");
    }
    const double dStation = *oStation * m_dFactor;
    // Equal stations are accepted. The first section has nothing to compare with, as Read sets
    // m_dStation to undefined.
    if (!GMP::IsUndefined(m_dStation) && dStation < m_dStation)
    {
        m_oText.Fail(m_File.GetLineNumber(), "the station lies before the station of the section before it");
    }
    m_dStation = dStation;
    if (!oStep.SetDone(static_cast<int>(std::min<uint64_t>(m_File.Tell(), INT_MAX))))
    {
        // If the progress refuses to go on, the sections read so far are dropped, so that Read
        // finds an empty layer and does not add it.
        oLayer.ClearSections();
        return false;
    }
    CNV::CrSectionRef spSection(new CNV::CrSection(m_dStation));
    // One name map serves both sides, so a point name is unique within its section but may come
    // again in the next.
    CNV::UniqueNameMapC oNames;
    NextLine();
    SkipTo("L", nStationLine);
    // Room for as many vertices as the section before had: most sections of a design have
    // the same count.
    spSection->ReserveVertices(m_nLastCount);
    ReadSide(*spSection, oNames, -1.0);
    // The line that ends the left side may be the R line itself.
    SkipTo("R", nStationLine);
    ReadSide(*spSection, oNames, 1.0);
    m_nLastCount = static_cast<size_t>(spSection->GetVertexCount());
    if (spSection->GetVertexCount() > 0)
    {
        oLayer.AddSection(spSection);
    }
    return true;
}

void SectionFileC::Read(CNV::JobPropertiesC& oJobProp, CNV::ProgressI* pProgress)
{
    UTL::Log::Instance().DesignFile(StringC::FromUtf8(m_File.GetPath()));
    UTL_VERIFY(m_File.IsOpen() == false);
    m_dFactor = UTL::GetUnitFactor(oJobProp.GetLinearUnit());
    m_dStation = GMP::UNDEFINED_DOUBLE;
    m_nLastCount = 0;
    CNV::ProgressStepC oStep(pProgress);
    // Progress is counted in bytes of the file. Size and position are both limited to INT_MAX,
    // because they are handed on as int.
    oStep.SetTotal(static_cast<int>(std::min<uint64_t>(m_File.GetSize(), INT_MAX)));
    if (pProgress != nullptr)
    {
        pProgress->SetStatus(STATUS_SECTIONS);
    }
    CNV::CrLayerRef spLayer(
        new CNV::CrLayer(IO::Path::GetFileNameWithoutExtension(StringC::FromUtf8(m_File.GetPath())).Mid(0, NAME_LENGTH)));
    m_File.Open(CNV::FileC::OM_Read);
    NextLine();
    while (m_bHaveLine)
    {
        if (m_strLine == "STATION")
        {
            if (!ReadSection(*spLayer, oStep))
            {
                break;
            }
            // ReadSection has already moved to the line after the section, which may be the next
            // STATION, so reading another line here would lose it.
            continue;
        }
        if (!m_strLine.empty())
        {
            m_oText.Warn(m_File.GetLineNumber(), "\"" + std::string(m_strLine) + "\" is no part of a section and is passed over");
        }
        NextLine();
    }
    m_File.Close();
    if (spLayer->GetSectionCount() > 0)
    {
        m_pCrossSections->AddLayer(spLayer);
    }
    const int nSections = spLayer->GetSectionCount();
    UTL::Log::Instance().Message(101, nSections);
}
} // namespace CAR
