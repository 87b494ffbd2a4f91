#pragma once
#include "GMP/Point3DC.h"
#include "XML/AnyXMLDocObjectC.h"
#include "XML/ControllerC.h"
#include <string>
#include <vector>

namespace LXML
{
class XmlParserC;

// What every document object of the LandXML reader shares: its parser, numbers read in the
// C form whatever the locale, lengths in metres, and errors that name the file, the line
// and the element.
class LXmlDocObjectC : public XML::XMLDocObjectC
{
public:
    bool Process() override;
    void OnChildEnd(XML::RGCRefC<XML::XMLDocObjectC> spChild) override { spChild.Release(); }
    void OnChildStart(XML::RGCRefC<XML::XMLDocObjectC> spChild) override { spChild.Release(); }

    XmlParserC* GetParser() const;
};

// Helpers for the reader's objects, whatever their base.
namespace Read
{
XmlParserC* ParserOf(const XML::XMLDocObjectC& oObject);
// Ends the reading: log message 104 and ErrorC 8 with "file:line: <element>: reason".
[[noreturn]] void Fail(const XML::XMLDocObjectC& oObject, const std::string& strReason);
// One finite number; anything else ends the reading.
double Number(const XML::XMLDocObjectC& oObject, const wchar_t* pszWhat, const wchar_t* pszText);
// A length in metres: the number times the file's linear unit factor.
double Length(const XML::XMLDocObjectC& oObject, const wchar_t* pszWhat, const wchar_t* pszText);
// Blank-separated finite numbers, unscaled.
std::vector<double> Numbers(const XML::XMLDocObjectC& oObject, const wchar_t* pszWhat, const wchar_t* pszText);
// The numbers of a point list. Some programs put a word before them ("offset elevation:
// 0 100 ..."): the list starts at the first character that can begin a number.
std::vector<double> ListNumbers(const XML::XMLDocObjectC& oObject, const wchar_t* pszWhat, const wchar_t* pszText);
// A point of a plan: northing, easting and an optional height, in metres.
GMP::Point3DC PlanPoint(const XML::XMLDocObjectC& oObject, const XML::XMLDocObjectC& oPoint);
std::string Narrow(const wchar_t* pszText);
} // namespace Read

// The file's units: Metric or Imperial with their "linearUnit".
class UnitsDocObjectC : public XML::AnyXMLDocObjectC
{
public:
    void OnStart() override;
    void OnEnd() override;

    class ImperialDocObjectC;
    class MetricDocObjectC;
};

class UnitsDocObjectC::ImperialDocObjectC : public LXmlDocObjectC
{
public:
    void SetAttribute(const wchar_t* pszName, const wchar_t* pszValue) override;
};

class UnitsDocObjectC::MetricDocObjectC : public LXmlDocObjectC
{
public:
    void SetAttribute(const wchar_t* pszName, const wchar_t* pszValue) override;
};

// The root of the maker group's extension: it registers the namespaces it declares.
class InitPentrixLandXMLDocObject : public LXmlDocObjectC
{
public:
    void OnStart() override;
};

class AuthorDocObjectC : public LXmlDocObjectC
{
public:
    void SetAttribute(const wchar_t* pszName, const wchar_t* pszValue) override;
};

class ProjectDocObjectC : public LXmlDocObjectC
{
public:
    void SetAttribute(const wchar_t* pszName, const wchar_t* pszValue) override;
};

template <class T>
XML::XMLDocObjectC* Create()
{
    return new T;
}
} // namespace LXML
