/*
 * Reads the device kind and path from the command line, opens the peer and returns its exit code.
 * Errors of the arguments or of opening end with 2, while 1 is left for a command that fails
 * during the run.
 */
#include "FieldPeerC.h"

#include <iostream>
#include <string>

namespace
{
const char* const USAGE =
    "usage: fieldpeer machine-pc PATH\n"
    "       fieldpeer gnss-machine PATH\n"
    "       fieldpeer gauge RLM|RLMABS|TRACKTELO PATH\n"
    "  the host's simulated machine PC, GNSS machine system or track-gauge device on the tty\n"
    "  or pseudo-terminal at PATH (e.g. the one fieldhost --port NAME=pty wrote into\n"
    "  DIR/ports/NAME); standard input takes the host's MPC, GMS or GAUGE commands and\n"
    "  WAIT <ms>, standard output shows what passes the line as JSON lines; it ends when\n"
    "  its input ends or the line hangs up\n";

int Usage(const std::string& strError)
{
    std::cerr << "fieldpeer: " << strError << "\n" << USAGE;
    return 2;
}
} // namespace

int main(int argc, char** argv)
{
    // Help is looked for in the whole command line first, so it is given even beside a wrong
    // option.
    for (int n = 1; n < argc; ++n)
    {
        if (std::string(argv[n]) == "--help")
        {
            std::cout << USAGE;
            return 0;
        }
    }
    for (int n = 1; n < argc; ++n)
    {
        if (std::string(argv[n]).starts_with("--"))
        {
            return Usage(std::string("unknown option ") + argv[n]);
        }
    }
    const std::string strKind = argc > 1 ? argv[1] : "";
    const bool bGauge = strKind == "gauge";
    // argc counts the program name: a gauge needs its protocol too, hence 4 (program, gauge, RLM,
    // PATH) against 3 for the others.
    if ((strKind != "machine-pc" && strKind != "gnss-machine" && !bGauge) || argc != (bGauge ? 4 : 3))
    {
        return Usage("machine-pc PATH, gnss-machine PATH or gauge KIND PATH");
    }
    const FieldPeerC::KindE eKind = bGauge                      ? FieldPeerC::KND_Gauge
                                    : strKind == "gnss-machine" ? FieldPeerC::KND_GnssMachine
                                                                : FieldPeerC::KND_MachinePc;
    // The path is the last argument in both forms.
    FieldPeerC oPeer(eKind, argv[argc - 1]);
    std::string strError;
    if (!oPeer.Open(bGauge ? argv[2] : "", strError))
    {
        std::cerr << "fieldpeer: " << strError << std::endl;
        return 2;
    }
    return oPeer.Run();
}
