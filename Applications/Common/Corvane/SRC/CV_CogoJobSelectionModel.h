#pragma once
#include "Common/StringC.h"
#include "GUI/GModelC.h"

namespace CV
{
// The job whose points the COGO tool uses, with its memory device.
class CogoJobDetailsC
{
public:
    StringC m_strJobName;
    short m_nDevice = 0;
};

class CogoJobSelectionModelC : public GUI::GModelC, public CogoJobDetailsC
{
};
} // namespace CV
