#include "LXML_LXmlDocObject.h"
#include "CNV_Error.h"
#include "CNV_JobProperties.h"
#include "CNV_LandXmlSettings.h"
#include "HAL/WideStrings.h"
#include "LandXml/LinearUnit.h"
#include "LandXml/NumberListC.h"
#include "LXML_XmlParser.h"
#include "UTL/Report.h"
#include "UTL_Log.h"
#include <cwchar>
#include <cwctype>

namespace LXML
{
bool LXmlDocObjectC::Process()
{
    const XmlParserC* pParser = GetParser();
    if (pParser != nullptr && pParser->IsAborted())
    {
        return false;
    }
    return XMLDocObjectC::Process();
}

XmlParserC* LXmlDocObjectC::GetParser() const
{
    return Read::ParserOf(*this);
}

namespace Read
{
XmlParserC* ParserOf(const XML::XMLDocObjectC& oObject)
{
    auto* pParser = dynamic_cast<XmlParserC*>(oObject.GetController());
    if (pParser == nullptr)
    {
        UTL_ASSERT_TEXT("pParser");
    }
    return pParser;
}

std::string Narrow(const wchar_t* pszText)
{
    return HAL::WideToAnsi(pszText);
}

void Fail(const XML::XMLDocObjectC& oObject, const std::string& strReason)
{
    const XML::ControllerC* pController = oObject.GetController();
    const int64_t llPosition = pController != nullptr ? pController->GetPosition() : 0;
    UTL::Log::Instance().Message(104, static_cast<int>(llPosition));
    const std::string strWhere = pController != nullptr ? std::string(pController->GetPath()) + ":" +
                                                              std::to_string(pController->GetLine())
                                                        : std::string("?");
    throw CNV::ErrorC(8, StringC::FromUtf8(strWhere + ": " + Narrow(oObject.GetElementName()) + ": " + strReason));
}

double Number(const XML::XMLDocObjectC& oObject, const wchar_t* pszWhat, const wchar_t* pszText)
{
    const std::optional<double> oValue = LandXml::ReadNumber(pszText != nullptr ? pszText : L"");
    if (!oValue)
    {
        Fail(oObject, Narrow(pszWhat) + " \"" + Narrow(pszText) + "\" is not a finite number");
    }
    return *oValue;
}

double Length(const XML::XMLDocObjectC& oObject, const wchar_t* pszWhat, const wchar_t* pszText)
{
    const XmlParserC* pParser = ParserOf(oObject);
    return Number(oObject, pszWhat, pszText) * (pParser != nullptr ? pParser->GetLinearUnitFactor() : 1.0);
}

std::vector<double> Numbers(const XML::XMLDocObjectC& oObject, const wchar_t* pszWhat, const wchar_t* pszText)
{
    std::vector<double> vecValues;
    LandXml::NumberListC<wchar_t> oList(pszText != nullptr ? pszText : L"");
    double dValue = 0.0;
    while (oList.Next(dValue))
    {
        vecValues.push_back(dValue);
    }
    if (oList.Failed())
    {
        Fail(oObject, Narrow(pszWhat) + " \"" + Narrow(std::wstring(oList.FailedWord()).c_str()) +
                          "\" is not a finite number");
    }
    return vecValues;
}

std::vector<double> ListNumbers(const XML::XMLDocObjectC& oObject, const wchar_t* pszWhat, const wchar_t* pszText)
{
    const wchar_t* pszList = pszText != nullptr ? pszText : L"";
    while (*pszList != L'\0' && std::iswdigit(*pszList) == 0 && std::wcschr(L".+-", *pszList) == nullptr)
    {
        ++pszList;
    }
    return Numbers(oObject, pszWhat, pszList);
}

GMP::Point3DC PlanPoint(const XML::XMLDocObjectC& oObject, const XML::XMLDocObjectC& oPoint)
{
    const std::optional<LandXml::PointS> oValues =
        LandXml::PointOf(Numbers(oObject, oPoint.GetElementName(), oPoint.GetText()));
    if (!oValues)
    {
        Fail(oObject, Narrow(oPoint.GetElementName()) + " needs a northing and an easting");
    }
    const XmlParserC* pParser = ParserOf(oObject);
    const double dFactor = pParser != nullptr ? pParser->GetLinearUnitFactor() : 1.0;
    return GMP::Point3DC(oValues->dEast * dFactor, oValues->dNorth * dFactor,
                         oValues->oHeight ? *oValues->oHeight * dFactor : GMP::EmptyValue());
}
} // namespace Read

namespace
{
// Only "linearUnit" is taken; a unit the file's system does not give ends the reading,
// since every length of the file would be read wrong.
void SetLinearUnit(XML::XMLDocObjectC& oObject, const wchar_t* pszValue, bool bImperial)
{
    XmlParserC* pParser = Read::ParserOf(oObject);
    if (pParser == nullptr)
    {
        return;
    }
    const LandXml::LinearUnitS* poUnit = LandXml::FindLinearUnit(Read::Narrow(pszValue));
    if (poUnit == nullptr || poUnit->bImperial != bImperial)
    {
        Read::Fail(oObject, "the linear unit \"" + Read::Narrow(pszValue) + "\" is not known");
    }
    pParser->SetLinearUnitFactor(UTL::GetUnitFactor(poUnit->nCode));
    if (pParser->GetJobProp() != nullptr)
    {
        pParser->GetJobProp()->SetLinearUnit(poUnit->nCode);
    }
}
} // namespace

void UnitsDocObjectC::OnStart()
{
    // The lengths read before would stand in metres whatever unit the file names.
    const XmlParserC* pParser = Read::ParserOf(*this);
    if (pParser != nullptr && pParser->LengthsRead())
    {
        Read::Fail(*this, "the units come after lengths were read");
    }
    GetController()->RegisterCreator(L"Imperial", &Create<ImperialDocObjectC>);
    GetController()->RegisterCreator(L"Metric", &Create<MetricDocObjectC>);
}

void UnitsDocObjectC::OnEnd()
{
    GetController()->RegisterCreator(L"Imperial", nullptr);
    GetController()->RegisterCreator(L"Metric", nullptr);
}

void UnitsDocObjectC::ImperialDocObjectC::SetAttribute(const wchar_t* pszName, const wchar_t* pszValue)
{
    if (HAL::CompareW(pszName, L"linearUnit") == 0 && pszValue != nullptr)
    {
        SetLinearUnit(*this, pszValue, true);
    }
    XMLDocObjectC::SetAttribute(pszName, pszValue);
}

void UnitsDocObjectC::MetricDocObjectC::SetAttribute(const wchar_t* pszName, const wchar_t* pszValue)
{
    if (HAL::CompareW(pszName, L"linearUnit") == 0 && pszValue != nullptr)
    {
        SetLinearUnit(*this, pszValue, false);
    }
    XMLDocObjectC::SetAttribute(pszName, pszValue);
}

void InitPentrixLandXMLDocObject::OnStart()
{
    for (auto it = AttributesBegin(); it != AttributesEnd(); ++it)
    {
        const std::wstring& strName = it->first.Std();
        if (strName.size() < 5 || HAL::CompareWNoCase(strName.substr(0, 5).c_str(), L"xmlns") != 0 ||
            strName.size() <= 6)
        {
            continue;
        }
        const std::wstring strPrefix = strName.substr(6);
        const std::wstring& strValue = it->second.Std();
        if (strValue.find(CNV::LandXmlSettingsS::LANDXML_DOMAIN) != std::wstring::npos)
        {
            GetController()->RegisterNamespace(strPrefix.c_str(), true);
        }
        else if (strValue.find(CNV::LandXmlSettingsS::EXTENSION_HOST) != std::wstring::npos)
        {
            GetController()->RegisterNamespace(strPrefix.c_str(), false);
        }
    }
    if (XmlParserC* pParser = GetParser())
    {
        pParser->SetExtensionSeen();
    }
}

void AuthorDocObjectC::SetAttribute(const wchar_t* pszName, const wchar_t* pszValue)
{
    XmlParserC* pParser = GetParser();
    if (pParser != nullptr && pParser->GetJobProp() != nullptr && pszValue != nullptr &&
        HAL::CompareW(pszName, L"createdBy") == 0)
    {
        pParser->GetJobProp()->SetAuthor(StringC(pszValue));
        return;
    }
    XMLDocObjectC::SetAttribute(pszName, pszValue);
}

void ProjectDocObjectC::SetAttribute(const wchar_t* pszName, const wchar_t* pszValue)
{
    XmlParserC* pParser = GetParser();
    if (pParser != nullptr && pParser->GetJobProp() != nullptr && pszValue != nullptr)
    {
        if (HAL::CompareW(pszName, L"name") == 0)
        {
            pParser->GetJobProp()->SetName(StringC(pszValue));
            return;
        }
        if (HAL::CompareW(pszName, L"desc") == 0)
        {
            pParser->GetJobProp()->SetDescription(StringC(pszValue));
            return;
        }
    }
    XMLDocObjectC::SetAttribute(pszName, pszValue);
}
} // namespace LXML
