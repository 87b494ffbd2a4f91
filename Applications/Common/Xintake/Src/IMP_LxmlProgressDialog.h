#pragma once
#include "GUI/ProgressDialogC.h"
#include "LandXmlToJbX/ConverterI.h"

#include <array>

namespace IMP
{
// The progress window of one LandXML import run: the converter's notifications move the bar
// and count what the run brought in, by the converter kind the run was started with.
class LxmlProgressDialogC : public GUI::ProgressDialogC, public LandXmlToJbX::ConverterI::ProgressI
{
public:
    LxmlProgressDialogC() = default;
    ~LxmlProgressDialogC() override = default;

    // The elements the converter announced; Begin adjusts it to the run's kind.
    void SetTotal(long nTotal) { m_nTotal = static_cast<int>(nTotal); }
    int GetTotal() const { return m_nTotal; }

    void Notify(int nElementType, int nStatus) override;
    void Begin(int nElementCount, int nKind) override;

    int GetDesignCount() const { return m_nDesignCount; }
    // Completed elements of types 1 to 6 of a data-job run.
    int GetDataCount(int nElementType) const;
    // Completed elements of types 0 to 5 of a named-jobs run.
    int GetNamedJobCount(int nElementType) const;
    int GetDtmCount() const { return m_nDtmCount; }

private:
    void UpdateBar(int nCount);
    void NotifyComplete(int nElementType);
    // A design run's element read or written.
    void CountProcessed(bool bDesign);

    int m_nTotal = 0;
    int m_nProcessed = 0;
    int m_nDesignCount = 0;
    std::array<int, 6> m_aDataCounts{};
    std::array<int, 6> m_aNamedJobCounts{};
    int m_nDtmCount = 0;
    float m_fScale = 1.0f;
    int m_nKind = 0;
};
} // namespace IMP
