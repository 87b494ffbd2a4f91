#include "IMP_LxmlModel.h"

#include "UTL/Report.h"

namespace IMP
{
LxmlModelC::LxmlModelC() { m_oConfigHolder.SetModel(new LxmlConfigModelC()); }

LxmlModelC::~LxmlModelC()
{
    m_poDataJobList = nullptr;
    m_poDesignJobList = nullptr;
}

LxmlConfigModelC* LxmlModelC::GetConfigModel() const
{
    auto* poConfig = dynamic_cast<LxmlConfigModelC*>(m_oConfigHolder.GetModel());
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("pCnfModel");
    }
    return poConfig;
}

short LxmlModelC::GetShort(LxmlConfigModelC::ItemE eItem) const
{
    const LxmlConfigModelC* poConfig = GetConfigModel();
    return poConfig == nullptr ? 0 : poConfig->GetShort(eItem);
}

bool LxmlModelC::GetBool(LxmlConfigModelC::ItemE eItem) const
{
    const LxmlConfigModelC* poConfig = GetConfigModel();
    return poConfig != nullptr && poConfig->GetBool(eItem);
}

template <typename T> void LxmlModelC::Set(LxmlConfigModelC::ItemE eItem, T value)
{
    if (LxmlConfigModelC* poConfig = GetConfigModel())
    {
        poConfig->SetItemVal(eItem, value);
    }
}

template void LxmlModelC::Set<short>(LxmlConfigModelC::ItemE, short);
template void LxmlModelC::Set<bool>(LxmlConfigModelC::ItemE, bool);
} // namespace IMP
