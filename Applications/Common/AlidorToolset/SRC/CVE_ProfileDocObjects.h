/*
 * Declares the document objects of a LandXML profile: two containers, and a family of children
 * that stand for a point or a curve. The children share one base, which holds a point and up to
 * two parameters, so the container can treat them alike and ask only whether a child is a curve.
 * The constructors with arguments serve writing; the default ones serve reading, where attributes
 * come first and OnEndProcess completes the child.
 */
#pragma once
#include "CVE_LandXmlDocObjects.h"
#include <deque>

namespace CVE
{
class ProfileDocObjectC : public AlignmentContainerDocObjectC
{
public:
    ProfileDocObjectC() = default;
    // Writing: the profile of the centre line, "ProfAlign" named as its alignment.
    ProfileDocObjectC(const GTK::GtkReference2DC& oVertical, const StringC& strAlignment, double dStaStart,
                      double dVtStartChainage);
    void OnBeginProcess() override;
    void OnEndProcess() override;
};

// Base of all children of a ProfAlign. A derived class supplies the error text, reads its own
// parameters in SetAttribute and checks them in OnEndProcess before calling the one here.
class AnyProfAlignChildDocObjectC : public CVEAnyXMLDocObjectC, public AlignmentChildDocObjectC
{
public:
    void OnEndProcess() override;
    const GMP::Point3DC& GetPoint() const { return m_oPoint; }
    double GetFirstParameter() const { return m_dFirst; }
    double GetSecondParameter() const { return m_dSecond; }
    // True unless overridden, so a new child class is taken as a curve and held back until its
    // successor arrives.
    virtual bool IsCurve() const { return true; }
    virtual const char* GetErrorText() const = 0;

protected:
    AnyProfAlignChildDocObjectC() = default;
    // Writing: the tag and the point text (station, elevation).
    AnyProfAlignChildDocObjectC(const wchar_t* pszTag, double dStation, double dElevation);
    void ReadParameter(const wchar_t* pszValue, double& dParameter) const;

    // After reading, the station is counted from the start of the alignment; in a PVI made for
    // writing it is the station as written.
    GMP::Point3DC m_oPoint;
    // The radius of a circular curve, the length of a parabola, or the incoming length of an
    // unsymmetrical one. Undefined means that the attribute has not been read.
    double m_dFirst = GMP::UNDEFINED_DOUBLE;
    // Used only by the unsymmetrical parabola, for its outgoing length.
    double m_dSecond = GMP::UNDEFINED_DOUBLE;
};

class PviDocObjectC : public AnyProfAlignChildDocObjectC
{
public:
    PviDocObjectC() = default;
    PviDocObjectC(double dStation, double dElevation) : AnyProfAlignChildDocObjectC(L"PVI", dStation, dElevation) {}
    bool IsCurve() const override { return false; }
    const char* GetErrorText() const override { return "Invalid <PVI> element"; }
};

class CircCurveDocObjectC : public AnyProfAlignChildDocObjectC
{
public:
    CircCurveDocObjectC() = default;
    CircCurveDocObjectC(const GMP::SegmentC& oElement, double dStaStart);
    void SetAttribute(const wchar_t* pszName, const wchar_t* pszValue) override;
    void OnEndProcess() override;
    const char* GetErrorText() const override { return "Invalid <Curve> element"; }
};

class ParaCurveDocObjectC : public AnyProfAlignChildDocObjectC
{
public:
    ParaCurveDocObjectC() = default;
    ParaCurveDocObjectC(const GMP::SegmentC& oElement, double dStaStart);
    void SetAttribute(const wchar_t* pszName, const wchar_t* pszValue) override;
    void OnEndProcess() override;
    const char* GetErrorText() const override { return "Invalid <Parabola> element"; }
};

// Has no writing constructor: it is only read, and becomes two ordinary parabolas in the
// alignment.
class UnsymParaCurveDocObjectC : public AnyProfAlignChildDocObjectC
{
public:
    void SetAttribute(const wchar_t* pszName, const wchar_t* pszValue) override;
    void OnEndProcess() override;
    const char* GetErrorText() const override { return "Invalid <Unsymmetrical Parabola> element"; }
};

// Rebuilds the vertical elements from the points and curves as they arrive: a curve waits
// for the point after it.
class ProfAlignDocObjectC : public AlignmentContainerDocObjectC
{
public:
    void OnBeginProcess() override;
    void OnEndProcess() override;
    void OnChildProcessed(HandleT spChild) override;

private:
    void BuildCurve(AlignmentDocObjectC& oAlignment);
    void AppendStraightTo(AlignmentDocObjectC& oAlignment, const GMP::Point3DC& oEnd);

    // At most three entries: the point before, a waiting curve and the child just taken.
    std::deque<XML::RGCRefC<XML::XMLDocObjectC>> m_lstPvi;
    // End of the last element handed to the alignment, or the first point before there is one; the
    // next straight starts here.
    GMP::Point3DC m_oTangentStart;
};
} // namespace CVE
