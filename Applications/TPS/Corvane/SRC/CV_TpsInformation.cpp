#include "CV_TpsInformation.h"

namespace CV
{
namespace
{
TpsInformationC* s_poTpsInformation = nullptr;
}

TpsInformationC* TpsInformationC::Instance()
{
    if (s_poTpsInformation == nullptr)
    {
        s_poTpsInformation = new TpsInformationC();
    }
    return s_poTpsInformation;
}

void TpsInformationC::DeleteInstance()
{
    delete s_poTpsInformation;
    s_poTpsInformation = nullptr;
}
} // namespace CV
