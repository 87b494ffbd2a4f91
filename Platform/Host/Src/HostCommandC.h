#pragma once
#include "GUI/KeyC.h"

#include <optional>
#include <string>
#include <vector>

// One line of the host's input read as a command: a key of the controller, or one of
// the host's own commands. Any line, however long or odd, reads as a command or as an
// error that says what is wrong with it; nothing is matched by backtracking.
class HostCommandC
{
public:
    enum KindE
    {
        CMD_Key,
        CMD_Wait,
        CMD_Dump,
        CMD_Help,
        // The simulated instrument's world.
        CMD_Station,
        CMD_Prism,
        CMD_Move,
        CMD_Gap,
        CMD_Block,
        CMD_Compensator,
        CMD_Setup,
        CMD_Ground,
        CMD_Fail,
        // The simulated receiver's world and the measuring sensor.
        CMD_Rover,
        CMD_Fix,
        CMD_Sensor,
        // Named targets, the telescope turned onto one by hand, and the instrument's errors.
        CMD_Target,
        CMD_Aim,
        CMD_QuickCode,
        CMD_Errors,
        // A rod of two or three reflectors standing on a hidden point.
        CMD_Rod,
        // An instrument capability switched on or off.
        CMD_Capability,
        // The instrument's prism search configuration and its automation's state.
        CMD_Search,
        CMD_Automation,
        // The shown map: a tap at plot coordinates, a map key, an entry of its context
        // menu, and the list key of the focused line.
        CMD_Tap,
        CMD_MapKey,
        CMD_Menu,
        CMD_List,
        // A key by its code for the page on the screen.
        CMD_PageKey,
        // The framework's display settings: coordinate order and direction format.
        CMD_Setting,
        // The point averaging of the measuring screen shown.
        CMD_Averaging,
        // The simulated track-gauge device.
        CMD_Gauge,
        // The tunnel of the simulated world: its wall, breaks in it and its face; the EDM's
        // kind and distance measuring, the telescope turned by hand and the circle's drift.
        CMD_Wall,
        CMD_Break,
        CMD_Face,
        CMD_Edm,
        CMD_Turn,
        CMD_Drift,
        // The instrument's description.
        CMD_Instrument,
        // The simulated machine PC.
        CMD_Mpc,
        CMD_Gms,
        // A key pressed during a long run: the n-th abort query from now answers yes.
        CMD_Abort,
        // A flat triangle that reflectorless sights reach.
        CMD_Panel,
        // A configuration set of an application by number and name.
        CMD_ConfigSet,
        // The instrument reports an error to the running measurement.
        CMD_MeasError,
        // An entity of the data job's CAD drawing.
        CMD_Cad,
        CMD_Invalid
    };
    // What FAIL makes fail next.
    enum FailureE
    {
        FAIL_Dist,
        FAIL_Store,
        FAIL_Position,
        FAIL_Convert,
        FAIL_Init,
        FAIL_Aim,
        FAIL_PointStore,
        // The nth field the job writes from now on (GetNumbers: n).
        FAIL_Field,
        FAIL_Delete,
        FAIL_SubPixel,
        FAIL_Clock,
        // The controller refuses the next request to shut the system down.
        FAIL_Shutdown,
        // The next read or activation of the measurement configuration fails.
        FAIL_Facade,
        // The scanning instrument's next scan ends without its file.
        FAIL_Scan,
        // The next target-point measurement: an error (GetNumbers: code, context) or, with
        // the name CANCEL, a cancel.
        FAIL_Meas
    };
    // CMD_Rover: how the rover is placed.
    enum RoverE
    {
        ROVER_Grid,
        ROVER_Geo,
        ROVER_Move
    };

    static HostCommandC Parse(const std::string& strLine);
    // A line longer than a command can be: its start, as long as a command may be, and the
    // length it had.
    static HostCommandC TooLong(const std::string& strStart, size_t nLineBytes);
    // The commands, one a line, for HELP.
    static std::string GetHelp();
    // The line as a message may show it: control characters made visible, cut when long.
    static std::string Shown(const std::string& strLine);
    // The same of a text that is the start of nBytes bytes, cut after nMaxShown.
    static std::string Shown(const std::string& strText, size_t nBytes, size_t nMaxShown);

