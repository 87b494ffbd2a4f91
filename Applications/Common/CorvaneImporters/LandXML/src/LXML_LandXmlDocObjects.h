/*
 * Declares the objects that read an Alignments element down to its single segments, and the
 * Profile object used for writing. Data moves upwards: points and attributes become a segment in
 * the child, the segment joins the alignment, and the alignment goes to the parser. The alignment
 * is passed the other way, from parent to child, as a plain pointer. A child's segment may be
 * asked for only after its OnEnd.
 */
#pragma once
#include "CNV_Elements.h"
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/MultipointCurveC.h"
#include "GMP/TransitionCurveC.h"
#include "LXML_LXmlDocObject.h"

namespace LXML
{
class AlignmentDocObjectC;

// Mix-in of the objects below an Alignment: they know the Alignment they belong to.
class AlignmentChild
{
public:
    virtual ~AlignmentChild() { m_pAlignment = nullptr; }
    virtual void SetAlignment(AlignmentDocObjectC* pAlignment) { m_pAlignment = pAlignment; }
    AlignmentDocObjectC* GetAlignmentObject() const { return m_pAlignment; }

private:
    // Not owned, and null until PassAlignment has set it.
    AlignmentDocObjectC* m_pAlignment = nullptr;
};

// Gives every child that belongs to an alignment the alignment it belongs to.
void PassAlignment(XML::RGCRefC<XML::XMLDocObjectC>& spChild, AlignmentDocObjectC* pAlignment);

class AlignmentsDocObjectC : public XML::AnyXMLDocObjectC
{
public:
    void OnStart() override;
    void OnEnd() override;
};

class AnyCoordGeomChildDocObject;

class AlignmentDocObjectC : public LXmlDocObjectC
{
public:
    void SetAttribute(const wchar_t* pszName, const wchar_t* pszValue) override;
    void OnChildStart(XML::RGCRefC<XML::XMLDocObjectC> spChild) override;
    void OnEnd() override;
    void OnStart() override;

    const CNV::AlignmentRef& GetAlignment() const { return m_spAlignment; }
    void AddCoordGeomChild(AnyCoordGeomChildDocObject& oChild);

private:
    void AddSplitArc(const GMP::CircularArcC& oArc, AnyCoordGeomChildDocObject& oChild);

    // In metres; stays 0 when the file has no staStart.
    double m_dStaStart = 0.0;
    // Null until OnStart makes it, so no segment may be added before that.
    CNV::AlignmentRef m_spAlignment;
};

// The AlignmentChild base is what lets PassAlignment find this object by its cast; without an
// alignment its segments would be dropped.
class CoordGeomDocObject : public XML::AnyXMLDocObjectC, public AlignmentChild
{
public:
    void OnChildEnd(XML::RGCRefC<XML::XMLDocObjectC> spChild) override;
    void OnEnd() override;
    void OnStart() override;
};

class AnyCoordGeomChildDocObject : public LXmlDocObjectC
{
public:
    virtual const GMP::SegmentC& GetGeometry() const = 0;

protected:
    // The child's point; it must be a point element with text.
    static bool IsPoint(const XML::RGCRefC<XML::XMLDocObjectC>& spChild, const wchar_t* pszName);
};

class LineDocObject : public AnyCoordGeomChildDocObject
{
public:
    void OnChildEnd(XML::RGCRefC<XML::XMLDocObjectC> spChild) override;
    void OnEnd() override;
    const GMP::SegmentC& GetGeometry() const override { return m_oLine; }

private:
    GMP::Point3DC m_oStartPt;
    GMP::Point3DC m_oEndPt;
    GMP::LineC m_oLine;
};

class CurveDocObject : public AnyCoordGeomChildDocObject
{
public:
    void SetAttribute(const wchar_t* pszName, const wchar_t* pszValue) override;
    void OnChildEnd(XML::RGCRefC<XML::XMLDocObjectC> spChild) override;
    void OnEnd() override;
    const GMP::SegmentC& GetGeometry() const override { return m_oArc; }
    // In metres, 0 when missing. It settles the length of an arc whose own length is 0.
    double GetLengthAttribute() const { return m_dLength; }
    bool IsClockwise() const { return m_nRot == 1; }

private:
    double m_dLength = 0.0;
    GMP::CircularArcC m_oArc;
    GMP::Point3DC m_oStartPt;
    GMP::Point3DC m_oEndPt;
    GMP::Point3DC m_oCenterPt;
    // 0 until rot is read, then 1 for cw or 2 for ccw; OnEnd refuses 0.
    int m_nRot = 0;
};

class SpiralDocObject : public AnyCoordGeomChildDocObject
{
public:
    void SetAttribute(const wchar_t* pszName, const wchar_t* pszValue) override;
    void OnChildEnd(XML::RGCRefC<XML::XMLDocObjectC> spChild) override;
    void OnEnd() override;
    // The curve is null until a known spiType is read. OnEnd ends the reading if it still is, so
    // the dereference holds only after OnEnd.
    const GMP::SegmentC& GetGeometry() const override { return *m_poTransitionCurve; }

private:
    GMP::RefCountPtrC<GMP::TransitionCurveC> m_poTransitionCurve;
    GMP::Point3DC m_oStartPt;
    GMP::Point3DC m_oEndPt;
    // Empty is also what INF gives, so a radius the file leaves out counts as a straight end.
    double m_dRadiusStart = GMP::EmptyValue();
    double m_dRadiusEnd = GMP::EmptyValue();
    double m_dLength = 0.0;
    int m_nRot = 0;
};

class IrregularLineDocObject : public AnyCoordGeomChildDocObject
{
public:
    void OnChildEnd(XML::RGCRefC<XML::XMLDocObjectC> spChild) override;
    void OnEnd() override;
    const GMP::SegmentC& GetGeometry() const override { return m_oCurve; }

private:
    GMP::MultipointCurveC m_oCurve;
    // These flags tell whether the file gave a Start and an End; only then is a list point
    // compared with them and removed as a repeat.
    bool m_bHasStart = false;
    bool m_bHasEnd = false;
};

// The profile of an alignment, built in memory for writing a file back.
class ProfileDocObjectC : public LXmlDocObjectC
{
public:
    ProfileDocObjectC(const GMP::Polyline2DC* pProfile, const StringC& strName);
    const GMP::Polyline2DC* GetAlignment() const { return m_poAlignment; }

private:
    const GMP::Polyline2DC* m_poAlignment;
};
} // namespace LXML
