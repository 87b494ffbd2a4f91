#include "CNV_ImportCheck.h"
#include "CNV_Error.h"
#include "LandXmlToJbX/LandXmlErrorC.h"
#include "LandXmlToJbX/LandXmlReaderC.h"

namespace CNV
{
namespace
{
// The strictest tolerances any import uses (a rail job's): a design read with them is read
// with every other too.
constexpr double IMPORT_TOLERANCE = 0.001;
} // namespace

void ImportCheckC::Check(const std::string& strPath, const WhereT& fnWhere)
{
    Checked([&strPath](const LandXmlToJbX::LandXmlReaderC& oReader) { oReader.ReadFile(strPath); }, fnWhere);
}

void ImportCheckC::CheckText(const std::string& strXml, const WhereT& fnWhere)
{
    Checked([&strXml](const LandXmlToJbX::LandXmlReaderC& oReader) { oReader.ReadText(strXml); }, fnWhere);
}

void ImportCheckC::Checked(const std::function<void(const LandXmlToJbX::LandXmlReaderC&)>& fnRead, const WhereT& fnWhere)
{
    LandXmlToJbX::LandXmlReaderC oReader;
    oReader.SetTolerances(IMPORT_TOLERANCE, IMPORT_TOLERANCE);
    try
    {
        fnRead(oReader);
    }
    catch (const LandXmlToJbX::LandXmlErrorC& oError)
    {
        throw ErrorC(8, StringC::FromUtf8(fnWhere(oError.GetLine(), oError.GetElement()) + ": " + oError.GetProblem()));
    }
}
} // namespace CNV
