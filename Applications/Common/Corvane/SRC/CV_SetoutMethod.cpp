#include "CV_SetoutMethod.h"

#include "CV_InfoPageConfig.h"
#include "CV_SetoutModel.h"

namespace CV
{
SetoutMethodI::SetoutMethodI() : m_poData(new SetoutMethodDataC())
{
}

SetoutMethodI::~SetoutMethodI()
{
    delete m_poInfoPageConfig;
    delete m_poData;
}

void SetoutMethodI::Execute(long lEventId, long lArgument)
{
    OnCommand(lEventId, lArgument);
}

void SetoutMethodI::Reset()
{
    *m_poData = SetoutMethodDataC();
}

SetoutModelC* SetoutMethodI::GetSetoutModel() const
{
    return dynamic_cast<SetoutModelC*>(GetModel());
}

long SetoutMethodI::GetSetoutMethodId() const
{
    return m_poInfoPageConfig == nullptr ? 0 : m_poInfoPageConfig->GetId();
}

void SetoutMethodI::SetInfoPageConfig(InfoPageConfigC* poConfig)
{
    delete m_poInfoPageConfig;
    m_poInfoPageConfig = poConfig;
}
} // namespace CV