    KindE GetKind() const { return m_eKind; }
    // CMD_Key only.
    const GUI::KeyC& GetKey() const { return *m_oKey; }
    // CMD_Wait only.
    long GetMilliseconds() const { return m_lMilliseconds; }
    // CMD_Setting: COORDINATES or DIRECTION, the value (0 easting first, 1 northing first; the format)
    // as the only number.
    // CMD_Station, CMD_Target, CMD_Aim: the point's or target's id, CMD_QuickCode the code; CMD_Fix and CMD_Sensor:
    // the fix kind or sensor word in capitals; the numbers of the world commands in their order.
    const std::string& GetName() const { return m_strName; }
    const std::vector<double>& GetNumbers() const { return m_vdNumbers; }
    // CMD_Cad: the kind (POINT, LINE, POLYLINE) in capitals as the text, the entity's name,
    // its vertices' E N H in their order as the numbers.
    // CMD_Panel: OFF as the name, or the corners' E N H in their order as the numbers.
    // CMD_Instrument: the words given in pairs, the keyword in capitals (MODEL, NAME, TRACKING,
    // SCANNER, MEASMODES, CONNECTED) and its value (the switches ON or OFF in capitals).
    // CMD_Wall: the job, the layer and the device's name (local unless given); empty for WALL OFF.
    // CMD_Break and CMD_Face: OFF as the name, or the numbers. CMD_Edm: the kind and the mode
    // (TPI::MeasDataC's, the mode 0 when kept) as the numbers.
    const std::vector<std::string>& GetWords() const { return m_vstrWords; }
    bool IsOff() const { return m_strName == "OFF"; }
    // CMD_Fail only.
    FailureE GetFailure() const { return m_eFailure; }
    // CMD_Rover only.
    RoverE GetRover() const { return m_eRover; }
    // CMD_Gauge: the word after GAUGE in capitals is the name; the port of a protocol or
    // the bytes of RAW (escapes read) the text. CMD_Mpc: the word after MPC in capitals,
    // the words after it (a text in double quotes one word, without them), RAW's bytes.
    const std::string& GetText() const { return m_strText; }
    // CMD_Invalid only: what is wrong, with the line as it was given.
    const std::string& GetError() const { return m_strError; }

private:
    explicit HostCommandC(KindE eKind) : m_eKind(eKind) {}
    static HostCommandC Invalid(const std::string& strReason, const std::string& strLine);
    static HostCommandC ParseWorld(KindE eKind, const std::string& strRest, const std::string& strLine);
    // The rod's geometry checked: a tilt below 100 gon, L > d12 > 0 and d12 > d13 > 0.
    static HostCommandC CheckRod(HostCommandC oCommand, const std::string& strLine);
    // SETUP: GetNumbers holds the method, then the tie point's reflector height and
    // constant when given (GetName the tie point, empty for none), then the four standard
    // deviations when SIGMA gives them.
    static HostCommandC ParseSetup(const std::vector<std::string>& vstrWords, const std::string& strUsage,
                                   const std::string& strLine);
    static HostCommandC ParseTunnel(KindE eKind, const std::vector<std::string>& vstrWords, const std::string& strUsage,
                                    const std::string& strLine);
    static HostCommandC ParseInstrument(const std::vector<std::string>& vstrWords, const std::string& strUsage,
                                        const std::string& strLine);
    static HostCommandC ParseSetting(const std::vector<std::string>& vstrWords, const std::string& strLine);
    static HostCommandC ParseGauge(const std::string& strRest, const std::string& strLine);
    static HostCommandC ParseMpc(const std::string& strRest, const std::string& strLine);
    // CONFIGSET: the application, the set's number and the source set's when FROM gives one
    // as the numbers, the set's name the name.
    static HostCommandC ParseConfigSet(const std::string& strRest, const std::string& strLine);
    static HostCommandC ParseGms(const std::string& strRest, const std::string& strLine);
    static std::string ReadRawBytes(const std::vector<std::string>& vstrWords, std::string& strBytes);
    // CAD's kind, name and vertices; a count of numbers the kind does not take is refused.
    static HostCommandC ParseCad(const std::vector<std::string>& vstrWords, const std::string& strUsage,
                                 const std::string& strLine);
    // PANEL's nine corner coordinates, or OFF; a triangle without area is refused.
    static HostCommandC ParsePanel(const std::vector<std::string>& vstrWords, const std::string& strUsage,
                                   const std::string& strLine);
    // The word ROVER, FIX and SENSOR take first, as the kind reads it; false when it is none.
    bool TakeFirstWord(std::vector<std::string>& vstrWords);

    KindE m_eKind;
    std::optional<GUI::KeyC> m_oKey;
    long m_lMilliseconds = 0;
    std::string m_strName;
    std::vector<double> m_vdNumbers;
    std::vector<std::string> m_vstrWords;
    FailureE m_eFailure = FAIL_Dist;
    RoverE m_eRover = ROVER_Grid;
    std::string m_strError;
    std::string m_strText;
};
