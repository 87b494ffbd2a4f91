/*
 * Chains lines, arcs and transitions into the caller's stringline. Each call creates its element
 * at the running end point and direction, and Add then takes both from the finished element, so
 * the order of calls is the order along the line.
 */
#pragma once
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/Parabola2C.h"
#include "GMP/TransitionCurveC.h"
#include "KRT/StringlineC.h"

// Appends elements to a stringline, each from the end of the one before.
class AlignmentBuilderC
{
public:
    AlignmentBuilderC(KRT::StringlineC& oLine, const GMP::Point3DC& oStart, double dDirection)
        : m_oLine(oLine), m_oEnd(oStart), m_dDirection(dDirection)
    {
    }
    void Line(double dLength)
    {
        GMP::LineC oLine;
        oLine.Create(m_oEnd, m_dDirection, dLength);
        Add(oLine);
    }
    void Arc(double dRadius, double dLength, bool bClockwise)
    {
        GMP::CircularArcC oArc;
        oArc.Create(m_oEnd, m_dDirection, dRadius, dLength, bClockwise);
        Add(oArc);
    }
    void Transition(GMP::TransitionCurveC::TransitionTypeE eType, double dStartRadius, double dEndRadius, double dLength,
                    bool bClockwise)
    {
        GMP::TransitionCurveC oCurve(eType);
        oCurve.Create(m_oEnd, m_dDirection, dStartRadius, dEndRadius, dLength, bClockwise);
        Add(oCurve);
    }

private:
    void Add(const GMP::SegmentC& oElement)
    {
        m_oLine.AddHorizontalElement(oElement);
        // Read back from the element, not computed here, so the next one starts at its exact end
        // and along its end direction.
        m_oEnd = oElement.GetToPoint();
        m_dDirection = oElement.GetToDir();
    }

    // Held by reference: the stringline must outlive the builder.
    KRT::StringlineC& m_oLine;
    GMP::Point3DC m_oEnd;
    double m_dDirection;
};
