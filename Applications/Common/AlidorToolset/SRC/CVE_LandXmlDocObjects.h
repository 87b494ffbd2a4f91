/*
 * Reads and writes the alignments of an XML design through a tree of document objects. Reading
 * runs through the overrides: SetAttribute takes the attributes, and the begin, child and end
 * hooks of the containers follow the nesting of the elements. Line, curve and spiral share one
 * abstract base, which gives each a start station, an error text and a geometry handed out as a
 * segment. AlignmentDocObjectC has functions to add such segments to the plan or the profile and
 * to take the finished alignment. For writing, the same classes have a second constructor that
 * starts from finished geometry.
 */
#pragma once
#include "CVE_AlignmentChildDocObject.h"
#include "CVE_AnyXMLDocObject.h"
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/Polyline2DC.h"
#include "GMP/TransitionCurveC.h"
#include "GTK_Reference3D.h"
#include <array>
#include <memory>

namespace CVE
{
// The document element as the editor writes it.
class RootDocObjectC : public CVEAnyXMLDocObjectC
{
public:
    virtual void WriteRootAttributes();
};

class UnitsDocObjectC : public CVEAnyXMLDocObjectC
{
public:
    void OnBeginProcess() override;
    void OnEndProcess() override;

    class MetricDocObjectC : public CVEAnyXMLDocObjectC
    {
    public:
        void SetAttribute(const wchar_t* pszName, const wchar_t* pszValue) override;
        static bool ParseLinearUnit(const wchar_t* pszValue);
    };
    class ImperialDocObjectC : public CVEAnyXMLDocObjectC
    {
    public:
        void SetAttribute(const wchar_t* pszName, const wchar_t* pszValue) override;
        static bool ParseLinearUnit(const wchar_t* pszValue);
    };
};

class ApplicationDocObjectC : public CVEAnyXMLDocObjectC
{
public:
    void SetAttribute(const wchar_t* pszName, const wchar_t* pszValue) override;
};

class AuthorDocObjectC : public CVEAnyXMLDocObjectC
{
public:
    void SetAttribute(const wchar_t* pszName, const wchar_t* pszValue) override;
    static bool ParseCreatedBy(const wchar_t* pszValue);
};

class ProjectDocObjectC : public CVEAnyXMLDocObjectC
{
public:
    explicit ProjectDocObjectC(bool bStopAfterProject) : m_bStopAfterProject(bStopAfterProject) {}
    void SetAttribute(const wchar_t* pszName, const wchar_t* pszValue) override;
    void OnEndProcess() override;

private:
    bool m_bStopAfterProject;
};

class AlignmentsDocObjectC : public CVEAnyXMLDocObjectC
{
public:
    void SetAttribute(const wchar_t* pszName, const wchar_t* pszValue) override;
    void OnBeginProcess() override;
    void OnEndProcess() override;
};

class AnyCoordGeomChildDocObjectC;

class AlignmentDocObjectC : public CVEAnyXMLDocObjectC
{
public:
    AlignmentDocObjectC();
    // Writing: the centre line stays the caller's.
    AlignmentDocObjectC(GTK::GtkReference3DC* pCenterLine, const StringC& strName, double dStaStart);
    ~AlignmentDocObjectC() override;

    void SetAttribute(const wchar_t* pszName, const wchar_t* pszValue) override;
    void OnChildCreated(HandleT spChild) override;
    void OnBeginProcess() override;
    void OnEndProcess() override;

    GTK::GtkReference3DC* TakeAlignment();
    // Only lends the pointer: nothing changes hands, and it is null as long as no alignment has
    // been set.
    GTK::GtkReference3DC* GetReference() const { return m_pAlignment; }
    void AddCoordGeomElement(const GMP::SegmentC& oElement);
    void AddProfileElement(const GMP::SegmentC& oElement);
    bool ParseStaStart(const wchar_t* pszValue);
    double GetStaStart() const { return m_dStaStart; }

private:
    // A raw pointer because it is not always this object's to delete: the writing constructor
    // borrows the caller's centre line. A change to the destructor has to keep the borrowed case
    // apart.
    GTK::GtkReference3DC* m_pAlignment = nullptr;
    double m_dRunningStation = 0.0;
    double m_dLength = 0.0;
    double m_dStaStart = 0.0;
    bool m_bGivenAway = false;

protected:
    // Children are not kept, here as in the containers and geometry elements below, so what a
    // child has read must be taken over while the child is being processed and cannot be looked up
    // later.
    bool KeepsChildren() const override { return false; }
};

// Hands a container's alignment name on to its children before they are read.
class AlignmentContainerDocObjectC : public CVEAnyXMLDocObjectC, public AlignmentChildDocObjectC
{
public:
    void OnChildCreated(HandleT spChild) override;

protected:
    bool KeepsChildren() const override { return false; }
};

class CoordGeomDocObjectC : public AlignmentContainerDocObjectC
{
public:
    void OnBeginProcess() override;
    void OnEndProcess() override;
    void OnChildProcessed(HandleT spChild) override;
};

// Base of the elements that make up the plan geometry. A new kind has to supply the three pure
// virtual functions: its geometry, its error text and the point tags it takes.
class AnyCoordGeomChildDocObjectC : public CVEAnyXMLDocObjectC, public AlignmentChildDocObjectC
{
public:
    void SetAttribute(const wchar_t* pszName, const wchar_t* pszValue) override;
    void OnChildProcessed(HandleT spChild) override;
    // The segment belongs to the element, so the pointer must not be used after the element is
    // gone. It can be null: a spiral has none until its curve is made, an irregular line never has
    // one.
    virtual const GMP::SegmentC* GetGeometry() const = 0;
    virtual double GetStaStart() const { return m_dStaStart; }

protected:
    AnyCoordGeomChildDocObjectC() = default;
    // Writing: the tag and the start station.
    AnyCoordGeomChildDocObjectC(const wchar_t* pszTag, double dStaStart);
    // The error text of this element kind.
    virtual const char* GetErrorText() const = 0;
    // A point child by its tag; false for a tag this element does not take.
    virtual bool TakePoint(const StringC& strTag, const GMP::Point3DC& oPoint) = 0;
    // Writing: a point child, written as the element is; an element has three at most.
    void AddPointChild(const wchar_t* pszTag, const GMP::Point3DC& oPoint);
    // Does not return, so the code after a call needs no fallback value or branch.
    [[noreturn]] void Fail() const;

