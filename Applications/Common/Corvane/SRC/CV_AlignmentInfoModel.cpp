/*
 * Holds the computed point results as owned raw pointers, and reads or changes the use mark that
 * the job database keeps for each point. Marks are not cached: each query loads the point again,
 * so the next walk sees a flip. Flipping runs in a transaction and reports database errors itself,
 * while the walk and the mark functions let them pass to the caller.
 */
#include "CV_AlignmentInfoModel.h"

#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABL/PointListIteratorC.h"
#include "ABL/ReportDbError.h"
#include "CV_PointInfo.h"
#include "GUI/BusyScopeC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"

namespace CV
{
AlignmentInfoModelC::~AlignmentInfoModelC()
{
    ClearPointInfos();
}

PointInfoC* AlignmentInfoModelC::GetPointInfo(size_t nIndex) const
{
    return nIndex < m_vecPointInfos.size() ? m_vecPointInfos[nIndex] : nullptr;
}

long AlignmentInfoModelC::AddPointInfo(PointInfoC* poPointInfo)
{
    m_vecPointInfos.push_back(poPointInfo);
    return static_cast<long>(m_vecPointInfos.size()) - 1;
}

void AlignmentInfoModelC::ClearPointInfos()
{
    // Pointers handed out by GetPointInfo dangle after this call.
    while (!m_vecPointInfos.empty())
    {
        delete m_vecPointInfos.back();
        m_vecPointInfos.pop_back();
    }
}

void AlignmentInfoModelC::ToggleUseOfCurrentPoint()
{
    GUI::BusyScopeC oBusy(1);
    try
    {
        ABL::DbTransactionC oTransaction(1, 0);
        if (m_poPoints != nullptr && !m_poPoints->GetCurrentPointRef().IsNull())
        {
            const ODM::DbObjectC oPoint = m_poPoints->GetCurrentPointRef();
            SetUsed(oPoint, !IsUsed(oPoint));
            // An error thrown by IsUsed or SetUsed skips the commit and goes to the handler below.
            oTransaction.Commit();
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(*this, oError, true);
    }
}

void AlignmentInfoModelC::ForEachUsedPoint(const std::function<void(const ODM::DbObjectC&)>& fnUsed) const
{
    if (m_poPoints == nullptr)
    {
        return;
    }
    // The walk moves the shared iterator itself, so fnUsed must not move it, or points would be
    // skipped or repeated.
    m_poPoints->First();
    for (bool bMore = m_poPoints->GetItemCount() > 0; bMore; bMore = m_poPoints->Advance())
    {
        const ODM::DbObjectC oPoint = m_poPoints->GetCurrentPointRef();
        if (IsUsed(oPoint))
        {
            fnUsed(oPoint);
        }
    }
    m_poPoints->First();
}

bool AlignmentInfoModelC::IsUsed(const ODM::DbObjectC& oPoint)
{
    ODM::DbPointS oStored;
    // Stored flags of 0x41 give 0x41 & 0x40 = 0x40, so the point is used; 0x01 gives 0.
    return !oPoint.IsNull() && oPoint.GetDatabase()->LoadPoint(oPoint, oStored) && (oStored.m_ulFlags & USE_MARK) != 0;
}

void AlignmentInfoModelC::SetUsed(const ODM::DbObjectC& oPoint, bool bUse)
{
    // Exactly one of the two masks carries the mark: the first to set it, the second to clear it.
    // The point must not be null, which ToggleUseOfCurrentPoint checks beforehand.
    oPoint.GetDatabase()->ModifyPointFlags(oPoint, bUse ? USE_MARK : 0, bUse ? 0 : USE_MARK);
}
} // namespace CV
