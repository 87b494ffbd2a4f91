#pragma once
#include "GTK_DesignPointsManager.h"

namespace GTK
{
// Base points of measured positions for one staked design point, for callers that need no
// walk along the reference: the point is rebuilt from its position, type and chainage.
class GtkBasePointCalculatorC
{
public:
    explicit GtkBasePointCalculatorC(GtkReferenceGeometryC* poReference);
    GtkBasePointCalculatorC(const GtkBasePointCalculatorC& oOther);
    GtkBasePointCalculatorC& operator=(const GtkBasePointCalculatorC& oOther);
    virtual ~GtkBasePointCalculatorC();

    // True when an element was found for the point; the point becomes current either way.
    bool SetDesignPoint(const GMP::Point3DC& oPosition, std::uint32_t eType, double dChainage, double dOffset);
    ResultT ComputeBasePoint(const GMP::Point3DC& oPosition, GMP::Point3DC& oFoot, double& dChainage, double& dOffset,
                             double dAcceptOffset);
    DesignPointC GetBasePoint() const;
    bool GetExtensionLine(GMP::LineC& oLine) const;

private:
    // The element whose start (forward) or end tangent carries a break point at its
    // chainage and offset.
    bool FindBreakElement(DesignPointC& oPoint, double dOffset, bool bForward) const;
    // The element a design point of a type belongs to; false when none.
    bool FindElement(DesignPointC& oPoint, double dOffset) const;

    GtkDesignPointsManagerC* m_poManager;
};
} // namespace GTK
