#pragma once
#include "EXP_BaseConfigExportController.h"

namespace EXP
{
class LxmlConfigModelC;

// The settings page of the data kinds the LandXML export writes, with the point filter on F4.
class LxmlConfigExportCtrlC : public BaseConfigExportControllerC
{
public:
    static constexpr long DLG_Page = 1;

    explicit LxmlConfigExportCtrlC(LxmlConfigModelC* poConfigModel);
};
} // namespace EXP
