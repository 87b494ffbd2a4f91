#include "C3D/SolidcalcC.h"
#include "C3D/ProgressStateC.h"
#include "C3D_KitFailure.h"
#include "MscKernel/KitMemory.h"
#include "MscKernel/KitSettings.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cwchar>

namespace C3D
{
const std::int32_t SolidcalcC::MESSAGE_CAPACITY = 255;

SolidcalcC::SolidcalcC() = default;

SolidcalcC::SolidcalcC(const SolidcalcC& oOther) { *this = oOther; }

SolidcalcC::~SolidcalcC() { m_bInitialised = false; }

SolidcalcC& SolidcalcC::operator=(const SolidcalcC& oOther)
{
    m_bInitialised = oOther.m_bInitialised;
    m_nLastErrorCode = oOther.m_nLastErrorCode;
    std::wmemcpy(m_awcLastErrorMessage, oOther.m_awcLastErrorMessage, MESSAGE_CAPACITY);
    return *this;
}

void SolidcalcC::GetDefaultMeshParams(MeshParamsC& oParams)
{
    oParams.mode = 0;
    oParams.edgeThreshold = 1e-6f;
    oParams.spacingFactor = 4.0f;
    oParams.edgeFallback = 1e-6f;
    oParams.directFactor = 4.0f;
    oParams.refineFactor = 1.0f;
    oParams.refineLimit = FLT_MAX;
    oParams.refineTolerance = 0.03f;
    oParams.minEstimatePoints = 100.0f;
    oParams.refineFlag = true;
}

void SolidcalcC::SetExactInsertionParams(MeshParamsC& oParams)
{
    oParams.refineFactor = FLT_MAX;
    oParams.refineLimit = FLT_MAX;
    oParams.refineTolerance = 0.0f;
    oParams.refineFlag = false;
}

void SolidcalcC::GetDefaultCleanParams(CleanParamsC& oParams)
{
    oParams.distanceFactor = 3.0f;
    oParams.fallbackDistance = 0.05f;
    oParams.minMeanDistance = 1e-8f;
    oParams.clusterDivisor = 100;
}

void SolidcalcC::EstimateSpacing(unsigned& nPoints, double& dArea, float& fSpacing, float& fMaxEdge)
{
    // The side of the bounding face divided into at most 164 steps.
    constexpr unsigned MAX_STEPS = 164;
    const auto nSteps = static_cast<unsigned>(std::trunc(std::sqrt(static_cast<double>(nPoints)) * 0.3));
    if (nSteps == 0)
    {
        fSpacing = FLT_MAX;
        fMaxEdge = FLT_MAX;
        return;
    }
    const auto fSide = static_cast<float>(std::sqrt(dArea));
    fSpacing = fSide / static_cast<float>(nSteps <= MAX_STEPS ? nSteps : MAX_STEPS);
    fMaxEdge = 3.0f * fSpacing;
}

int SolidcalcC::ReservedEntry1() { return 0; }
int SolidcalcC::ReservedEntry2() { return 0; }

bool SolidcalcC::Initialise()
{
    try
    {
        MscKernel::General::ThreadParallel::MscThreadFunc::SetNbParallel(1);
        if (MscKernel::Memory::MemoryLimitSetMaxi(MEMORY_CEILING) != 0)
        {
            std::fputs("Failed to set memory \n", stdout);
        }
        MscKernel::General::Util1::AbsoluteAccuracySet(1e-4);
    }
    catch (...)
    {
        RecordKitFailure(*this, RES_KERNEL_EXCEPTION);
        return false;
    }
    m_bInitialised = true;
    return true;
}

int SolidcalcC::SetMemoryLimit(unsigned nBytes)
{
    try
    {
        return MscKernel::Memory::MemoryLimitSetMaxi(nBytes);
    }
    catch (...)
    {
        return 1;
    }
}

std::size_t SolidcalcC::GetMemoryInUse()
{
    try
    {
        return MscKernel::Memory::MemoryLimitGetActual();
    }
    catch (...)
    {
        return 0;
    }
}

std::size_t SolidcalcC::GetMemoryPeak()
{
    try
    {
        return MscKernel::Memory::MemoryLimitGetPeak();
    }
    catch (...)
    {
        RecordKitFailure(*this, RES_KERNEL_EXCEPTION);
        return 0;
    }
}

void SolidcalcC::ResetMemoryPeak()
{
    try
    {
        MscKernel::Memory::MemoryLimitResetPeak();
    }
    catch (...)
    {
        RecordKitFailure(*this, RES_KERNEL_EXCEPTION);
    }
}

bool SolidcalcC::IsMemoryCritical()
{
    try
    {
        return 1.1 * static_cast<double>(MscKernel::Memory::MemoryLimitGetPeak()) >= MEMORY_CEILING ||
               MscKernel::Memory::MemoryLimitGetActual() >= MEMORY_CEILING;
    }
    catch (...)
    {
        return false;
    }
}

void SolidcalcC::SetThreadCount(int nCount)
{
    if (nCount != 1)
    {
        return;
    }
    try
    {
        MscKernel::General::ThreadParallel::MscThreadFunc::SetNbParallel(1);
    }
    catch (...)
    {
        RecordKitFailure(*this, RES_KERNEL_EXCEPTION);
    }
}

void SolidcalcC::SetLastError(int& nCode, const wchar_t* pszMessage)
{
    m_nLastErrorCode = nCode;
    if (pszMessage != nullptr)
    {
        const std::size_t nLength = std::wcslen(pszMessage);
        if (nLength < static_cast<std::size_t>(MESSAGE_CAPACITY))
        {
            std::wmemcpy(m_awcLastErrorMessage, pszMessage, nLength + 1);
        }
    }
}

bool SolidcalcC::GetLastError(int& nCode, wchar_t* pszBuffer)
{
    nCode = m_nLastErrorCode;
    if (pszBuffer != nullptr)
    {
        std::wmemcpy(pszBuffer, m_awcLastErrorMessage, std::wcslen(m_awcLastErrorMessage) + 1);
    }
    return m_nLastErrorCode != 0;
}

void SolidcalcC::SetLastErrorCode(int nCode) { m_nLastErrorCode = nCode; }

bool SolidcalcC::IsUninitialised() { return !m_bInitialised; }

int SolidcalcC::GetFailureCause(ProgressStateC* poProgress)
{
    if (IsMemoryCritical())
    {
        return RES_OUT_OF_MEMORY;
    }
    if (!m_bInitialised)
    {
        return RES_NOT_INITIALISED;
    }
    return IsCancelled(poProgress) ? RES_CANCELLED : RES_UNEXPLAINED;
}

bool SolidcalcC::IsCancelled(ProgressStateC* poProgress) { return poProgress != nullptr && poProgress->IsCancelled(); }

void SolidcalcC::GetDefaultDirection(int, Point3* poDirection)
{
    if (poDirection != nullptr)
    {
        *poDirection = Point3{0.0, 0.0, 1.0};
    }
}
} // namespace C3D
