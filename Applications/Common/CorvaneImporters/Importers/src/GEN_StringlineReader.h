#pragma once
#include "GEN_FieldDescriptor.h"
#include "GMP/Point3DC.h"
#include "UTL_AsciiStringSplitter.h"
#include <array>
#include <string>
#include <vector>

namespace CNV
{
class AlignmentElmC;
class FileC;
} // namespace CNV

namespace GEN
{
// Reads one string of a GENIO file: its options from the string header, its point records
// cut into the fixed-width fields of the format record, and the geometry the builders make
// of them. Malformed content ends with CNV::ErrorC naming the file, the line and the string.
class StringlineReaderC
{
public:
    StringlineReaderC();
    virtual ~StringlineReaderC() = default;
    StringlineReaderC(const StringlineReaderC&) = delete;
    StringlineReaderC& operator=(const StringlineReaderC&) = delete;

    void SetUnit(int nUnit) { m_nUnit = nUnit; }
    // The file whose lines the messages name.
    void SetFile(CNV::FileC* pFile) { m_pFile = pFile; }
    // The text of a format record after "001": its items between "(" and ")". Without
    // items the previous format stays.
    void SetFormat(const char* pszText);
    // The text of a string header after "080" and its separator; false without a label.
    bool ReadHeader(const char* pszText);
    const std::string& GetLabel() const { return m_strLabel; }
    // Reads the string's records from the file (positioned after its header) into the
    // empty alignment; false for a string of one distinct point.
    bool ReadString(CNV::FileC& oFile, CNV::AlignmentElmC& rAlignment);

private:
    static constexpr int MAX_FIELDS = 12;

    // A decoded record: the point and, for chainage and geometry strings, its other fields.
    struct SegmentS
    {
        GMP::Point3DC Point;
        double Chainage = 0.0;
        double Parameter = 0.0;
        double Radius = 0.0;
        double Grade = 0.0;
        int HzConnection = 0;
        int VtConnection = 0;
        unsigned int Line = 0;
    };

    const char* Option(int nOption) const;
    double NumberOption(int nOption) const;
    void ApplyFormat();
    int ReadRecord();
    double FieldNumber(int nField) const;
    bool Decode(SegmentS& oSegment);
    bool GetStarted(SegmentS& oOlder, SegmentS& oNewer);
    bool MoveOn(SegmentS& oOlder, SegmentS& oNewer);
    static bool IsBreak(const SegmentS& oOlder, const SegmentS& oNewer);
    bool ReadPointString(CNV::AlignmentElmC& rAlignment);
    bool ReadChainageString(CNV::AlignmentElmC& rAlignment);
    bool ReadGeometryString(CNV::AlignmentElmC& rAlignment);
    bool StartFailed() const;
    void Require(bool bBuilt, const SegmentS& oSegment, const char* pszWhat) const;
    [[noreturn]] void Fail(int nCode, unsigned int nLine, const std::string& strText) const;

    std::array<FieldDescriptorC, MAX_FIELDS> m_aFields;
    // The lines of the record being read, whose text the fields view.
    std::string m_strRecord;
    int m_nFieldCount = 0;
    std::string m_strLabel;
    double m_dDefaultHeight = 0.0;
    double m_dOffsetX = 0.0;
    double m_dOffsetY = 0.0;
    double m_dEndX = 0.0;
    double m_dEndY = 0.0;
    // The format items and the header options, split in place in their own buffers.
    std::vector<char> m_vecFormat;
    UTL::AsciiStringSplitterC m_oFormatSplitter;
    std::vector<char> m_vecHeader;
    UTL::AsciiStringSplitterC m_oHeaderSplitter;
    int m_nUnit = 3;
    CNV::FileC* m_pFile = nullptr;
    unsigned int m_nHeaderLine = 0;
    // x (field 1 and the offset) of the record that ended the string.
    double m_dEndRecordX = 0.0;
    unsigned int m_nEndLine = 0;
};
} // namespace GEN
