#pragma once
#include "ABL/ControllerCommandC.h"
#include "ABL/FunctionCommandC.h"
#include "CV_ExtraMenuCommandTable.h"
#include "CV_ExtraMenuExecTester.h"

namespace CV
{
// Whether the active set-out method offers the extras command of that id in its menu
// (the command table's rule; the peg commands also look at the selected task).
bool IsExtrasCommandOffered(long lCommandId);

// The factory of this build under a command id: the road builds number their extras alike,
// and when several are loaded each must run its own; null for an id without a factory.
ABL::CommandFactoryI* FindExtrasFactory(long lCommandId);

constexpr unsigned long EXTRAS_FACTORY_RESERVED = 65535;
constexpr unsigned long EXTRAS_APPL_TYPE = 10040;

// The factory of an extras command that starts a controller: registered under the
// build's id of the command number, with the table's menu text, offered by the table's
// rule and tested by the extras tester. A library's static instance lives from its load
// to its unload.
template <class ControllerT, long NUMBER>
class ExtrasControllerFactoryC
    : public ABL::ControllerCommandFactoryC<ControllerT, ExtrasCommandId(NUMBER), KIND_Controller,
                                            EXTRAS_FACTORY_RESERVED, ExtrasCommandRow(NUMBER).ulMenuTok,
                                            EXTRAS_APPL_TYPE, ExtraMenuExecTesterC>
{
public:
    bool IsAvailable() override { return IsExtrasCommandOffered(this->GetCommandId()); }
};

// The same for an extras command that calls a function.
template <ABL::CommandFunctionT FUNCTION, long NUMBER>
class ExtrasFunctionFactoryC
    : public ABL::FunctionCommandFactoryC<FUNCTION, ExtrasCommandId(NUMBER), EXTRAS_FACTORY_RESERVED,
                                          ExtrasCommandRow(NUMBER).ulMenuTok, EXTRAS_APPL_TYPE, ExtraMenuExecTesterC>
{
public:
    bool IsAvailable() override { return IsExtrasCommandOffered(this->GetCommandId()); }
};
} // namespace CV
