#include "CVI_ProgressDialog.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CVI
{
namespace
{
// The status line's text of a phase; 0 for a phase without one.
unsigned long PhaseToken(int nPhase)
{
    switch (nPhase)
    {
    case ProgressDialogC::PH_ReadDesign:
        return 5;
    case ProgressDialogC::PH_WriteLandXml:
        return 6;
    case ProgressDialogC::PH_ReadCrossSections:
        return 83;
    case ProgressDialogC::PH_CheckCrossSections:
        return 85;
    case ProgressDialogC::PH_ImportJob:
        return 7;
    default:
        return 0;
    }
}

unsigned short ToPosition(float fPercent) { return static_cast<unsigned short>(fPercent); }
} // namespace

ProgressDialogC::~ProgressDialogC() { m_pConverter = nullptr; }

void ProgressDialogC::Start(bool bCancelAllowed)
{
    m_bCancelled = false;
    m_bCancelAllowed = bCancelAllowed;
    SetCancelKey(bCancelAllowed);
    Show();
}

void ProgressDialogC::SetProgress(float fPercent) { SetPosition(ToPosition(fPercent)); }

void ProgressDialogC::SetStatus(const int& nPhase)
{
    if (const unsigned long ulToken = PhaseToken(nPhase))
    {
        SetText(StringC(ODM::DbApplicationC::AT_MX_Road_Importer, ulToken));
    }
}

bool ProgressDialogC::IsCancelled()
{
    if (!m_bCancelAllowed || !IsCancelKeyPressed())
    {
        return false;
    }
    Finish();
    m_bCancelled = true;
    return true;
}

void ProgressDialogC::Begin(int /*nElementCount*/, int nKind)
{
    m_nStep = 0;
    SetPosition(0);
    m_bStartFlag = nKind != LandXmlToJbX::ConverterI::KIND_RoadJob && nKind != LandXmlToJbX::ConverterI::KIND_RailJob;
    if (!m_bStartFlag)
    {
        m_nSteps *= 2;
    }
    if (m_nSteps >= 1)
    {
        m_fStepPercent = 100.0f / static_cast<float>(m_nSteps);
    }
    else
    {
        m_fStepPercent = 1.0f;
        UTL_ASSERT_TEXT("false");
    }
}

void ProgressDialogC::Notify(int nElementType, int nStatus)
{
    if (m_pConverter == nullptr)
    {
        UTL_ASSERT_TEXT("m_pConverter");
    }
    if (m_bCancelled)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (IsCancelled())
    {
        if (m_pConverter != nullptr)
        {
            m_pConverter->Stop();
        }
        return;
    }
    if (nStatus == 100 && (nElementType == 1 || nElementType == 4))
    {
        Step();
    }
    if (nElementType == 2)
    {
        Step();
    }
}

void ProgressDialogC::Step()
{
    ++m_nStep;
    SetPosition(ToPosition(static_cast<float>(m_nStep) * m_fStepPercent));
}
} // namespace CVI
