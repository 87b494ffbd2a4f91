#include "IMP_LxmlProgressDialog.h"

namespace IMP
{
namespace
{
using ConverterI = LandXmlToJbX::ConverterI;
constexpr int STATUS_COMPLETE = 100;
} // namespace

void LxmlProgressDialogC::Begin(int /*nElementCount*/, int nKind)
{
    m_nProcessed = 0;
    m_nDesignCount = 0;
    m_aDataCounts.fill(0);
    m_aNamedJobCounts.fill(0);
    m_nDtmCount = 0;
    SetPosition(0);
    m_nKind = nKind;
    // Road and rail runs report each alignment twice, read and written.
    if (nKind == ConverterI::KIND_RoadJob || nKind == ConverterI::KIND_RailJob)
    {
        m_nTotal *= 2;
    }
    else if (nKind == ConverterI::KIND_TunnelJob)
    {
        m_nTotal += 1;
    }
    m_fScale = m_nTotal >= 1 ? 100.0f / static_cast<float>(m_nTotal) : 1.0f;
}

void LxmlProgressDialogC::Notify(int nElementType, int nStatus)
{
    if (nStatus == STATUS_COMPLETE)
    {
        NotifyComplete(nElementType);
        if (m_nKind == ConverterI::KIND_DtmJob || m_nKind == ConverterI::KIND_NamedJobs)
        {
            return;
        }
    }
    if (nElementType == ConverterI::ELT_DesignRead &&
        (m_nKind == ConverterI::KIND_RoadJob || m_nKind == ConverterI::KIND_RailJob))
    {
        CountProcessed(false);
    }
}

void LxmlProgressDialogC::NotifyComplete(int nElementType)
{
    switch (m_nKind)
    {
    case ConverterI::KIND_TunnelJob:
        if (nElementType == 0 || nElementType == 3)
        {
            CountProcessed(nElementType == 0);
        }
        break;
    case ConverterI::KIND_DtmJob:
        if (nElementType == 0)
        {
            UpdateBar(++m_nDtmCount);
        }
        break;
    case ConverterI::KIND_DataJob:
        if (nElementType >= 1 && nElementType <= 6)
        {
            ++m_aDataCounts[nElementType - 1];
        }
        UpdateBar(m_aDataCounts[0] + m_aDataCounts[2] + m_aDataCounts[4]);
        break;
    case ConverterI::KIND_RoadJob:
    case ConverterI::KIND_RailJob:
    {
        // A road job's other finished element is type 1, a rail job's type 3.
        const int nOther = m_nKind == ConverterI::KIND_RoadJob ? 1 : 3;
        if (nElementType == 4 || nElementType == nOther)
        {
            CountProcessed(nElementType == 4);
        }
        break;
    }
    case ConverterI::KIND_NamedJobs:
        if (nElementType >= 0 && nElementType <= 5)
        {
            ++m_aNamedJobCounts[nElementType];
        }
        if (nElementType == 0)
        {
            UpdateBar(m_aNamedJobCounts[0]);
        }
        break;
    default:
        break;
    }
}

void LxmlProgressDialogC::CountProcessed(bool bDesign)
{
    if (bDesign)
    {
        ++m_nDesignCount;
    }
    UpdateBar(++m_nProcessed);
}

void LxmlProgressDialogC::UpdateBar(int nCount)
{
    // Counts beyond the total pass on as they are: the framework's bar shows them full.
    SetPosition(static_cast<unsigned short>(static_cast<int>(static_cast<float>(nCount) * m_fScale)));
}

int LxmlProgressDialogC::GetDataCount(int nElementType) const
{
    return nElementType >= 1 && nElementType <= 6 ? m_aDataCounts[nElementType - 1] : 0;
}

int LxmlProgressDialogC::GetNamedJobCount(int nElementType) const
{
    return nElementType >= 0 && nElementType <= 5 ? m_aNamedJobCounts[nElementType] : 0;
}
} // namespace IMP
