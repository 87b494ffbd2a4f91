#pragma once
#include "Common/StringC.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace GTK
{
class GtkReference2DC;

// A road file of the PWK format, read line by line: every line is a record of fixed-width
// words, each a two-digit word number, information digits with the unit digit, a sign and a
// right-aligned value. A line that starts with "*" has words of 24 characters (PWK-16), any
// other line words of 16 (PWK-8). The word operations take a word by its position in the
// table of word numbers and answer nothing when the word is absent or not well formed; why
// a record could not be used is kept for the log until the next word is read.
class GtkPwkRoadFileC
{
public:
    // Table positions of the words the readers use.
    enum WordE : int
    {
        W_Chainage = 0,    // word 11
        W_Name = 20,       // word 41
        W_Kind = 21,       // word 42
        W_Form = 22,       // word 43
        W_Type = 33,       // word 71
        W_Value = 34,      // word 72
        W_Info = 35,       // word 73
        W_EndRadius = 36,  // word 74
        W_Easting = 42,    // word 81
        W_Northing = 43,   // word 82
        W_Height = 44,     // word 83
    };

    GtkPwkRoadFileC();
    GtkPwkRoadFileC(const GtkPwkRoadFileC&) = delete;
    GtkPwkRoadFileC& operator=(const GtkPwkRoadFileC&) = delete;
    virtual ~GtkPwkRoadFileC();

    // A backslash or a slash separates the folders of the path.
    bool Open(const StringC& strPath);
    void Close();
    bool IsOpen() const { return m_pFile != nullptr; }

    // The next line, whole, without its end (CR, LF or CR LF; Ctrl-Z bytes are dropped);
    // its length, 0 for an empty line and at the end of the file.
    size_t ReadLine(std::string& strLine);
    size_t ReadFirstLine(std::string& strLine);
    // The number of the line ReadLine gave last (1 the first).
    unsigned long GetLineNumber() const { return m_ulLine; }

    static int GetWordNumber(int nPosition);
    // The offset in the line at which the first word of that number starts.
    static std::optional<size_t> FindWord(std::string_view strLine, int nPosition);
    // Sign and value, up to the first blank of the value field. A value that runs past its
    // word or a word that the line's end cuts short answers nothing.
    std::optional<std::string_view> GetWordValue(std::string_view strLine, int nPosition);
    // The value without its leading "+" and "0" characters.
    std::optional<std::string> GetWordText(std::string_view strLine, int nPosition);
    // A sign and digits only, exactly in 64 bits.
    std::optional<int64_t> GetWordLong(std::string_view strLine, int nPosition);
    // The unit digit of the first of the words 81, 82, 83, 35 and 36 of the line, or ".".
    static char GetUnitDigit(std::string_view strLine);
    // The integer value divided by the scale of the line's unit digit (feet are not
    // converted here); nothing for an unknown unit.
    std::optional<double> GetWordDouble(std::string_view strLine, int nPosition);
    // The values of a unit digit: the number of value units in a unit and the unit in metres;
    // false for an unknown unit digit.
    static bool GetUnitScale(char cUnitDigit, double& dScale, double& dFactor);
    // The word's value in metres (feet converted); nothing beyond what a road design can
    // have (10^8 m).
    std::optional<double> GetWordMetres(std::string_view strLine, int nPosition);

    // Messages naming the file and the line; what was wrong goes to the log.
    void ShowHeaderError();
    void ShowDataError();
    void ShowGeometryError();
    // Why the last record could not be used.
    void SetFault(const std::string& strFault) { m_strFault = strFault; }
    const std::string& GetFault() const { return m_strFault; }

    const StringC& GetPath() const { return m_strPath; }
    const StringC& GetName() const { return m_strName; }
    // Text of a file: UTF-8 where its bytes are, Latin-1 otherwise.
    static StringC DecodeText(const std::string& strBytes);

protected:
    enum RecordResultE
    {
        RR_Ok,
        RR_RecordError,
        RR_GeometryError,
    };
    // Opens the file, checks its header and hands on every record up to the first empty line
    // or the end of the file; tells the user what stopped it and closes the file.
    bool ReadRecords(const StringC& strPath, const std::function<bool(const std::string&)>& fnHeader,
                     const std::function<RecordResultE(const std::string&)>& fnRecord);
    // A reader fills only an empty reference from a named file.
    static bool IsEmptyTarget(const GtkReference2DC* poReference, const StringC& strFileName);
    // The word's text is the keyword.
    bool HasKeyword(std::string_view strLine, int nPosition, const char* pszKeyword);
    // Whether the reference takes one more element; a full one is a geometry error of the
    // file, which says so in the log.
    bool HasRoom(const GtkReference2DC& oReference);

private:
    bool FillBuffer();
    void LogFault(const char* pszKind) const;
    StringC LineText() const;

    StringC m_strPath;
    StringC m_strName;
    std::FILE* m_pFile = nullptr;
    std::vector<char> m_vecBuffer;
    size_t m_nBufferPos = 0;
    size_t m_nBufferFill = 0;
    unsigned long m_ulLine = 0;
    std::string m_strFault;
};
} // namespace GTK
