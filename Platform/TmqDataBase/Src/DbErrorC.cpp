#include "ODM/DbErrorC.h"

namespace ODM
{
DbErrorC::DbErrorC(long lCode, std::string strText) : m_lCode(lCode), m_strText(std::move(strText)) {}
} // namespace ODM
