#pragma once

namespace GUI
{
class ApplicationC;
}
namespace UTL
{
class ExecuteTesterI;
}

namespace ABL
{
// Hands an application to the framework. Takes ownership of both objects: when the
// tester lets the application run, the framework starts it (it becomes active and runs
// in the event loop until it closes; the framework deletes it then) and the answer is 1.
// A null application or tester, or a tester that refuses, deletes what was handed over
// and answers 0. The two start arguments are the framework's and only passed through.
int RunApplication(GUI::ApplicationC* poApplication, UTL::ExecuteTesterI* poTester, long lApplicationId, int nArg1,
                   int nArg2);
} // namespace ABL
