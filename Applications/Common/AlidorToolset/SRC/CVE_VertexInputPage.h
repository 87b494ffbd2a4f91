#pragma once
#include "CVE_VertexDetailsPage.h"

#include <functional>

namespace CVE
{
// The vertex entered by one of six methods, each with its two lines: horizontal difference
// and slope, horizontal and vertical difference, offset and height to the centre line,
// slope length and slope, and, while the template has a reference height, horizontal
// difference and height, offset and height. The centre-line vertex keeps its offset: only
// the methods by offset are offered, with the offset shown only. A store that would move
// the vertex across the centre line is refused (6120).
class VertexInputPageC : public VertexDetailsPageC
{
public:
    enum MethodE : short
    {
        VIM_HOffsetSlope = 1,
        VIM_HVOffsets = 2,
        VIM_CLOffsets = 3,
        VIM_LengthSlope = 4,
        VIM_HOffsetHeight = 5,
        VIM_CLOffsetHeight = 6,
    };

    explicit VertexInputPageC(CVEditorModelC* poModel);

    void UpdateCtrls() override;
    void StoreCtrls() override;
    bool IsStoreSucceeded() const { return m_bStoreSucceeded; }
    // For a new vertex, the first line of the method that holds no value: such a vertex is
    // not taken without both. Null for an existing vertex.
    GUI::ComboLineCtrlC* FindMissingLine() const;
    // The method in use; a method the page does not offer for this vertex is replaced first.
    short Method() const;
    // Told when the method changed.
    void SetMethodListener(std::function<void()> fnListener) { m_fnMethodListener = std::move(fnListener); }
    // Told after the keys were set for the focused line: the slope's key does not follow it.
    void SetLineKeysListener(std::function<void()> fnListener) { m_fnLineKeysListener = std::move(fnListener); }
    void OnActiveLineChanged(long lLineId) override;

protected:
    void OnInputChanged(long lEventId, long lLineId) override;

private:
    bool IsCentreLineVertex() const;
    // The methods offered for the vertex under edit.
    std::vector<short> OfferedMethods() const;
    std::pair<GUI::ComboLineCtrlC*, GUI::ComboLineCtrlC*> MethodLines(short nMethod) const;
    void LayOut();
    void OnMethodChanged();
    bool ComputeVertex(short nMethod);

    GUI::ComboLineCtrlC* m_pMethod = nullptr;
    GUI::BaseCtrlC* m_pMethodGap = nullptr;
    short m_nShownMethod = 0;
    bool m_bStoreSucceeded = true;
    std::function<void()> m_fnMethodListener;
    std::function<void()> m_fnLineKeysListener;
};
} // namespace CVE
