#include "SOA_PointListIteratorC.h"

#include "ABL/ReportDbError.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbTransactionC.h"
#include "SOA_PointListModel.h"
#include "UTL/Report.h"

#include <cwchar>
#include <optional>

namespace SOA
{
namespace
{
// The texts live for the run and hold the last answer of their getter.
StringC& ElementText()
{
    static StringC s_str;
    return s_str;
}
StringC& UniqueText()
{
    static StringC s_str;
    return s_str;
}

unsigned long UniqueIdOf(const ODM::DbObjectC& oPoint)
{
    ODM::DbPointS oData;
    return oPoint.GetDatabase() != nullptr && oPoint.GetDatabase()->LoadPoint(oPoint, oData) ? oData.m_ulUniqueId : 0;
}

// The place of the row a key chooses: the first equal one, or with bNearest the smallest
// not below it (the first row when none is); none when nothing is chosen.
template <typename KeyT, typename GetT>
std::optional<size_t> FindRow(size_t nRows, const KeyT& oKey, bool bNearest, GetT fnGet)
{
    std::optional<size_t> oBest;
    for (size_t n = 0; n < nRows; ++n)
    {
        const KeyT oValue = fnGet(n);
        if (!bNearest && oValue == oKey)
        {
            return n;
        }
        if (bNearest && !(oValue < oKey) && (!oBest || oValue < fnGet(*oBest)))
        {
            oBest = n;
        }
    }
    if (bNearest && !oBest && nRows != 0)
    {
        oBest = 0;
    }
    return oBest;
}
} // namespace

PointListIteratorC::PointListIteratorC(PointsListsModelC* pModel) : m_pModel(pModel)
{
    if (m_pModel == nullptr)
    {
        UTL_ASSERT_TEXT("pModel");
        return;
    }
    m_pModel->AddRef();
    m_pModel->SetCurrentIndex(0);
}

PointListIteratorC::PointListIteratorC(const PointListIteratorC& oOther) : GUI::ListIteratorC(oOther), m_pModel(oOther.m_pModel)
{
    if (m_pModel != nullptr)
    {
        m_pModel->AddRef();
    }
}

PointListIteratorC& PointListIteratorC::operator=(const PointListIteratorC& oOther)
{
    if (this != &oOther)
    {
        GUI::ListIteratorC::operator=(oOther);
        if (oOther.m_pModel != nullptr)
        {
            oOther.m_pModel->AddRef();
        }
        if (m_pModel != nullptr)
        {
            m_pModel->Release();
        }
        m_pModel = oOther.m_pModel;
    }
    return *this;
}

PointListIteratorC::~PointListIteratorC()
{
    if (m_pModel != nullptr)
    {
        m_pModel->Release();
    }
}

void PointListIteratorC::GoToEnd(bool bLast)
{
    if (m_pModel != nullptr)
    {
        m_pModel->SetCurrentIndex(bLast && GetCount() != 0 ? GetCount() - 1U : 0U);
    }
}

bool PointListIteratorC::IsEmpty() const { return GetCount() == 0; }

unsigned short PointListIteratorC::GetCount() const
{
    return m_pModel == nullptr ? 0 : CountOf(m_pModel->GetPoints().size());
}

bool PointListIteratorC::IsAtBegin() const { return IsEmpty() || m_pModel->GetCurrentIndex() == 0; }

bool PointListIteratorC::IsAtEnd() const { return IsEmpty() || m_pModel->GetCurrentIndex() + 1 >= GetCount(); }

bool PointListIteratorC::Advance()
{
    if (IsAtEnd())
    {
        return false;
    }
    m_pModel->SetCurrentIndex(m_pModel->GetCurrentIndex() + 1);
    return true;
}

bool PointListIteratorC::GoBack()
{
    if (IsAtBegin())
    {
        return false;
    }
    m_pModel->SetCurrentIndex(m_pModel->GetCurrentIndex() - 1);
    return true;
}

bool PointListIteratorC::Search(const StringC& strKey, bool bNearest)
{
    if (m_pModel == nullptr)
    {
        return false;
    }
    const std::vector<PointInfoC>& vecPoints = m_pModel->GetPoints();
    const std::optional<size_t> oRow =
        FindRow(vecPoints.size(), strKey.Std(), bNearest, [&](size_t n) { return vecPoints[n].strPointId.Std(); });
    if (oRow)
    {
        m_pModel->SetCurrentIndex(*oRow);
    }
    return oRow.has_value();
}

bool PointListIteratorC::SearchUnique(const StringC& strKey, bool bNearest)
{
    unsigned int unKey = 0;
    if (m_pModel == nullptr || std::swscanf(strKey.GetWStr(), L"%u", &unKey) != 1)
    {
        return false;
    }
    const std::vector<PointInfoC>& vecPoints = m_pModel->GetPoints();
    std::optional<size_t> oRow;
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(0, 0);
        oRow = FindRow(vecPoints.size(), static_cast<unsigned long>(unKey), bNearest,
                       [&](size_t n) { return UniqueIdOf(vecPoints[n].refPoint); });
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
    }
    if (oRow)
    {
        m_pModel->SetCurrentIndex(*oRow);
    }
    return oRow.has_value();
}

const StringC& PointListIteratorC::GetElementStr() const
{
    const PointInfoC* poPoint = m_pModel == nullptr ? nullptr : m_pModel->GetCurrentPoint();
    if (poPoint == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        ElementText() = StringC();
        return ElementText();
    }
    ElementText() = poPoint->strPointId;
    return ElementText();
}

const StringC& PointListIteratorC::GetUniqueStr() const
{
    const PointInfoC* poPoint = m_pModel == nullptr ? nullptr : m_pModel->GetCurrentPoint();
    UniqueText() = StringC();
    if (poPoint == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return UniqueText();
    }
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(0, 0);
        UniqueText() = StringC::Format(L"%u", static_cast<unsigned>(UniqueIdOf(poPoint->refPoint)));
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
    }
    return UniqueText();
}

bool PointListIteratorC::Delete() { return m_pModel != nullptr && m_pModel->DeleteCurrentPoint(); }
} // namespace SOA
