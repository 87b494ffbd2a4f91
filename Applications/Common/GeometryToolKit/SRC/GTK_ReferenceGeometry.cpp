/*
 * Keeps a reference's start chainage and result records, and judges from its job points whether it
 * follows them and has heights. CheckJobPosition must first be called with bFirst, which resets
 * both flags; later calls can only take the heights away.
 */
#include "GTK_ReferenceGeometry.h"

#include "GTK_Model.h"

#include "UTL/Report.h"

namespace GTK
{
GtkReferenceGeometryC::GtkReferenceGeometryC(ODM::DbDatabaseC* poJob) : m_poJob(poJob)
{
}

GtkReferenceGeometryC::~GtkReferenceGeometryC()
{
    m_poJob = nullptr;
}

void GtkReferenceGeometryC::SetStartChainage(double dChainage)
{
    m_dStartChainage = dChainage;
}

void GtkReferenceGeometryC::ForgetResults()
{
    m_oDesignPoint = DesignPointC();
    m_oProjectedPoint = DesignPointC();
}

bool GtkReferenceGeometryC::CheckJobPosition(const ODM::DbObjectC& oPoint, SensorData::PositionC& oPosition,
                                             bool bFirst)
{
    if (bFirst)
    {
        m_bFromJobPoints = false;
        m_bHasHeights = false;
    }
    if (m_poJob == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (oPoint.IsNull())
    {
        // A null first point is accepted and leaves oPosition untouched; a null later point is
        // refused.
        if (bFirst)
        {
            m_bHasHeights = true;
        }
        return bFirst;
    }
    if (!GtkModelC::GetPointPosition(oPoint, oPosition, false))
    {
        return false;
    }
    if (bFirst)
    {
        m_bFromJobPoints = true;
        m_bHasHeights = oPosition.GetDimension() > 2;
    }
    else if (m_bHasHeights && oPosition.GetDimension() < 3)
    {
        // One plan-only point is enough: dimensions 3, 2, 3 end without heights.
        m_bHasHeights = false;
    }
    return true;
}
} // namespace GTK
