#pragma once

namespace CV
{
class InfoPageConfigC;
class SetoutMethodI;
struct SetoutMethodContainerDataC;

// The set-out methods of one application configuration (at most 20; the container owns
// them) and the id of the active one (0 = none).
class SetoutMethodContainerC
{
public:
    static constexpr unsigned short MAX_METHODS = 20;

    SetoutMethodContainerC();
    virtual ~SetoutMethodContainerC();

    // Refused (reported) for null, a second method of one id and a full container; the
    // container owns the method on success, the caller keeps a refused one.
    bool AddSetoutMethod(SetoutMethodI* poMethod);
    // True at once when the id is active; otherwise the previous method is deactivated
    // and the id becomes active when a registered method has it.
    bool SetActiveSetoutMethod(long lMethodId);
    SetoutMethodI* GetActiveSetoutMethod() const;
    // The active method's id, 0 for none: an id becomes active only with a method of it,
    // and a method keeps its id.
    long GetActiveSetoutMethodId() const;
    unsigned short GetSetoutMethodCount() const;
    SetoutMethodI* GetSetoutMethod(unsigned short unIndex) const;
    // The method whose information-page configuration this is.
    SetoutMethodI* FindSetoutMethod(const InfoPageConfigC* poInfoPageConfig) const;

    SetoutMethodContainerC(const SetoutMethodContainerC&) = delete;
    SetoutMethodContainerC& operator=(const SetoutMethodContainerC&) = delete;

private:
    SetoutMethodI* FindMethod(long lMethodId) const;

    SetoutMethodContainerDataC* m_poData;
};
} // namespace CV
