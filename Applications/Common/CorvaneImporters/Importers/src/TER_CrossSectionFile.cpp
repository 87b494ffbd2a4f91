#include "TER_CrossSectionFile.h"
#include "CNV_Error.h"
#include "CNV_Parser.h"
#include "CNV_Progress.h"
#include "IO_Path.h"
#include "IO_TextFunctions.h"
#include "UTL/Report.h"
#include "UTL_Log.h"
#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <string_view>

namespace TER
{
namespace
{
constexpr int STATUS_SECTIONS = 5;
constexpr size_t NAME_LENGTH = 16;
constexpr double SAME_VALUE = 0.0001;
const char* const BLANKS = " \t";

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The next field of blanks and tabs from nPos on, a view into the line; nPos moves past it.
// The bytes are compared one by one: a line is cut into fields for every point of a design.
std::optional<std::string_view> NextField(std::string_view strLine, size_t& nPos)
{
    size_t nStart = nPos;
    while (nStart < strLine.size() && IsBlank(strLine[nStart]))
    {
        ++nStart;
    }
    if (nStart >= strLine.size())
    {
        nPos = strLine.size();
        return std::nullopt;
    }
    nPos = nStart;
    while (nPos < strLine.size() && !IsBlank(strLine[nPos]))
    {
        ++nPos;
    }
    return strLine.substr(nStart, nPos - nStart);
}
} // namespace

CrossSectionFileC::CrossSectionFileC(const char* pszPath)
{
    m_File.SetPath(pszPath);
}

CrossSectionFileC::~CrossSectionFileC()
{
    if (m_File.IsOpen())
    {
        m_File.Close();
    }
}

void CrossSectionFileC::Fail(const std::string& strText) const
{
    throw CNV::ErrorC(8, StringC::FromUtf8(m_File.GetPath() + ":" + std::to_string(m_File.GetLineNumber()) + ": " +
                                           strText));
}

void CrossSectionFileC::Warn(const std::string& strText) const
{
    UTL::Log::Instance().Warning(
        StringC::FromUtf8(m_File.GetPath() + ":" + std::to_string(m_File.GetLineNumber()) + ": " + strText));
}

CrossSectionFileC::LineE CrossSectionFileC::ReadLine(std::string_view strLine)
{
    size_t nPos = 0;
    double adValues[3] = {0.0, 0.0, 0.0};
    for (int nValue = 0; nValue < 3; ++nValue)
    {
        const std::optional<std::string_view> oField = NextField(strLine, nPos);
        double dNumber = 0.0;
        if (!oField || !IO::ParseNumber(*oField, dNumber))
        {
            if (nValue == 0)
            {
                return LN_NoNumbers;
            }
            Fail("the line \"" + std::string(strLine) + "\" needs a station, an offset and a height");
        }
        adValues[nValue] = dNumber * m_dFactor;
    }
    // The name: the rest of the line without the blanks around it.
    std::string_view strName = strLine.substr(nPos);
    while (!strName.empty() && IsBlank(strName.front()))
    {
        strName.remove_prefix(1);
    }
    while (!strName.empty() && IsBlank(strName.back()))
    {
        strName.remove_suffix(1);
    }
    m_strName = strName;
    m_dStation = adValues[0];
    m_dOffset = adValues[1];
    m_dHeight = adValues[2];
    return LN_Point;
}

void CrossSectionFileC::Read(CNV::JobPropertiesC* pJobProp, CNV::ProgressI* pProgress)
{
    UTL::Log::Instance().DesignFile(StringC::FromUtf8(m_File.GetPath()));
    UTL_VERIFY(m_File.IsOpen() == false);
    if (!UTL_VERIFY(pJobProp) || !UTL_VERIFY(m_pTarget != nullptr))
    {
        return;
    }
    CNV::ProgressStepC oStep(pProgress);
    oStep.SetTotal(static_cast<int>(std::min<uint64_t>(m_File.GetSize(), INT_MAX)));
    if (pProgress != nullptr)
    {
        pProgress->SetStatus(STATUS_SECTIONS);
    }
    CNV::CrLayerRef spLayer(new CNV::CrLayer(
        IO::Path::GetFileNameWithoutExtension(StringC::FromUtf8(m_File.GetPath())).Mid(0, NAME_LENGTH)));
    CNV::UniqueNameMapC oNames;
    m_File.Open(CNV::FileC::OM_Read);
    m_dFactor = 1.0;
    double dPrevious = GMP::UNDEFINED_DOUBLE;
    CNV::CrSectionRef spSection;
    CNV::CrVertexRef spPrevious;
    // Each line read where the file's reader holds it: a section file is mostly short point lines.
    for (const char* pszLine = m_File.ReadLine(); pszLine != nullptr; pszLine = m_File.ReadLine())
    {
        const std::string_view strLine(pszLine);
        if (ReadLine(strLine) == LN_NoNumbers)
        {
            if (strLine.find_first_not_of(BLANKS) != std::string_view::npos)
            {
                Warn("\"" + std::string(strLine) + "\" holds no numbers and is passed over");
            }
            continue;
        }
        if (GMP::IsUndefined(dPrevious) || std::fabs(m_dStation - dPrevious) > SAME_VALUE)
        {
            if (!GMP::IsUndefined(dPrevious) && m_dStation < dPrevious)
            {
                Fail("the station lies before the station of the section before it");
            }
            oNames = CNV::UniqueNameMapC();
            const size_t nLastCount = spSection ? static_cast<size_t>(spSection->GetVertexCount()) : 0;
            spSection = spLayer->AddSection(CNV::CrSectionRef(new CNV::CrSection(m_dStation)));
            // As many as the section before: most sections of a design have the same count.
            spSection->ReserveVertices(nLastCount);
            // A section's first point repeats nothing: the point before it stands at another
            // station, and leaving it out would cost the section its edge.
            spPrevious = CNV::CrVertexRef();
            dPrevious = m_dStation;
            if (!oStep.SetDone(static_cast<int>(std::min<uint64_t>(m_File.Tell(), INT_MAX))))
            {
                spLayer->ClearSections();
                break;
            }
        }
        // A point given twice in a row stands once: on the left side under the later name.
        if (spPrevious && std::fabs(spPrevious->GetOffset() - m_dOffset) < SAME_VALUE &&
            std::fabs(spPrevious->GetHeight() - m_dHeight) < SAME_VALUE)
        {
            UTL::Log::Instance().Info(StringC::FromUtf8(m_File.GetPath() + ":" + std::to_string(m_File.GetLineNumber()) +
                                                        ": the point repeats the one before it"));
            if (m_dOffset < 0.0)
            {
                spPrevious->SetName(oNames.MakeUniqueName(IO::FromFileText(m_strName)));
            }
            continue;
        }
        spPrevious = spSection->AddVertex(
            CNV::CrVertexRef(new CNV::CrVertex(oNames.MakeUniqueName(IO::FromFileText(m_strName)), m_dOffset, m_dHeight)));
    }
    m_File.Close();
    if (spLayer->GetSectionCount() > 0)
    {
        m_pTarget->AddLayer(spLayer);
    }
    const int nSections = spLayer->GetSectionCount();
    UTL::Log::Instance().Message(101, nSections);
}
} // namespace TER
