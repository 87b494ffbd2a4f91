#pragma once
#include "STO_GeneralPageDialog.h"

namespace STO::GPS
{
// The receiver's General page: the framework's lines alone.
class StoGpsGeneralPageDialogC : public GeneralPageDialogC
{
public:
    StoGpsGeneralPageDialogC(long lApplType, ConfigModelC* poModel);
    ~StoGpsGeneralPageDialogC() override;
};
} // namespace STO::GPS
