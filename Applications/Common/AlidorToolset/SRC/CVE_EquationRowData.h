#pragma once
#include "Common/StringC.h"
#include "GTK_RowData.h"

namespace CVE
{
// A station equation as its list shows it: the station back (the row's key) and ahead.
class EquationRowDataC : public GTK::RowDataC
{
public:
    double m_dBack = 0.0;
    double m_dAhead = 0.0;
    double m_dInternal = 0.0;
    StringC m_strBack;
    StringC m_strAhead;
};
} // namespace CVE