    // Starts undefined and not 0.0, because 0.0 is a valid station and could not be told from a
    // missing one.
    double m_dStaStart = GMP::UNDEFINED_DOUBLE;
    bool KeepsChildren() const override { return false; }

public:
    // The element with its attributes and its point children, without objects for them: a
    // design holds thousands of elements.
    void Write(XML::WriterC& oWriter) const override;

private:
    struct PointChildS
    {
        // Only the pointer is held, so the tag text must live until the element is written; a
        // string literal does.
        const wchar_t* pszTag = nullptr;
        GMP::Point3DC oPoint;
    };
    std::array<PointChildS, 3> m_aPoints;
    // Number of slots of m_aPoints in use, from the front: with 2, slots 0 and 1 count. A kind
    // with a fourth point needs a larger array first.
    size_t m_nPoints = 0;
};

class LineDocObjectC : public AnyCoordGeomChildDocObjectC
{
public:
    LineDocObjectC() = default;
    LineDocObjectC(const GMP::SegmentC& oElement, double dStaStart);
    void OnEndProcess() override;
    // Address of a member, so never null; that alone does not tell whether the points have been
    // read.
    const GMP::SegmentC* GetGeometry() const override { return &m_oLine; }

protected:
    const char* GetErrorText() const override { return "Empty <Line> element"; }
    bool TakePoint(const StringC& strTag, const GMP::Point3DC& oPoint) override;

private:
    GMP::LineC m_oLine;
    GMP::Point3DC m_oStart;
    GMP::Point3DC m_oEnd;
};

class CurveDocObjectC : public AnyCoordGeomChildDocObjectC
{
public:
    CurveDocObjectC() = default;
    CurveDocObjectC(const GMP::SegmentC& oElement, double dStaStart);
    void SetAttribute(const wchar_t* pszName, const wchar_t* pszValue) override;
    void OnEndProcess() override;
    const GMP::SegmentC* GetGeometry() const override { return &m_oArc; }
    // Static, with the error text passed in, so that another element kind can parse a rotation and
    // still raise its own text.
    static int ParseRot(const wchar_t* pszValue, const char* pszError);

protected:
    const char* GetErrorText() const override { return "Invalid <Curve> element"; }
    bool TakePoint(const StringC& strTag, const GMP::Point3DC& oPoint) override;

private:
    GMP::CircularArcC m_oArc;
    GMP::Point3DC m_oStart;
    GMP::Point3DC m_oEnd;
    GMP::Point3DC m_oCentre;
    int m_nDirection = 0; // 0 not read, 1 clockwise, 2 counter-clockwise
};

class SpiralDocObjectC : public AnyCoordGeomChildDocObjectC
{
public:
    SpiralDocObjectC() = default;
    SpiralDocObjectC(const GMP::SegmentC& oElement, double dStaStart);
    void SetAttribute(const wchar_t* pszName, const wchar_t* pszValue) override;
    void OnEndProcess() override;
    // Null until m_pTransition is set, unlike the line and the curve, which return a member.
    const GMP::SegmentC* GetGeometry() const override { return m_pTransition.get(); }
    void ParseSpiType(const wchar_t* pszValue);
    // The result goes to the reference, so one function can serve both the start and the end
    // radius.
    void ParseRadius(const wchar_t* pszValue, double& dRadius) const;

protected:
    const char* GetErrorText() const override { return "Invalid <Spiral> element"; }
    bool TakePoint(const StringC& strTag, const GMP::Point3DC& oPoint) override;

private:
    std::unique_ptr<GMP::TransitionCurveC> m_pTransition;
    GMP::Point3DC m_oStart;
    GMP::Point3DC m_oEnd;
    // Both radii start undefined, so that a radius that was not given differs from any number
    // read.
    double m_dRadiusStart = GMP::UNDEFINED_DOUBLE;
    double m_dRadiusEnd = GMP::UNDEFINED_DOUBLE;
    double m_dLength = 0.0;
    int m_nDirection = 0;
};

// Recognised so that a design that holds one is refused rather than read with a hole.
class IrregularLineDocObjectC : public AnyCoordGeomChildDocObjectC
{
public:
    void OnEndProcess() override;
    const GMP::SegmentC* GetGeometry() const override { return nullptr; }

protected:
    const char* GetErrorText() const override { return "Unsupported element type"; }
    // Takes every tag and stores nothing, so a point child is not what gets this element refused.
    bool TakePoint(const StringC&, const GMP::Point3DC&) override { return true; }
};

// The plan point of a point text: northing first, scaled to metres.
GMP::Point3DC ReadPlanPoint(const wchar_t* pszText, const char* pszError);
// A length attribute in metres; a value that is no number raises pszError.
double ReadLength(const wchar_t* pszValue, const char* pszError);
[[noreturn]] void RaiseReadError(const char* pszText);
} // namespace CVE
