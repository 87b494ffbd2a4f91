#pragma once
#include "Common/StringC.h"
#include "GUI/DialogC.h"

namespace GUI
{
// The framework's progress window: a text and a bar from 0 to 100 %. While it is shown the
// screen carries it as its "progress" part (text and position).
class ProgressDialogC : public DialogC
{
public:
    static constexpr unsigned short POSITION_MAX = 100;

    ProgressDialogC() = default;
    ~ProgressDialogC() override;

    void SetText(const StringC& strText) { m_strText = strText; }
    const StringC& GetText() const { return m_strText; }
    // A position beyond the end shows a full bar.
    void SetPosition(unsigned short unPosition);
    unsigned short GetPosition() const { return m_unPosition; }
    // Shown and taken away by its owner rather than by a controller. The screen carries
    // one progress window: the one shown last.
    void Show() { ShowCtrls(true); }
    void Hide() { ShowCtrls(false); }
    bool IsShown() const { return m_bShown; }
    // The window's cancel key, offered or not; showing the window again forgets a press.
    void SetCancelKey(bool bOffered) { m_bCancelOffered = bOffered; }
    bool IsCancelKeyOffered() const { return m_bCancelOffered; }
    // The user's press of the cancel key; nothing while it is not offered.
    void PressCancelKey() { m_bCancelPressed = m_bCancelOffered; }
    bool IsCancelKeyPressed() const { return m_bCancelPressed; }

protected:
    void ShowCtrls(bool bShown) override;

private:
    std::string Describe(bool bJson) const;

    StringC m_strText;
    unsigned short m_unPosition = 0;
    bool m_bShown = false;
    bool m_bCancelOffered = false;
    bool m_bCancelPressed = false;
};
} // namespace GUI
