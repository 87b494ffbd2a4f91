#pragma once
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ModelC.h"
#include "GUI/ModelHandlerC.h"

#include <type_traits>

namespace ABL
{
// A maker of the dialog line of one value item, which the framework's system information
// holds under (line id, application type): pages ask it for the lines of items they do
// not know themselves (the framework's own and those of add-ons). The line id is the id
// of the item; the text token names the item in lists.
class ComboLineFactoryI
{
public:
    ComboLineFactoryI(unsigned short unLineId, unsigned long ulTextTok, long lReserved)
        : m_unLineId(unLineId), m_ulTextTok(ulTextTok), m_lReserved(lReserved)
    {
    }
    ComboLineFactoryI(const ComboLineFactoryI&) = delete;
    ComboLineFactoryI& operator=(const ComboLineFactoryI&) = delete;
    virtual ~ComboLineFactoryI() = default;

    // A new line with the line id as its id, bound to the model when one is given and the
    // line takes one; the caller owns it. Null when the line cannot be made.
    virtual GUI::ComboLineCtrlC* Create(GUI::ModelC* poModel) const = 0;
    // Whether this factory's lines belong with the model a page builds them for (null: no
    // model given). A library that several builds of an application carry each in its own
    // copy registers alike from every copy: each copy answers only for its own build, whose
    // lines work on that build's models alone.
    virtual bool Serves(const GUI::ModelC* /*poModel*/) const { return true; }

    unsigned short GetLineId() const { return m_unLineId; }
    unsigned long GetTextTok() const { return m_ulTextTok; }
    long GetReserved() const { return m_lReserved; }

private:
    unsigned short m_unLineId;
    unsigned long m_ulTextTok;
    long m_lReserved;
};

// The maker of a line class: a new line of the class with the line id as its id, bound
// to the model given when the class takes a model.
template <class CtrlT> class ComboLineMakerC : public ComboLineFactoryI
{
public:
    using ComboLineFactoryI::ComboLineFactoryI;

    GUI::ComboLineCtrlC* Create(GUI::ModelC* poModel) const override
    {
        auto* poCtrl = new CtrlT();
        poCtrl->SetId(GetLineId());
        if constexpr (std::is_base_of_v<GUI::ModelHandlerC, CtrlT>)
        {
            if (poModel != nullptr)
            {
                poCtrl->SetModel(poModel);
            }
        }
        return poCtrl;
    }
};

// The factory of a line class, registered while it exists: an application library holds
// one static object per line it offers, from its load to its unload.
template <class CtrlT, unsigned short LineId, unsigned long TextTok, long Reserved, unsigned short ApplType>
class ComboLineFactoryC : public ComboLineMakerC<CtrlT>
{
public:
    ComboLineFactoryC();
    ~ComboLineFactoryC() override;
};
} // namespace ABL

#include "ABL/AppSystemInfoC.h"

namespace ABL
{
template <class CtrlT, unsigned short LineId, unsigned long TextTok, long Reserved, unsigned short ApplType>
ComboLineFactoryC<CtrlT, LineId, TextTok, Reserved, ApplType>::ComboLineFactoryC()
    : ComboLineMakerC<CtrlT>(LineId, TextTok, Reserved)
{
    AppSystemInfoC::Instance()->RegisterComboLineFactory(LineId, ApplType, this);
}

template <class CtrlT, unsigned short LineId, unsigned long TextTok, long Reserved, unsigned short ApplType>
ComboLineFactoryC<CtrlT, LineId, TextTok, Reserved, ApplType>::~ComboLineFactoryC()
{
    AppSystemInfoC::Instance()->RemoveComboLineFactory(LineId, ApplType, this);
}
} // namespace ABL
