#pragma once
#include "EXP_IOChapters.h"
#include "GMP/Point3DC.h"
#include "GUI/DistanceUnitC.h"

#include <cstdio>
#include <string>

namespace EXP
{
// Writes a DXF file of Release 12 in its text form one group at a time (the code right
// aligned in three columns, reals with six decimals, every line ended by a line feed),
// every coordinate in the surveyor's distance unit. Its sections may be written in any
// order into chapters of their own, joined when the file closes.
class DxfFileC : public GUI::DistanceUnitC
{
public:
    enum SectionE
    {
        S_Header = 1,
        S_Tables = 2,
        S_Blocks = 3,
        S_Entities = 4
    };

    DxfFileC(const char* pszPath, bool b3D, bool bSectionChapters);
    // A writer into an open stream of someone else's, without chapters.
    DxfFileC(IO::StreamWriterC& oStream, bool b3D);
    ~DxfFileC() override;
    DxfFileC(const DxfFileC&) = delete;
    DxfFileC& operator=(const DxfFileC&) = delete;

    void WriteString(int nCode, const char* pszText);
    // The text in the drawing's code page, at most 255 bytes.
    void WriteWString(int nCode, const wchar_t* pszText);
    void WriteInt(int nCode, int nValue);
    // Unconverted.
    void WriteDouble(int nCode, double dValue);
    void BeginTable(const char* pszName);
    double ConvertLength(double dMetres) const { return ToDistanceUnit(dMetres); }
    // 10/20 (and 30 in a 3D file for a point with a height), converted.
    void WritePoint(const GMP::Point3DC& oPoint);
    // 11/21/31 likewise.
    void WriteSecondPoint(const GMP::Point3DC& oPoint);
    bool Select(SectionE eSection);
    // The chapters joined, then the closing ENDSEC and EOF.
    void Close();
    bool Is3D() const { return m_b3D; }
    std::FILE* GetFile() const { return m_pFile; }

    // The maximum length of a written name or text.
    static constexpr size_t MAX_TEXT = 255;

private:
    class TableBlockSecord;
    class BlocksSection;
    void WritePointCodes(int nFirstCode, const GMP::Point3DC& oPoint);
    bool CheckFile() const;
    void PutGroup();

    bool m_b3D;
    std::FILE* m_pFile = nullptr;
    ChaptersC m_Chapters;
    // The group being written, kept so that its memory serves every group.
    std::string m_strGroup;
};
} // namespace EXP
