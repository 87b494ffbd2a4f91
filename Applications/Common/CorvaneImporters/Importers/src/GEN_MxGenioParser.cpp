/*
 * Turns a GENIO text file into a layer and a list of alignments, then offers them one element at a
 * time. SetCollections and SetFile come first, then Parse, then repeated calls of Next. Parse
 * opens the file, and ReadLines chooses by a line's opening characters whether it is a header,
 * format, angle unit or string. For a string, the open file goes to the string reader, which reads
 * on through the string's own records, so both share one file position. Once the lines are done,
 * FinishLayers picks the centrelines.
 */
#include "GEN_MxGenioParser.h"
#include "CNV_Error.h"
#include "CNV_JobProperties.h"
#include "CNV_Progress.h"
#include "IO_TextFunctions.h"
#include "UTL/Report.h"
#include "UTL_AsciiStringSplitter.h"
#include "UTL_Log.h"
#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

namespace GEN
{
namespace
{
constexpr size_t LONGEST_DESIGN_NAME = 30;
constexpr int ANY_NUMBER_OF_FIELDS = 9999;

bool StartsWith(const char* pszLine, const char* pszPrefix)
{
    return std::strncmp(pszLine, pszPrefix, std::strlen(pszPrefix)) == 0;
}
} // namespace

MxGenioParserC::~MxGenioParserC()
{
    if (m_File.IsOpen())
    {
        m_File.Close();
    }
}

void MxGenioParserC::SetFile(const char* pszPath)
{
    Reset();
    m_File.SetPath(pszPath);
}

void MxGenioParserC::SetCollections(CNV::AlignmentVector* pAlgs, CNV::LayerVector* pLayers)
{
    UTL_VERIFY(pAlgs != 0 && pLayers != 0);
    m_pAlgs = pAlgs;
    m_pLayers = pLayers;
}

void MxGenioParserC::Reset()
{
    if (m_File.IsOpen())
    {
        m_File.Close();
    }
    m_nNextLayer = 0;
    m_nNextAlignment = 0;
    SetCurrentElement(nullptr);
}

void MxGenioParserC::Parse(CNV::JobPropertiesC* pJobProp, CNV::ProgressI* pProgress)
{
    UTL::Log::Instance().DesignFile(StringC::FromUtf8(m_File.GetPath()));
    UTL_VERIFY(m_File.IsOpen() == false);
    if (!UTL_VERIFY(m_pAlgs && m_pLayers && pJobProp))
    {
        return;
    }
    UTL_VERIFY(m_pAlgs->size() == 0);
    // Alignments the collection held before count as earlier strings too.
    m_setNames.clear();
    for (const CNV::AlignmentRef& spAlignment : *m_pAlgs)
    {
        if (spAlignment)
        {
            m_setNames.insert(spAlignment->GetName());
        }
    }
    m_oReader.SetUnit(pJobProp->GetLinearUnit());
    pJobProp->SetAngleUnit(0);
    if (pProgress != nullptr)
    {
        pProgress->SetProgress(0.0f);
    }
    // Progress is counted in bytes of the file, held to INT_MAX because the counters take an int.
    SetMaximum(static_cast<int>(std::min<uint64_t>(m_File.GetSize(), INT_MAX)));
    SetCount(0);
    m_File.Open(CNV::FileC::OM_Read);
    try
    {
        ReadLines(*pJobProp, pProgress);
    }
    catch (const CNV::ErrorC&)
    {
        // The collections are the caller's, so they are emptied before the error goes on.
        // m_setNames may keep its names, as the next Parse clears it.
        m_File.Close();
        m_pAlgs->clear();
        m_pLayers->clear();
        throw;
    }
    m_File.Close();
    FinishLayers();
    m_nNextLayer = 0;
    m_nNextAlignment = 0;
    SetCurrentElement(nullptr);
    const int nCount = static_cast<int>(m_pAlgs->size());
    UTL::Log::Instance().Message(99, nCount);
}

void MxGenioParserC::ReadLines(CNV::JobPropertiesC& oJobProp, CNV::ProgressI* pProgress)
{
    // The reader needs the file before the first format line, since SetFormat takes the line
    // number for its messages from it.
    m_oReader.SetFile(&m_File);
    while (const char* pszLine = m_File.ReadLine())
    {
        // A string needs a layer to go to, so string lines before the GENIO header are passed
        // over.
        if (StartsWith(pszLine, "080") && std::strlen(pszLine) > 5 && !m_pLayers->empty())
        {
            // A skipped string leaves its records unread: they come through this loop as lines of
            // their own. A cancelled run stops here without an error, so Parse still finishes the
            // layers with the strings read so far.
            if (ReadString(pszLine + 4, oJobProp) && !ProgressStep(pProgress))
            {
                return;
            }
        }
        else if (StartsWith(pszLine, "001"))
        {
            m_oReader.SetFormat(pszLine + 3);
        }
        else if (StartsWith(pszLine, "GENIO") && m_pLayers->empty())
        {
            ReadFileHeader(pszLine, oJobProp);
        }
        else if (StartsWith(pszLine, "017"))
        {
            ReadAngleUnit(pszLine, oJobProp);
        }
    }
}

void MxGenioParserC::ReadFileHeader(const char* pszLine, CNV::JobPropertiesC& oJobProp)
{
    const char* p = pszLine + std::strlen("GENIO");
    if (*p != ' ')
    {
        return;
    }
    p += std::strspn(p, " ");
    // The cut to 30 characters comes before the trim, so blanks left at the cut go too.
    std::string strName = std::string(p).substr(0, LONGEST_DESIGN_NAME);
    const size_t nLast = strName.find_last_not_of(" \t");
    strName.erase(nLast == std::string::npos ? 0 : nLast + 1);
    const size_t nFirst = strName.find_first_not_of(" \t");
    strName.erase(0, nFirst == std::string::npos ? strName.size() : nFirst);
    const StringC strDesign = IO::FromFileText(strName);
    oJobProp.SetName(strDesign);
    m_pLayers->push_back(CNV::LayerElmC(strDesign));
}

void MxGenioParserC::ReadAngleUnit(const char* pszLine, CNV::JobPropertiesC& oJobProp)
{
    std::vector<char> vecLine(pszLine, pszLine + std::strlen(pszLine) + 1);
    UTL::AsciiStringSplitterC oSplitter(vecLine.data(), ", ");
    oSplitter.Split(true, ANY_NUMBER_OF_FIELDS);
    // A line such as 017,GRAD gives two fields and sets unit 2. With another count or an unlisted
    // keyword the unit stays as it was: 0 from Parse, unless an earlier 017 line set it.
    if (oSplitter.GetCount() != 2)
    {
        return;
    }
    static constexpr struct
    {
        const char* pszKeyword;
        int nUnit;
    } UNITS[] = {{"NORM", 1}, {"RADI", 1}, {"GRAD", 2}, {"DEGR", 3}};
    for (const auto& oUnit : UNITS)
    {
        if (std::strcmp(oSplitter.GetField(1), oUnit.pszKeyword) == 0)
        {
            oJobProp.SetAngleUnit(oUnit.nUnit);
        }
    }
}

bool MxGenioParserC::ReadString(const char* pszHeader, CNV::JobPropertiesC& oJobProp)
{
    // Kept now, as the file's line number moves on with the records read.
    const unsigned int nHeaderLine = m_File.GetLineNumber();
    const auto Fail = [&](int nCode, const std::string& strText) {
        throw CNV::ErrorC(nCode, StringC::FromUtf8(m_File.GetPath() + ":" + std::to_string(nHeaderLine) + ": " + strText));
    };
    // Read on, a header without a label would leave its string out of the design with no
    // more than a log line: the design is refused at that line instead.
    if (!m_oReader.ReadHeader(pszHeader))
    {
        UTL::Log::Instance().Message(104, static_cast<int>(std::min<uint64_t>(m_File.Tell(), INT_MAX)));
        Fail(8, "the string header has no label");
    }
    const std::string& strLabel = m_oReader.GetLabel();
    if (strLabel.starts_with("*"))
    {
        return false;
    }
    const StringC strName = IO::FromFileText(strLabel);
    // Labels arrive cut to four characters, so ABCD1 and ABCD2 both come as ABCD and the second is
    // refused.
    if (m_setNames.count(strName) != 0)
    {
        Fail(12, "the label " + strLabel + " is used by an earlier string");
    }
    CNV::AlignmentRef spAlignment(new CNV::AlignmentElmC());
    spAlignment->SetSource(m_File.GetPath(), nHeaderLine);
    if (!m_oReader.ReadString(m_File, *spAlignment))
    {
        // A string of one distinct point: nothing to build, the rest of the file reads on.
        UTL::Log::Instance().Message(104, static_cast<int>(std::min<uint64_t>(m_File.Tell(), INT_MAX)));
        return true;
    }
    // ReadFileHeader gave the job and the layer the same name, which is what finds the layer here.
    CNV::LayerElmC* pLayer = CNV::FindLayer(oJobProp.GetName(), *m_pLayers);
    if (pLayer == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        m_pLayers->push_back(CNV::LayerElmC(StringC(L"Default")));
        pLayer = &m_pLayers->back();
    }
    pLayer->AddAlignment(spAlignment);
    IncrementCount();
    m_pAlgs->push_back(spAlignment);
    // The name is taken only by a string that was built; one that ended as a single point leaves
    // its label free.
    m_setNames.insert(strName);
    return true;
}

bool MxGenioParserC::ProgressStep(CNV::ProgressI* pProgress)
{
    SetPosition(static_cast<int>(std::min<uint64_t>(m_File.Tell(), INT_MAX)));
    if (pProgress == nullptr)
    {
        return true;
    }
    if (pProgress->IsCancelled())
    {
        return false;
    }
    pProgress->SetProgress(GetPercent());
    return true;
}

void MxGenioParserC::FinishLayers()
{
    for (auto it = m_pLayers->rbegin(); it != m_pLayers->rend(); ++it)
    {
        CNV::LayerElmC& oLayer = *it;
        if (oLayer.AlignmentCollection.empty())
        {
            oLayer.SetSelected(false);
            continue;
        }
        for (const CNV::AlignmentRef& spAlignment : oLayer.AlignmentCollection)
        {
            const std::wstring& strName = spAlignment->GetName().Std();
            // MC10 counts as a masterline, MC1 with its three characters does not.
            if (strName.size() > 3 && strName.starts_with(L"MC"))
            {
                oLayer.AddMasterline(spAlignment);
            }
        }
        CNV::AlignmentRef spCentreline = oLayer.GetLongestMasterline();
        oLayer.SetCenterline(spCentreline ? spCentreline : oLayer.AlignmentCollection.front());
    }
}

// Walks through the alignments first and then the layers; false once both are used up or no
// collections were set. The position is now the number of elements handed out, no longer bytes of
// the file.
bool MxGenioParserC::Next()
{
    if (m_pAlgs == nullptr)
    {
        return false;
    }
    if (m_nNextAlignment < m_pAlgs->size())
    {
        SetCurrentElement((*m_pAlgs)[m_nNextAlignment++].Get());
    }
    else if (m_pLayers != nullptr && m_nNextLayer < m_pLayers->size())
    {
        SetCurrentElement(&(*m_pLayers)[m_nNextLayer++]);
    }
    else
    {
        return false;
    }
    SetPosition(static_cast<int>(m_nNextAlignment + m_nNextLayer));
    return true;
}
} // namespace GEN
