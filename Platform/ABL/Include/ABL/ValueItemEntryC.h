#pragma once

namespace ABL
{
// An entry of the framework's registry of value items: what the framework knows of one
// item of one application. Its first operation yields the item's text token.
class ValueItemEntryC
{
public:
    explicit ValueItemEntryC(unsigned short unTextTok) : m_unTextTok(unTextTok) {}
    virtual unsigned short GetTextTok() const { return m_unTextTok; }
    virtual ~ValueItemEntryC() = default;

private:
    unsigned short m_unTextTok;
};
} // namespace ABL
