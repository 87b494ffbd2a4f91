#include "GUI/KeyC.h"

#include <cctype>
#include <cstdlib>

namespace GUI
{
namespace
{
std::string Upper(std::string str)
{
    for (char& c : str)
    {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return str;
}

std::string Trim(const std::string& str)
{
    const size_t nFirst = str.find_first_not_of(" \t\r\n");
    if (nFirst == std::string::npos)
    {
        return std::string();
    }
    const size_t nLast = str.find_last_not_of(" \t\r\n");
    return str.substr(nFirst, nLast - nFirst + 1);
}

// "F1".."F6" → 0..5; anything else → -1.
int FunctionNumber(const std::string& strWord)
{
    if (strWord.size() == 2 && strWord[0] == 'F' && strWord[1] >= '1' && strWord[1] <= '6')
    {
        return strWord[1] - '1';
    }
    return -1;
}
} // namespace

KeyC KeyC::Function(unsigned short unIndex)
{
    KeyC oKey(KEY_Function);
    oKey.m_unIndex = unIndex;
    return oKey;
}

KeyC KeyC::Plain(KindE eKind)
{
    return KeyC(eKind);
}

KeyC KeyC::Text(const StringC& strText)
{
    KeyC oKey(KEY_Text);
    oKey.m_strText = strText;
    return oKey;
}

KeyC KeyC::Select(long lEntryId)
{
    KeyC oKey(KEY_Select);
    oKey.m_lEntryId = lEntryId;
    return oKey;
}

std::optional<KeyC> KeyC::Parse(const std::string& strLine)
{
    const std::string strTrimmed = Trim(strLine);
    const size_t nSpace = strTrimmed.find_first_of(" \t");
    const std::string strWord = Upper(strTrimmed.substr(0, nSpace));
    const std::string strRest = nSpace == std::string::npos ? std::string() : Trim(strTrimmed.substr(nSpace));
    if (strWord == "TEXT")
    {
        // The text is everything after the word, as typed (UTF-8).
        return Text(StringC::FromUtf8(nSpace == std::string::npos ? std::string() : strTrimmed.substr(nSpace + 1)));
    }
    if (strWord == "SELECT")
    {
        char* pszEnd = nullptr;
        const long lId = std::strtol(strRest.c_str(), &pszEnd, 10);
        if (strRest.empty() || *pszEnd != '\0')
        {
            return std::nullopt;
        }
        return Select(lId);
    }
    if (strWord == "SHIFT")
    {
        const int nNumber = FunctionNumber(Upper(strRest));
        return nNumber < 0 ? std::nullopt : std::optional<KeyC>(Function(static_cast<unsigned short>(nNumber + 6)));
    }
    if (!strRest.empty())
    {
        return std::nullopt;
    }
    const int nNumber = FunctionNumber(strWord);
    if (nNumber >= 0)
    {
        return Function(static_cast<unsigned short>(nNumber));
    }
    static const std::pair<const char*, KindE> s_aPlain[] = {{"ESC", KEY_Esc},   {"ENTER", KEY_Enter}, {"UP", KEY_Up},
                                                             {"DOWN", KEY_Down}, {"LEFT", KEY_Left},   {"RIGHT", KEY_Right}};
    for (const auto& entry : s_aPlain)
    {
        if (strWord == entry.first)
        {
            return Plain(entry.second);
        }
    }
    return std::nullopt;
}

std::string KeyC::FunctionKeyName(unsigned short unIndex)
{
    const std::string strName = "F" + std::to_string(unIndex % 6 + 1);
    return unIndex < 6 ? strName : "SHIFT " + strName;
}

std::string KeyC::ToString() const
{
    switch (m_eKind)
    {
    case KEY_Function: return FunctionKeyName(m_unIndex);
    case KEY_Esc: return "ESC";
    case KEY_Enter: return "ENTER";
    case KEY_Up: return "UP";
    case KEY_Down: return "DOWN";
    case KEY_Left: return "LEFT";
    case KEY_Right: return "RIGHT";
    case KEY_Text: return "TEXT " + m_strText.ToUtf8();
    case KEY_Select: return "SELECT " + std::to_string(m_lEntryId);
    }
    return std::string();
}
} // namespace GUI
