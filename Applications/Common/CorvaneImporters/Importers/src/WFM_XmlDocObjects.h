#pragma once
#include "CNV_Elements.h"
#include "GMP/Point3DC.h"
#include "XML/AnyXMLDocObjectC.h"
#include "XML/ControllerC.h"
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace WFM
{
class WayformParserC;

// The number a text begins with, in the C form whatever the locale (blanks before it are
// skipped, what follows it is ignored); none when it begins with no finite number.
std::optional<double> ParseDouble(const wchar_t* pszValue);
// True for exactly "cw".
bool IsClockwise(const wchar_t* pszValue);

// Why a block of the design cannot become geometry: it is left out of the model, the rest
// of the file imports.
class BadContentC
{
public:
    explicit BadContentC(std::string strReason) : m_strReason(std::move(strReason)) {}
    const std::string& GetReason() const { return m_strReason; }

private:
    std::string m_strReason;
};

// What every Wayform element object shares: its parser, the line of its start tag, the
// cancel check before it is read and the first fault of its content.
class XmlDocObject : public XML::XMLDocObjectC
{
public:
    bool Process() override;
    // An attribute that no class reads is kept and named in a warning.
    void SetAttribute(const wchar_t* pszName, const wchar_t* pszValue) override;
    void OnChildEnd(XML::RGCRefC<XML::XMLDocObjectC> spChild) override { spChild.Release(); }
    void OnChildStart(XML::RGCRefC<XML::XMLDocObjectC> spChild) override { spChild.Release(); }
    void OnStart() override;

    WayformParserC* GetParser() const;
    void ReportProgress() const;
    // "file:line: element" of this element.
    std::string Where() const;
    uint64_t GetLine() const { return m_ullLine; }
    // The first fault found in this element or below it.
    const std::string& GetFault() const { return m_strFault; }
    void NoteFault(const std::string& strReason);
    void TakeFault(const XmlDocObject& oChild);
    // A tolerated oddity: a warning in the importer log and on the result.
    void Warn(const std::string& strText) const;

protected:
    // A required number: none or unreadable is a fault.
    double Required(const wchar_t* pszName, const wchar_t* pszValue) const;
    void RegisterChild(const wchar_t* pszElement, XML::CreatorT pfnCreator) const;

private:
    uint64_t m_ullLine = 0;
    std::string m_strFault;
};

template <class T>
XML::XMLDocObjectC* Create()
{
    return new T;
}

class WayformDocObject : public XmlDocObject
{
public:
    static XML::XMLDocObjectC* Create() { return new WayformDocObject; }
    void SetAttribute(const wchar_t* pszName, const wchar_t* pszValue) override;
    void OnStart() override;
    void OnEnd() override;
    bool SetRouteName(const wchar_t* pszName);
    const StringC& GetRouteName() const { return m_sRouteName; }

private:
    StringC m_sRouteName;
};

class AlignmentsDocObject : public XmlDocObject
{
public:
    void OnStart() override;
    void OnEnd() override;
};

class AlignmentDocObject : public XmlDocObject
{
public:
    void SetAttribute(const wchar_t* pszName, const wchar_t* pszValue) override;
    void OnStart() override;
    void OnEnd() override;

private:
    StringC m_sName;
    bool m_bHasName = false;
    bool m_bAccepted = false;
};

class HzPointDocObject : public XmlDocObject
{
public:
    void SetAttribute(const wchar_t* pszName, const wchar_t* pszValue) override;
    void OnEnd() override;
    const StringC& GetPointName() const { return m_sName; }
    const GMP::Point3DC& GetPoint() const { return m_point; }

private:
    StringC m_sName;
    GMP::Point3DC m_point;
    bool m_bHasX = false;
    bool m_bHasY = false;
};

// The element points of a horizontal alignment; looked up by name ignoring case, the first
// of a name found.
class ElementPntsDocObject : public XmlDocObject
{
public:
    void OnStart() override;
    void OnEnd() override;
    void OnChildEnd(XML::RGCRefC<XML::XMLDocObjectC> spChild) override;
    XML::RGCRefC<HzPointDocObject> FindPoint(const StringC& strName) const;
    size_t GetPointCount() const { return m_points.size(); }

private:
    std::vector<XML::RGCRefC<HzPointDocObject>> m_points;
    std::unordered_map<std::wstring, size_t> m_mapIndex;
};

class GmElementDocObject : public XmlDocObject
{
public:
    void SetAttribute(const wchar_t* pszName, const wchar_t* pszValue) override;
    void OnChildStart(XML::RGCRefC<XML::XMLDocObjectC> spChild) override;
    void OnChildEnd(XML::RGCRefC<XML::XMLDocObjectC> spChild) override;
    XML::RGCRefC<XML::XMLDocObjectC> GetXmlChild() const { return m_xmlChild; }
    const StringC& GetStartElementPnt() const { return m_sStartElementPnt; }
    const StringC& GetEndElementPnt() const { return m_sEndElementPnt; }
    uint64_t GetChildLine() const { return m_ullChildLine; }

private:
    StringC m_sStartElementPnt;
    StringC m_sEndElementPnt;
    XML::RGCRefC<XML::XMLDocObjectC> m_xmlChild;
    uint64_t m_ullChildLine = 0;
    uint64_t m_ullStartingLine = 0;
};

// A horizontal alignment: converted into a converter alignment when its element ends.
class HorizontalDocObject : public XmlDocObject
{
public:
    void SetAttribute(const wchar_t* pszName, const wchar_t* pszValue) override;
    void OnStart() override;
    void OnEnd() override;
    void OnChildEnd(XML::RGCRefC<XML::XMLDocObjectC> spChild) override;

private:
    struct ElementS;
    void Convert(WayformParserC& oParser);
    CNV::AlignmentRef CreateAlignment() const;
    ElementS ReadElement(const GmElementDocObject& oElement) const;
    GMP::Point3DC PointOf(const StringC& strName, const GmElementDocObject& oElement) const;

    StringC m_sName;
    StringC m_sCumulativeDist;
    bool m_bHasName = false;
    bool m_bHasCumulativeDist = false;
    XML::RGCRefC<ElementPntsDocObject> m_spElementPnts;
    std::vector<XML::RGCRefC<GmElementDocObject>> m_gmElements;
};

class PviDocObject : public XmlDocObject
{
public:
    void OnChildEnd(XML::RGCRefC<XML::XMLDocObjectC> spChild) override;
    double GetStation() const { return m_dStation; }
    double GetHeight() const { return m_dHeight; }
    double GetLength() const { return m_dVCL.value_or(0.0); }
    // A parabola: "VCR" given and of a magnitude of 0.0001 or more.
    bool HasCurve() const;

private:
    double m_dStation = 0.0;
    double m_dHeight = 0.0;
    std::optional<double> m_dVCL;
    std::optional<double> m_dVCR;
    bool m_bHasPoint = false;
};

// A vertical alignment: the profile of the horizontal alignment it names, made when its
// element ends.
class VerticalDocObject : public XmlDocObject
{
public:
    void SetAttribute(const wchar_t* pszName, const wchar_t* pszValue) override;
    void OnStart() override;
    void OnEnd() override;
    void OnChildEnd(XML::RGCRefC<XML::XMLDocObjectC> spChild) override;

private:
    void Convert(WayformParserC& oParser);

    StringC m_sName;
    StringC m_sStartAddDist;
    StringC m_sCumulativeDist;
    StringC m_sRefHorizontalName;
    bool m_bHasName = false;
    std::vector<XML::RGCRefC<PviDocObject>> m_pvis;
};
} // namespace WFM
