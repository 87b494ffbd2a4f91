#pragma once
#include "ABL/DatabaseListIteratorC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "ODM/JobInfoC.h"

namespace ABL
{
// The framework's job combo box of the job lines (measurement, data and DTM job): the
// jobs of one storage device whose header records the box's kind (measurement and data
// jobs for those kinds, DTM jobs for the DTM kind), with the framework's current job of
// the kind selected when it is there. Its entries are those of its job list
// (DatabaseListIteratorC), which it answers as its list iterator.
class JobComboBoxC : public GUI::ComboBoxDynCtrlC
{
public:
    // lKind: the framework's job kind whose current job the box shows.
    explicit JobComboBoxC(long lKind);
    // The jobs of one sub-kind (a road, rail or tunnel job's), the kind's current job shown.
    JobComboBoxC(long lKind, short nSubKind);

    long GetKind() const { return m_lKind; }
    // The job sub-kind that the job header records for jobs of a framework job kind.
    static short GetSubKindOfKind(long lKind);
    unsigned long GetDevice() const { return m_oJobs.GetDevice(); }
    // Null while the box shows no job.
    const ODM::JobInfoC* GetSelectedJobInfo() const;

    // Reads the list again; the entry shown stays when it is still there.
    void Refresh() override;
    // The job list, standing on the job shown (whatever chose it); after it was moved or
    // searched, Refresh or SelectText show its state.
    GUI::ListIteratorC* GetListIterator() override { return &m_oJobs; }

    // Opens the job and makes it the framework's current job of that kind; the framework
    // keeps it open until another job of the kind is activated. True at once when it is
    // the current job already; false without a job, while the kind reports an error
    // state, or when it cannot be opened.
    static bool ActivateJob(const ODM::JobInfoC* poInfo, unsigned long ulDevice, long lKind);
    // The box's job becomes the current job of its kind.
    bool CommitSelection() override { return ActivateJob(GetSelectedJobInfo(), GetDevice(), m_lKind); }
    // The framework works without a job of the kind from then on.
    static void DeactivateJob(long lKind);

protected:
    // The entries after the jobs (none here).
    virtual void AddFurtherEntries() {}
    // The line's users read the job chosen from the list.
    void OnSelectionChanged() override { StandOnShownEntry(); }

private:
    void StandOnShownEntry() const;

    long m_lKind;
    // Mutable: reading the job of an entry moves the list onto it.
    mutable DatabaseListIteratorC m_oJobs;
};

// The DTM-job box: the jobs, and last the entry "none" (common text 5254) for working
// without a DTM.
class DTMJobComboBoxC : public JobComboBoxC
{
public:
    static constexpr unsigned long P_NONE_TOK = 5254;

    DTMJobComboBoxC();

    // "none" chosen: the framework works without a DTM job.
    bool CommitSelection() override;

protected:
    void AddFurtherEntries() override;
};
} // namespace ABL
