#pragma once
#include "Common/StringC.h"

namespace ABL
{
// The texts of a job header that a job management lets the user edit: creator,
// description and one further text.
class JobHeaderC
{
public:
    JobHeaderC() = default;
    JobHeaderC(const StringC& strCreator, const StringC& strDescription, const StringC& strFurtherText = StringC())
        : m_strCreator(strCreator), m_strDescription(strDescription), m_strFurtherText(strFurtherText)
    {
    }

    const StringC& GetCreator() const { return m_strCreator; }
    void SetCreator(const StringC& strCreator) { m_strCreator = strCreator; }
    const StringC& GetDescription() const { return m_strDescription; }
    void SetDescription(const StringC& strDescription) { m_strDescription = strDescription; }
    const StringC& GetFurtherText() const { return m_strFurtherText; }
    void SetFurtherText(const StringC& strText) { m_strFurtherText = strText; }

private:
    StringC m_strCreator;
    StringC m_strDescription;
    StringC m_strFurtherText;
};
} // namespace ABL
