/*
 * Declares the document objects that read a block of cross sections, nested as block, cross
 * section, build form and point. Values stay as the file gives them until the block converts a
 * build form, because only the block knows the profile that the heights refer to. A station set by
 * the cross section may still be changed by the block through SetDistance.
 */
#pragma once
#include "CNV_CrossSection.h"
#include "WFM_XmlDocObjects.h"
#include <map>

namespace GMP
{
class Polyline2DC;
}

namespace WFM
{
// One point of a build form. What its two values mean depends on the data type, and they count
// from the neighbouring point towards the centre, or from the profile for the centre itself.
class ComposedPntDocObject : public XmlDocObject
{
public:
    enum LocationE { LOC_None = 0, LOC_Center = 1, LOC_Left = 2, LOC_Right = 3 };
    enum DataTypeE { DT_Percent = 1, DT_Rate = 2, DT_WidthHeight = 3 };

    void SetAttribute(const wchar_t* pszName, const wchar_t* pszValue) override;
    void OnEnd() override;
    bool SetLocation(const wchar_t* pszValue);
    bool SetDataType(const wchar_t* pszValue);
    CNV::CrVertexRef CreateVertex() const;
    int GetLocation() const { return m_nLocation; }
    int GetDataType() const { return m_nDataType; }
    double GetValue1() const { return m_dValue1; }
    double GetValue2() const { return m_dValue2; }
    const StringC& GetCode() const { return m_sCode; }

private:
    StringC m_sCode;
    int m_nLocation = LOC_None;
    // A point without dataType or slopeType is read as width and height.
    int m_nDataType = DT_WidthHeight;
    double m_dValue1 = 0.0;
    double m_dValue2 = 0.0;
};

// The shape of one layer at one station, its points sorted by side in file order.
class BuildFormDocObject : public XmlDocObject
{
public:
    void SetAttribute(const wchar_t* pszName, const wchar_t* pszValue) override;
    void OnStart() override;
    void OnEnd() override;
    void OnChildEnd(XML::RGCRefC<XML::XMLDocObjectC> spChild) override;
    const StringC& GetLayerName() const { return m_sName; }
    double GetDistance() const { return m_dDistance; }
    void SetDistance(double dDistance) { m_dDistance = dDistance; }

    using PointsT = std::vector<XML::RGCRefC<ComposedPntDocObject>>;
    const PointsT& CenterPoints() const { return m_centerPnts; }
    const PointsT& LeftPoints() const { return m_leftPnts; }
    const PointsT& RightPoints() const { return m_rightPnts; }

private:
    StringC m_sName;
    StringC m_sXSectType;
    PointsT m_centerPnts;
    PointsT m_leftPnts;
    PointsT m_rightPnts;
    // Not read from the file: the enclosing cross section sets it, and Merge may shift it by a
    // millimetre.
    double m_dDistance = 0.0;
};

class XSectionDocObject : public XmlDocObject
{
public:
    void SetAttribute(const wchar_t* pszName, const wchar_t* pszValue) override;
    void OnStart() override;
    void OnEnd() override;
    void OnChildEnd(XML::RGCRefC<XML::XMLDocObjectC> spChild) override;
    bool IsXSectChg() const { return m_bXSectChg; }
    const std::vector<XML::RGCRefC<BuildFormDocObject>>& BuildForms() const { return m_buildForms; }

private:
    bool m_bControlSect = false;
    bool m_bXSectChg = false;
    double m_dCumulativeDist = 0.0;
    // Tells a station of 0.0 from a missing one, which is a fault.
    bool m_bHasCumulativeDist = false;
    std::vector<XML::RGCRefC<BuildFormDocObject>> m_buildForms;
};

// The cross sections of one alignment: build forms are converted while the file is read,
// one pending per layer. The sections go into the alignment only when the whole block can
// be converted; a fault anywhere in it leaves the block out with its layers.
class XSectionsDocObject : public XmlDocObject
{
public:
    enum SideE { Left = -1, Right = 1 };

    static XML::XMLDocObjectC* Create() { return new XSectionsDocObject; }
    void SetAttribute(const wchar_t* pszName, const wchar_t* pszValue) override;
    void OnStart() override;
    void OnEnd() override;
    void OnChildEnd(XML::RGCRefC<XML::XMLDocObjectC> spChild) override;

    // Uses no state of the block; vecList is cleared first and spStart moves along to the last
    // vertex.
    static void AddSideVertices(std::vector<CNV::CrVertexRef>& vecList, CNV::CrVertexRef& spStart,
                                const BuildFormDocObject::PointsT& vecPoints, SideE eSide);

private:
    void ConvertBuildForm(const XML::RGCRefC<BuildFormDocObject>& spBuildForm);
    void LeaveOut(const BuildFormDocObject& oB, const std::string& strReason) const;
    void Merge(const XSectionDocObject& oSection);

    StringC m_sRefAlign;
    StringC m_sRefVertical;
    CNV::AlignmentRef m_spAlg;
    // Set only when both references resolve; ConvertBuildForm uses it without a test, which holds
    // because cross sections are read only then.
    const GMP::Polyline2DC* m_pProfile = nullptr;
    // The latest build form of each layer, not yet converted.
    std::map<StringC, XML::RGCRefC<BuildFormDocObject>> m_pendingBuildForms;
    CNV::CrossSections m_oStaged;
    // The station last staged for each layer, against which the next one must not fall.
    std::map<StringC, double> m_mapLastStation;
    size_t m_nLayersBefore = 0;
    bool m_bResolved = false;
};
} // namespace WFM
