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

protected:
    void ShowCtrls(bool bShown) override;

private:
    std::string Describe(bool bJson) const;

    StringC m_strText;
    unsigned short m_unPosition = 0;
    bool m_bShown = false;
};
} // namespace GUI
