#pragma once
#include "GUI/ControllerC.h"

namespace EXP
{
class LxmlConfigModelC;

// The settings page of the LandXML version and of the design job offered with it.
class LxmlConfigLandXmlCtrlC : public GUI::ControllerC
{
public:
    static constexpr long DLG_Page = 2;

    explicit LxmlConfigLandXmlCtrlC(LxmlConfigModelC* poConfigModel);
};
} // namespace EXP
