/*
 * Carries changes of shared settings from a source model to a target model. The merger observes
 * the source; each announced change id selects a group of settings, those that differ are set in
 * the target, and the target's controller then stores them. Source, target and controller must all
 * be set before the first change arrives.
 */
#include "STO_ConfigMerger.h"

#include "STO_ConfigController.h"
#include "STO_ConfigModel.h"
#include "UTL/Report.h"

#include <cmath>

namespace STO
{
namespace
{
// Copies one setting where it differs; true when it did.
template <typename ValueT, typename GetT, typename SetT>
bool CopyIfDifferent(const ConfigModelC& oSource, ConfigModelC& oTarget, GetT pfnGet, SetT pfnSet)
{
    const ValueT oValue = (oSource.*pfnGet)();
    const ValueT oTargetValue = (oTarget.*pfnGet)();
    // Doubles are compared with a tolerance: 0.02 against 0.02 plus 1e-12 counts as equal and is
    // not copied, 0.02 against 0.021 is. Other types have to match exactly.
    bool bDifferent = false;
    if constexpr (std::is_same_v<ValueT, double>)
        bDifferent = std::fabs(oValue - oTargetValue) > ConfigMergerC::DOUBLE_TOLERANCE;
    else
        bDifferent = !(oValue == oTargetValue);
    if (bDifferent)
        (oTarget.*pfnSet)(oValue);
    return bDifferent;
}
} // namespace

ConfigMergerC::ConfigMergerC() : m_oSourceObserver(this, &ConfigMergerC::OnSourceModelChanged) {}

ConfigMergerC::~ConfigMergerC()
{
    // The observer is a member of this object, so the source's notifier must let go of it before
    // it is destroyed.
    if (m_poSourceModel != nullptr)
        m_poSourceModel->GetNotifier().Detach(&m_oSourceObserver);
}

void ConfigMergerC::SetSourceModel(ConfigModelC* poModel)
{
    // Detached from the former source first, so the merger listens to one model at a time, and
    // setting the same model twice does not attach it twice.
    if (m_poSourceModel != nullptr)
        m_poSourceModel->GetNotifier().Detach(&m_oSourceObserver);
    m_poSourceModel = poModel;
    if (!m_oSourceModelHandler.SetModel(m_poSourceModel))
        UTL_ASSERT_TEXT("m_oSourceModelHandler.SetModel(m_poSourceModel)");
    if (m_poSourceModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != m_poSourceModel");
        return;
    }
    m_poSourceModel->GetNotifier().Attach(&m_oSourceObserver);
}

void ConfigMergerC::SetTargetModel(ConfigModelC* poModel)
{
    m_poTargetModel = poModel;
    if (!m_oTargetModelHandler.SetModel(m_poTargetModel))
        UTL_ASSERT_TEXT("m_oTargetModelHandler.SetModel(m_poTargetModel)");
}

// A controller set earlier is deleted here, so the one passed in must not have another owner.
void ConfigMergerC::SetTargetModelController(ConfigControllerC* poController) { m_poTargetModelController.reset(poController); }

bool ConfigMergerC::CopySettings(long lChangeId)
{
    ConfigModelC& oTarget = *m_poTargetModel;
    const ConfigModelC& oSource = *m_poSourceModel;
    using M = ConfigModelC;
    bool bCopied = false;
    // Changes not listed, such as those of the checks, the orientation or the bulls-eye option,
    // stay with their own sensor: the result is false and nothing is stored.
    switch (lChangeId)
    {
    case M::CHG_StakeMode:
        return CopyIfDifferent<long>(oSource, oTarget, &M::GetStakeMode, &M::SetStakeMode);
    case M::CHG_DtmUse:
        return CopyIfDifferent<long>(oSource, oTarget, &M::GetDtmUse, &M::SetDtmUse);
    case M::CHG_Beep:
        bCopied = CopyIfDifferent<long>(oSource, oTarget, &M::GetBeep, &M::SetBeep);
        // The copy stands to the left of || on purpose: the other way round, a difference in the
        // first setting would short-circuit the call and leave this one uncopied.
        bCopied = CopyIfDifferent<long>(oSource, oTarget, &M::GetBeepDistType, &M::SetBeepDistType) || bCopied;
        return CopyIfDifferent<double>(oSource, oTarget, &M::GetBeepDist, &M::SetBeepDist) || bCopied;
    case M::CHG_DesignHeight:
        return CopyIfDifferent<long>(oSource, oTarget, &M::GetUseDesignHeight, &M::SetUseDesignHeight);
    case M::CHG_StorePtId:
        bCopied = CopyIfDifferent<long>(oSource, oTarget, &M::GetStorePtIdMethod, &M::SetStorePtIdMethod);
        return CopyIfDifferent<StringC>(oSource, oTarget, &M::GetPrefixorSuffixStr, &M::SetPrefixorSuffixStr) || bCopied;
    case M::CHG_NextPointById:
        return CopyIfDifferent<long>(oSource, oTarget, &M::GetNextPointById, &M::SetNextPointById);
    case M::CHG_HeightOffset:
        bCopied = CopyIfDifferent<long>(oSource, oTarget, &M::GetUseHeightOffset, &M::SetUseHeightOffset);
        return CopyIfDifferent<double>(oSource, oTarget, &M::GetHeightOffset, &M::SetHeightOffset) || bCopied;
    default:
        return false;
    }
}

void ConfigMergerC::OnSourceModelChanged(long lChangeId, long)
{
    if (m_poTargetModelController == nullptr || m_poSourceModel == nullptr || m_poTargetModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Stored only if something was copied, so a change that finds the target already equal causes
    // no write.
    if (CopySettings(lChangeId) && !m_poTargetModelController->StoreConfigData())
        UTL_ASSERT_TEXT("m_poTargetModelController->StoreConfigData()");
}
} // namespace STO
