#include "GUI/ConfigC.h"

namespace GUI
{
ConfigC* ConfigC::Instance()
{
    static ConfigC s_oConfig;
    return &s_oConfig;
}
} // namespace GUI
