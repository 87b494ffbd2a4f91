#pragma once
#include <functional>
#include <string>

namespace LandXmlToJbX
{
class LandXmlReaderC;
}

namespace CNV
{
// The job import's own reading of a LandXML file that a reader's design is written as:
// what the import would refuse is refused here, before anything is written into a job, so
// that a design a reader accepts also imports.
class ImportCheckC
{
public:
    // Where a line of the LandXML file came from, as "file:line" of the file the user gave;
    // the element at fault starts on that line (line 0: the file as a whole).
    using WhereT = std::function<std::string(int nLine, const std::string& strElement)>;

    // Reads the file as the import does; a fault throws ErrorC(8) naming fnWhere's place
    // of the fault's line (the file itself for a fault of the whole file: line 0).
    static void Check(const std::string& strPath, const WhereT& fnWhere);
    // The same of the LandXML text itself.
    static void CheckText(const std::string& strXml, const WhereT& fnWhere);

private:
    static void Checked(const std::function<void(const LandXmlToJbX::LandXmlReaderC&)>& fnRead, const WhereT& fnWhere);
};
} // namespace CNV
