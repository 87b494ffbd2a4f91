#include "EXP_DxfFile.h"

#include "Common/WideToNarrow.h"
#include "Dxf/Groups.h"
#include "GMP/UndefinedValue.h"
#include "UTL/Report.h"

#include <cstring>
#include <string>

namespace EXP
{
namespace
{
constexpr unsigned int STREAM_BUFFER = 1;

// A section's chapter ends its section as it is joined.
void WriteEndSection(IO::StreamWriterC& oStream, bool b3D)
{
    DxfFileC oView(oStream, b3D);
    oView.WriteString(0, "ENDSEC");
}

std::string ChapterPath(const char* pszPath, int nChapter)
{
    char szSuffix[16] = {};
    std::snprintf(szSuffix, sizeof(szSuffix), "_%d", nChapter);
    return std::string(pszPath) + szSuffix;
}
} // namespace

class DxfFileC::TableBlockSecord : public ChapterC
{
public:
    TableBlockSecord(IO::StreamWriterC* poStream, DxfFileC* poOwner) : ChapterC(poStream), m_poOwner(poOwner) {}
    void Finish(IO::StreamWriterC*) override { WriteEndSection(*Stream, m_poOwner->m_b3D); }

private:
    DxfFileC* m_poOwner;
};

class DxfFileC::BlocksSection : public ChapterC
{
public:
    BlocksSection(IO::StreamWriterC* poStream, DxfFileC* poOwner) : ChapterC(poStream), m_poOwner(poOwner) {}
    void Finish(IO::StreamWriterC*) override { WriteEndSection(*Stream, m_poOwner->m_b3D); }

private:
    DxfFileC* m_poOwner;
};

DxfFileC::DxfFileC(const char* pszPath, bool b3D, bool bSectionChapters) : m_b3D(b3D)
{
    const std::string strPath = pszPath != nullptr ? pszPath : "";
    m_Chapters.Add(new ChapterC(new IO::StreamWriterC(strPath.c_str(), false, STREAM_BUFFER)));
    if (bSectionChapters)
    {
        m_Chapters.AddUnchecked(
            new TableBlockSecord(new IO::StreamWriterC(ChapterPath(strPath.c_str(), S_Tables).c_str(), false, STREAM_BUFFER), this));
        m_Chapters.AddUnchecked(
            new BlocksSection(new IO::StreamWriterC(ChapterPath(strPath.c_str(), S_Blocks).c_str(), false, STREAM_BUFFER), this));
        m_Chapters.AddUnchecked(
            new ChapterC(new IO::StreamWriterC(ChapterPath(strPath.c_str(), S_Entities).c_str(), false, STREAM_BUFFER)));
    }
    if (!Select(S_Header))
    {
        UTL_ASSERT_TEXT("Select(S_Header)");
    }
}

DxfFileC::DxfFileC(IO::StreamWriterC& oStream, bool b3D) : m_b3D(b3D), m_pFile(oStream.GetFile())
{
    if (m_pFile == nullptr)
    {
        UTL_ASSERT_TEXT("m_pFile != 0");
    }
}

DxfFileC::~DxfFileC() { m_pFile = nullptr; }

bool DxfFileC::CheckFile() const
{
    if (m_pFile == nullptr)
    {
        UTL_ASSERT_TEXT("m_pFile");
        return false;
    }
    return true;
}

void DxfFileC::WriteString(int nCode, const char* pszText)
{
    if (CheckFile())
    {
        m_strGroup.clear();
        Dxf::AppendGroup(m_strGroup, nCode, pszText != nullptr ? pszText : "");
        PutGroup();
    }
}

// A group is formatted whole and handed to the file at once: a drawing holds hundreds of
// thousands.
void DxfFileC::PutGroup()
{
    std::fwrite(m_strGroup.data(), 1, m_strGroup.size(), m_pFile);
}

void DxfFileC::WriteWString(int nCode, const wchar_t* pszText)
{
    char szText[MAX_TEXT + 1] = {};
    RAZArevu::WideToNarrow(szText, MAX_TEXT, pszText);
    szText[MAX_TEXT] = '\0';
    WriteString(nCode, szText);
}

void DxfFileC::WriteInt(int nCode, int nValue)
{
    if (CheckFile())
    {
        m_strGroup.clear();
        Dxf::AppendInteger(m_strGroup, nCode, nValue);
        PutGroup();
    }
}

void DxfFileC::WriteDouble(int nCode, double dValue)
{
    if (CheckFile())
    {
        m_strGroup.clear();
        Dxf::AppendReal(m_strGroup, nCode, dValue);
        PutGroup();
    }
}

void DxfFileC::BeginTable(const char* pszName)
{
    WriteString(0, "TABLE");
    WriteString(2, pszName);
}

void DxfFileC::WritePointCodes(int nFirstCode, const GMP::Point3DC& oPoint)
{
    WriteDouble(nFirstCode, ConvertLength(oPoint.GetX()));
    WriteDouble(nFirstCode + 10, ConvertLength(oPoint.GetY()));
    if (m_b3D && !GMP::IsUndefined(oPoint.GetZ()))
    {
        WriteDouble(nFirstCode + 20, ConvertLength(oPoint.GetZ()));
    }
}

void DxfFileC::WritePoint(const GMP::Point3DC& oPoint) { WritePointCodes(10, oPoint); }

void DxfFileC::WriteSecondPoint(const GMP::Point3DC& oPoint) { WritePointCodes(11, oPoint); }

bool DxfFileC::Select(SectionE eSection)
{
    if (m_Chapters.Count() < 1)
    {
        UTL_ASSERT_TEXT("m_Chapters.Count() >= 1");
        return false;
    }
    const int nChapter = m_Chapters.Count() > 1 ? static_cast<int>(eSection) : 1;
    if (!m_Chapters.SetCurrent(nChapter) || m_Chapters.Current() == nullptr)
    {
        return false;
    }
    IO::StreamWriterC* poStream = m_Chapters.Current()->Stream;
    if (poStream == nullptr)
    {
        UTL_ASSERT_TEXT("m_Chapters.Current()->Stream != 0");
        return false;
    }
    m_pFile = poStream->GetFile();
    if (m_pFile == nullptr)
    {
        UTL_ASSERT_TEXT("m_pFile != 0");
        return false;
    }
    return true;
}

void DxfFileC::Close()
{
    if (m_Chapters.Join() && m_Chapters.Current() != nullptr && m_Chapters.Current()->Stream != nullptr)
    {
        IO::StreamWriterC* poStream = m_Chapters.Current()->Stream;
        m_pFile = poStream->GetFile();
        WriteString(0, "ENDSEC");
        WriteString(0, "EOF");
        poStream->Finish();
        m_pFile = nullptr;
    }
    if (m_Chapters.Count() != 1)
    {
        UTL_ASSERT_TEXT("m_Chapters.Count() == 1");
    }
}
} // namespace EXP
