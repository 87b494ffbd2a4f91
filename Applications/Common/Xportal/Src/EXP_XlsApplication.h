#pragma once
#include "EXP_LxmlApplication.h"

namespace EXP
{
// The LandXML export through a style sheet: the same export, its file made by a style sheet
// of the format folder; it keeps no settings of its own.
class XlsApplicationC : public LxmlApplicationC
{
public:
    static constexpr long START_ID = 14056;

    XlsApplicationC() = default;

protected:
    BaseModelC* CreateModel() override;
};
} // namespace EXP

// The framework starts the application through this named export.
extern "C" __attribute__((visibility("default"))) int Start14056(int nArg1, int nArg2);
