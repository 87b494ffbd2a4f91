#pragma once

namespace GUI
{
// Whether an input may be left empty, and whether it is empty now. An input that may not
// be empty refuses an empty entry.
class InputValidationC
{
public:
    InputValidationC() = default;
    InputValidationC(const InputValidationC&) = delete;
    InputValidationC& operator=(const InputValidationC&) = delete;
    virtual ~InputValidationC() = default;

    void SetEmptyAllowed(bool bAllowed) { m_bEmptyAllowed = bAllowed; }
    bool IsEmptyAllowed() const { return m_bEmptyAllowed; }
    virtual bool IsEmpty() const = 0;
    // Whether the user changed the value (or the program says it counts as changed).
    void SetUserModified(bool bModified) { m_bUserModified = bModified; }
    bool IsUserModified() const { return m_bUserModified; }

protected:
    explicit InputValidationC(bool bEmptyAllowed) : m_bEmptyAllowed(bEmptyAllowed) {}

private:
    bool m_bEmptyAllowed = false;
    bool m_bUserModified = false;
};
} // namespace GUI
