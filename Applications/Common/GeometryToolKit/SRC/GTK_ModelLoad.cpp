// Building the model's reference from its sources.
#include "GTK_Model.h"

#include "GTK_GapRecord.h"
#include "GTK_PwkAlignmentFile.h"
#include "GTK_PwkProfileFile.h"
#include "GTK_Reference3D.h"

#include "ABL/MessageBoxC.h"
#include "UTL/Report.h"

namespace GTK
{
namespace
{
constexpr long TEXT_MODULE = 10010;
constexpr long MSG_INVALID = 8131;
constexpr unsigned long TXT_INVALID = 8664;
constexpr long MSG_NOT_LINES_ARCS = 8132;
constexpr unsigned long TXT_NOT_LINES_ARCS = 8665;
} // namespace

void GtkModelC::ShowMessage(long lNumber, unsigned long ulToken)
{
    ABL::MessageBoxC oBox(0, lNumber, TEXT_MODULE, ulToken);
    oBox.Run();
}

bool GtkModelC::HasNoGap(const GtkReference2DC& oReference, bool bClosed)
{
    GtkGapRecordC oGap;
    oReference.FindPositionGap(LENGTH_TOLERANCE, oGap, 0);
    if (!oGap.m_bFailed && bClosed)
    {
        oReference.FindClosureGap(LENGTH_TOLERANCE, oGap);
    }
    return !oGap.m_bFailed;
}

bool GtkModelC::CheckLinesAndArcs(const GtkReference2DC& oReference)
{
    if (!m_bLinesArcsOnly || oReference.HasOnlyLinesAndArcs())
    {
        return true;
    }
    ShowMessage(MSG_NOT_LINES_ARCS, TXT_NOT_LINES_ARCS);
    DeleteReferenceGeometry();
    return false;
}

bool GtkModelC::CreateReferenceFromPwkFiles()
{
    DeleteReferenceGeometry();
    if (m_strAlignmentPath.IsEmpty())
    {
        return false;
    }
    GtkReference3DC* po3D = m_strProfilePath.IsEmpty() ? nullptr : new GtkReference3DC(RT_Line3D);
    GtkReference2DC* poPlan = po3D != nullptr ? po3D : new GtkReference2DC(RT_Line2D, false);
    m_poReference = poPlan;
    {
        GtkPwkAlignmentFileC oAlignment;
        if (!oAlignment.Read(poPlan, m_strAlignmentPath))
        {
            // Whatever was read before the fault is no design to work on.
            DeleteReferenceGeometry();
            return false;
        }
    }
    if (!CheckLinesAndArcs(*poPlan))
    {
        return false;
    }
    bool bUsable = HasNoGap(*poPlan, false);
    if (bUsable && po3D != nullptr)
    {
        GtkPwkProfileFileC oProfile;
        if (!oProfile.Read(po3D->GetVerticalAlignment(), m_strProfilePath, po3D->GetStartChainage()))
        {
            DeleteReferenceGeometry();
            return false;
        }
        bUsable = HasNoGap(*po3D->GetVerticalAlignment(), false);
    }
    if (!bUsable)
    {
        ShowMessage(MSG_INVALID, TXT_INVALID);
        DeleteReferenceGeometry();
        return false;
    }
    poPlan->BuildExtensions();
    if (po3D != nullptr)
    {
        po3D->GetVerticalAlignment()->BuildExtensions();
    }
    return true;
}

bool GtkModelC::MakeReference3D()
{
    if (m_poReference == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const int nType = m_poReference->GetReferenceType();
    if (nType == RT_Line3D || nType == RT_Area3D)
    {
        return false;
    }
    const auto* po2D = dynamic_cast<const GtkReference2DC*>(m_poReference);
    if ((nType != RT_Line2D && nType != RT_Area2D) || po2D == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    auto* po3D = new GtkReference3DC(RT_Line3D);
    if (po3D->CreateFrom2D(po2D) == RES_OK && HasNoGap(*po3D, false) &&
        HasNoGap(*po3D->GetVerticalAlignment(), false))
    {
        DeleteReferenceGeometry();
        m_poReference = po3D;
        return true;
    }
    delete po3D;
    ShowMessage(MSG_INVALID, TXT_INVALID);
    return false;
}
} // namespace GTK
