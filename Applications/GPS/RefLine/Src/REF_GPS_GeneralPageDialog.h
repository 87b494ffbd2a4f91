#pragma once
#include "REF_GeneralPageDialog.h"

namespace REF::GPS
{
class ConfigModelC;

// The General page with the GNSS receiver: the reference-line options only.
class RefGpsGeneralPageDialogC : public REF::GeneralPageDialogC
{
public:
    RefGpsGeneralPageDialogC(long lTextModule, ConfigModelC* poModel);
};
} // namespace REF::GPS
