#pragma once
#include <cstddef>
#include <vector>

namespace OBS
{
class SubjectC;

// Something that is told when a subject announces an event with its argument.
class ObserverC
{
public:
    virtual ~ObserverC();
    virtual void OnNotify(SubjectC* poSubject, long lEventId, long lArgument) = 0;
    // Detaches from every subject it observes.
    void DetachAll();
    bool IsObserving() const { return !m_vpoSubjects.empty(); }
    // Answered from the observer's own record: safe to ask about a subject that is gone.
    bool IsAttachedTo(const SubjectC* poSubject) const;

private:
    friend class SubjectC;
    std::vector<SubjectC*> m_vpoSubjects;
};

// Announces events to its observers in the order they attached. An observer may detach
// itself, or be destroyed, while an announcement runs.
class SubjectC
{
public:
    SubjectC() = default;
    SubjectC(const SubjectC&) = delete;
    SubjectC& operator=(const SubjectC&) = delete;
    virtual ~SubjectC();

    void Attach(ObserverC* poObserver);
    void Detach(ObserverC* poObserver);
    bool IsAttached(const ObserverC* poObserver) const;
    size_t GetObserverCount() const;
    void Notify(long lEventId, long lArgument = 0)
    {
        // A subject without observers, as most are most of the time, has nothing to announce:
        // told so here, without a call, since items change for every position measured.
        if (!m_vpoObservers.empty())
        {
            Announce(lEventId, lArgument);
        }
    }

private:
    void Announce(long lEventId, long lArgument);

    std::vector<ObserverC*> m_vpoObservers;
    int m_nNotifyDepth = 0;
};

// An observer command: Execute is called with the notification's two arguments.
class CommandC : public ObserverC
{
public:
    void OnNotify(SubjectC* poSubject, long lEventId, long lArgument) override;
    virtual void Execute(long lEventId, long lArgument) = 0;
    SubjectC* GetNotifyingSubject() const { return m_poCurrentSubject; }

private:
    SubjectC* m_poCurrentSubject = nullptr;
};
} // namespace OBS
