#include "GUI/InfoMessage.h"

namespace GUI
{
namespace
{
StringC& InfoText()
{
    static StringC s_strInfo;
    return s_strInfo;
}
} // namespace

void ShowInfoMessage(long lApplType, unsigned long ulToken)
{
    InfoText() = StringC(lApplType, ulToken);
}

void ShowInfoText(const StringC& strText)
{
    InfoText() = strText;
}

const StringC& GetInfoMessage()
{
    return InfoText();
}

void ClearInfoMessage()
{
    InfoText().Empty();
}
} // namespace GUI
