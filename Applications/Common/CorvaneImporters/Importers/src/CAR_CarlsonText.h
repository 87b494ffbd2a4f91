#pragma once
#include "CNV_File.h"
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace CAR
{
// What the three Carlson readers share: a line of the file cut into its fields, numbers in
// their C form, and errors that name the file and the line.
// A line the readers cannot take (a type in small letters, a profile line short of a number,
// a chainage that does not read) ends the import with its file and line: passed over, or taken
// as the end of the file, it would leave elements out of the design without a word.
class CarlsonTextC
{
public:
    explicit CarlsonTextC(CNV::FileC& oFile) : m_oFile(oFile) {}

    // The fields of a line cut at commas, each without the blanks around it.
    static std::vector<std::string> CommaFields(const std::string& strLine);
    // The first fields (at most nMax) of a line cut at blanks and tabs, as views into it;
    // their count.
    static size_t BlankFields(std::string_view strLine, std::string_view* pFields, size_t nMax);
    // The whole field as one finite number; none for anything else.
    static std::optional<double> Number(std::string_view strField);
    // The line without blanks at either end.
    static std::string Trimmed(const std::string& strLine);
    static std::string_view TrimmedView(std::string_view strLine);

    [[noreturn]] void Fail(unsigned int nLine, const std::string& strText) const;
    void Warn(unsigned int nLine, const std::string& strText) const;

private:
    CNV::FileC& m_oFile;
};
} // namespace CAR
