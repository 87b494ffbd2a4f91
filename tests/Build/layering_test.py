#!/usr/bin/env python3
"""The layering check finds each arrow that runs upward in a small tree, and only those."""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import layering  # noqa: E402

APPLICATIONS = """# The file library, below the converters and the importers.
field_library(NAME CorvaneImporterFiles
  DIRS ${CMAKE_CURRENT_SOURCE_DIR}/Common/FileLibrary/Src
  LINK Common)
set(INGEST_DIR ${CMAKE_CURRENT_SOURCE_DIR}/Common/CorvaneImporters/Src)
field_library(NAME ConvertersBase
  DIRS ${CMAKE_CURRENT_SOURCE_DIR}/Common/ConvertersBase/Src
  LINK CorvaneImporterFiles TmqGeometry Common)
field_library(NAME ConvertersCommon STATIC
  DIRS ${CMAKE_CURRENT_SOURCE_DIR}/Common/ConvertersCommon/Src
  LINK ConvertersBase Common)
field_library(NAME CorvaneIngestChoosers DIRS ${INGEST_DIR} LINK ConvertersBase)
field_library(NAME MachineLink STATIC
  DIRS ${CMAKE_CURRENT_SOURCE_DIR}/Common/MachineLink/Src ${CMAKE_CURRENT_SOURCE_DIR}/TPS/MachineLink/Src
  LINK Common ABLTPS)
set(STEERWISE_DIR ${CMAKE_CURRENT_SOURCE_DIR}/TPS/Steerwise/Src)
field_library(NAME Steerwise FILES ${STEERWISE_DIR}/STW_ComSync.cpp LINK MachineLink Common)
field_library(NAME Fusionfix_TPS
  DIRS ${CMAKE_CURRENT_SOURCE_DIR}/Common/FusionFix/Src ${CMAKE_CURRENT_SOURCE_DIR}/TPS/FusionFix/Src
  LINK MachineLink Common)
"""
OLD_FILE_LIBRARY = """field_library(NAME CorvaneImporterFiles
  DIRS ${CMAKE_CURRENT_SOURCE_DIR}/Common/FileLibrary/Src
  LINK Common)
set(INGEST_DIR ${CMAKE_CURRENT_SOURCE_DIR}/Common/CorvaneImporters/Src)"""
GLOBBED_FILE_LIBRARY = """set(INGEST_DIR ${CMAKE_CURRENT_SOURCE_DIR}/Common/CorvaneImporters/Src)
file(GLOB IMPORTER_FILES_SOURCES CONFIGURE_DEPENDS ${INGEST_DIR}/IO_*.cpp)
field_library(NAME CorvaneImporterFiles FILES ${IMPORTER_FILES_SOURCES}
  LINK Common)"""
MATH = """field_library(NAME Math DIRS ${CMAKE_CURRENT_SOURCE_DIR}/Src
  INCLUDE ${CMAKE_CURRENT_SOURCE_DIR}/Include
  LINK Common TmqGeometry)
"""
SENSOR_DATA = """field_library(NAME SensorData DIRS ${CMAKE_CURRENT_SOURCE_DIR}/Src
  INCLUDE ${CMAKE_CURRENT_SOURCE_DIR}/Include
  LINK TmqGeometry Common)
"""
ABL = """field_library(NAME ABL DIRS ${CMAKE_CURRENT_SOURCE_DIR}/Src LINK GUI SensorData Common)
"""
PORTS = """field_library(NAME ABLPorts DIRS ${CMAKE_CURRENT_SOURCE_DIR}/Src
  INCLUDE ${CMAKE_CURRENT_SOURCE_DIR}/Include
  LINK GUI TmqDataBase Common)
"""
COORD = """field_library(NAME ABLCoord DIRS ${CMAKE_CURRENT_SOURCE_DIR}/Src
  INCLUDE ${CMAKE_CURRENT_SOURCE_DIR}/Include
  LINK SensorData TmqDataBase TmqGeometry Common PROJ::proj)
"""
MAP = """field_library(NAME ABLMap DIRS ${CMAKE_CURRENT_SOURCE_DIR}/Src
  INCLUDE ${CMAKE_CURRENT_SOURCE_DIR}/Include
  LINK GUI TmqDataBase TmqGeometry Common)
"""
BENCH = """field_bench(NAME bench_Road DIRS ${CMAKE_CURRENT_SOURCE_DIR} LINK RoadComputation TestKit)
target_include_directories(bench_Road PRIVATE ${CMAKE_SOURCE_DIR}/bench/Common)
"""


def tree(root, changes=None):
    files = {
        "Applications/CMakeLists.txt": APPLICATIONS,
        "Applications/Common/FileLibrary/Src/IO_Utf8.h": "#pragma once\n",
        "Applications/Common/FileLibrary/Src/IO_IOException.h": "#pragma once\n",
        "Applications/Common/CorvaneImporters/Hdr/CVI_Application.h": "#pragma once\n",
        "Applications/Common/ConvertersBase/Src/IO_StreamWriter.cpp":
            '#include "IO_StreamWriter.h"\n#include "IO_IOException.h"\n#include "IO_Utf8.h"\n',
        "Applications/Common/ConvertersBase/Src/IO_StreamWriter.h": "#pragma once\n",
        "Applications/Common/ConvertersCommon/Src/EXP_IOChapters.cpp": '#include "IO_IOException.h"\n',
        "Applications/Common/SurveyXSection/src/SXS_SurveyGui.h": "#pragma once\n",
        "Applications/Common/SurveyXSection/src/SXS_SurveyAppl.cpp":
            '#include "SXS_SurveyGui.h"\n#include "ABL/MessageBoxC.h"\n',
        "Applications/TPS/SurveyXSection/Src/SXS_TPS_SurveyPage.h": "#pragma once\n",
        "Applications/TPS/SurveyXSection/Src/SXS_TPS_SurveyPage.cpp":
            '#include "SXS_TPS_SurveyPage.h"\n#include "SXS_SurveyGui.h"\n',
        "Applications/Common/RefLine/Src/REF_SensorRefLineAppl.h": '#include "REF_RefLineAppl.h"\n',
        "Applications/Common/RefLine/Src/REF_RefLineAppl.h": "#pragma once\n",
        "Applications/GPS/RefLine/Src/REF_GPS_Models.h": '#include "REF_RefLineAppl.h"\n',
        "Platform/Math/CMakeLists.txt": MATH,
        "Platform/Math/Include/MAT/Angle.h": '#include "GMP/PointC.h"\n',
        "Platform/Math/Src/Angle.cpp": '#include "MAT/Angle.h"\n#include "UTL/Report.h"\n#include <cmath>\n',
        "Platform/Common/Include/UTL/Report.h": "#pragma once\n",
        "Platform/TmqGeometry/Include/GMP/PointC.h": "#pragma once\n",
        "Platform/GUI/Include/GUI/ClockC.h": "#pragma once\n",
        "Platform/GUI/Include/GUI/TimerC.h": "#pragma once\n",
        "Platform/SensorData/CMakeLists.txt": SENSOR_DATA,
        "Platform/SensorData/Include/SensorData/SimulatedGaugeDeviceC.h": '#include <deque>\n',
        "Platform/SensorData/Src/SensorC.cpp": '#include "TPI/SensorC.h"\n#include "Common/DeviceClockC.h"\n',
        "Platform/Common/Include/Common/DeviceClockC.h": "#pragma once\n",
        "Platform/ABL/CMakeLists.txt": ABL,
        "Platform/ABLCoord/CMakeLists.txt": COORD,
        "Platform/ABLCoord/Include/CVT/ConverterC.h":
            '#include "SensorData/PositionC.h"\nnamespace CVT\n{\nclass ConverterC\n{\n};\n} // namespace CVT\n',
        "Platform/ABLCoord/Src/ConverterC.cpp": '#include "CVT/ConverterC.h"\n#include "ODM/DbJobC.h"\n#include <proj.h>\n',
        "Platform/ABLPorts/CMakeLists.txt": PORTS,
        "Platform/ABLPorts/Include/ABLPorts/SerialPortC.h": '#include "Common/StringC.h"\n',
        "Platform/ABLPorts/Src/SerialPortC.cpp": '#include "ABLPorts/SerialPortC.h"\n#include "GUI/ClockC.h"\n',
        "Platform/ABLPorts/Include/ABLPorts/StorageDevicesC.h": '#include "ODM/DbStorageC.h"\n',
        "Platform/ABLPorts/Include/ABLPorts/MemoryDeviceCtrlC.h": '#include "GUI/ComboLineCtrlC.h"\n',
        "Platform/ABLPorts/Src/MemoryDeviceCtrlC.cpp":
            '#include "ABLPorts/MemoryDeviceCtrlC.h"\n#include "ABLPorts/StorageDevicesC.h"\n',
        "Platform/TmqDataBase/Include/ODM/DbStorageC.h": "#pragma once\n",
        "Platform/GUI/Include/GUI/ComboLineCtrlC.h": "#pragma once\n",
        "Platform/ABL/Include/ABL/AppSystemInfoC.h": '#include "ABLPorts/StorageDevicesC.h"\n',
        "Platform/ABLMap/CMakeLists.txt": MAP,
        "Platform/ABLMap/Include/ABLMap/MapDialogC.h": '#include "GUI/ClockC.h"\n',
        "Platform/ABLMap/Src/MapDialogC.cpp": '#include "ABLMap/MapDialogC.h"\n#include "ODM/DbJobC.h"\n',
        "Platform/SensorData/Include/SensorData/PositionC.h": "#pragma once\n",
        "Platform/TmqDataBase/Include/ODM/DbJobC.h": "#pragma once\n",
        "Platform/Common/Include/Common/StringC.h": "#pragma once\n",
        "Platform/ABL/Include/ABL/Sun.h": '#include "GMP/PointC.h"\n',
        "Platform/ABL/Src/Sun.cpp": '#include "ABL/Sun.h"\n#include "CVT/ConverterC.h"\n#include "GUI/ClockC.h"\n',
        "Applications/Common/AlidorToolset/SRC/CVE_XMLManager.cpp":
            '#include "CVE_XMLManager.h"\n#include "CVE_CrossSectsDocObjects.h"\n',
        "Applications/Common/AlidorToolset/SRC/CVE_CrossSectsDocObjects.cpp":
            '#include "CVE_CrossSectsDocObjects.h"\n#include "CVE_LandXmlDocObjects.h"\n'
            "double Factor() const { return GetLinearFactor(); }\n",
        "Applications/Common/MachineLink/Src/STW_SerialLink.h": '#include "STW_ComProtocol.h"\n',
        "Applications/Common/MachineLink/Src/STW_ComProtocol.h": "#pragma once\n",
        "Applications/TPS/MachineLink/Src/STW_SearchWindow.h": '#include "TPI/PrismSearchConfigC.h"\n',
        "Applications/TPS/Steerwise/Src/STW_ComSync.h": '#include "STW_SerialLink.h"\n',
        "Applications/TPS/Steerwise/Src/STW_ComSync.cpp": '#include "STW_ComSync.h"\n',
        "Applications/Common/FusionFix/Src/FFX_ComAdapter.h": '#include "STW_SerialLink.h"\n',
        "Applications/TPS/FusionFix/Src/FFX_TPS_PrismAreaSearchController.h": '#include "STW_SearchWindow.h"\n',
        "bench/Platform/Road/CMakeLists.txt": BENCH,
        "bench/Platform/Road/RoadBench.cpp": '#include "AlignmentBuilder.h"\n#include "../../Common/BenchJobC.h"\n',
        "bench/Common/BenchJobC.h": "#pragma once\n",
        "testkit/AlignmentBuilder.h": "#pragma once\n",
        "tests/Platform/Road/RoadTest.cpp": '#include "AlignmentBuilder.h"\n',
        "tests/Platform/Road/ElementEndCheck.h": "#pragma once\n",
        "Applications/Common/AlidorToolset/SRC/CVE_LandXmlDocObjects.cpp":
            '#include "LandXml/LinearUnit.h"\nconst auto* p = LandXml::FindLinearUnit(strName);\n',
    }
    files.update(changes or {})
    for name, text in files.items():
        if text is None:
            continue
        path = root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")


class LayeringTest(unittest.TestCase):
    def faults(self, changes=None):
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            tree(root, changes)
            return list(layering.faults(root))

    def test_a_tree_whose_arrows_all_run_downward_has_no_fault(self):
        self.assertEqual([], self.faults())

    def test_each_upward_arrow_is_found(self):
        cases = [
            ("the file library back among the importer's headers",
             {"Applications/Common/FileLibrary/Src/IO_Utf8.h": None,
              "Applications/Common/CorvaneImporters/Hdr/IO_Utf8.h": "#pragma once\n"},
             "ConvertersBase/Src/IO_StreamWriter.cpp: includes IO_Utf8.h of Applications/Common/CorvaneImporters"),
            ("the chapters including an importer header by its path",
             {"Applications/Common/ConvertersCommon/Src/EXP_IOChapters.cpp": '#include "../Hdr/CVI_Application.h"\n'},
             "EXP_IOChapters.cpp: includes ../Hdr/CVI_Application.h"),
            ("the file library built from the importer's folder again",
             {"Applications/CMakeLists.txt": APPLICATIONS.replace(OLD_FILE_LIBRARY, GLOBBED_FILE_LIBRARY)},
             "ConvertersBase: links CorvaneImporterFiles, built from Applications/Common/CorvaneImporters"),
            ("the chapters linking the importer's choosers",
             {"Applications/CMakeLists.txt": APPLICATIONS.replace("LINK ConvertersBase Common)",
                                                                  "LINK ConvertersBase CorvaneIngestChoosers Common)")},
             "ConvertersCommon: links CorvaneIngestChoosers"),
            ("a shared cross-section source including the total station's header",
             {"Applications/Common/SurveyXSection/src/SXS_SurveyAppl.cpp": '#include "SXS_TPS_SurveyPage.h"\n'},
             "SXS_SurveyAppl.cpp: includes SXS_TPS_SurveyPage.h of a sensor build"),
            ("a shared reference-line source including the receiver's header",
             {"Applications/Common/RefLine/Src/REF_SensorRefLineAppl.h": '#include "REF_GPS_Models.h"\n'},
             "REF_SensorRefLineAppl.h: includes REF_GPS_Models.h of a sensor build"),
            ("Math linking the application base",
             {"Platform/Math/CMakeLists.txt": MATH.replace("LINK Common TmqGeometry", "LINK Common TmqGeometry GUI ABL")},
             "Math links GUI"),
            ("Math including the host clock",
             {"Platform/Math/Src/Angle.cpp": '#include "MAT/Angle.h"\n#include "GUI/ClockC.h"\n'},
             "Platform/Math/Src/Angle.cpp: includes GUI/ClockC.h of GUI"),
            ("a Math header including the converter",
             {"Platform/Math/Include/MAT/Angle.h": '#include "CVT/ConverterC.h"\n'},
             "MAT/Angle.h: includes CVT/ConverterC.h of ABLCoord"),
            ("the serial ports linking the application base",
             {"Platform/ABLPorts/CMakeLists.txt": PORTS.replace("LINK GUI TmqDataBase Common", "LINK GUI TmqDataBase Common ABL")},
             "Platform/ABLPorts/CMakeLists.txt: ABLPorts links ABL"),
            ("the converter asking the application base for the measurement job",
             {"Platform/ABLCoord/Src/ConverterC.cpp": '#include "CVT/ConverterC.h"\n#include "ABL/Sun.h"\n'},
             "Platform/ABLCoord/Src/ConverterC.cpp: includes ABL/Sun.h of ABL"),
            ("a serial port header including the converter beside it",
             {"Platform/ABLPorts/Include/ABLPorts/SerialPortC.h": '#include "CVT/ConverterC.h"\n'},
             "ABLPorts/SerialPortC.h: includes CVT/ConverterC.h of ABLCoord"),
            ("the memory-device line asking the application base for the devices",
             {"Platform/ABLPorts/Src/MemoryDeviceCtrlC.cpp":
                  '#include "ABLPorts/MemoryDeviceCtrlC.h"\n#include "ABL/AppSystemInfoC.h"\n'},
             "Platform/ABLPorts/Src/MemoryDeviceCtrlC.cpp: includes ABL/AppSystemInfoC.h of ABL"),
            ("the converter linking the host's clock",
             {"Platform/ABLCoord/CMakeLists.txt": COORD.replace("LINK SensorData", "LINK GUI SensorData")},
             "Platform/ABLCoord/CMakeLists.txt: ABLCoord links GUI"),
            ("the map's page reaching up into the application base",
             {"Platform/ABLMap/Src/MapDialogC.cpp": '#include "ABLMap/MapDialogC.h"\n#include "ABL/Sun.h"\n'},
             "Platform/ABLMap/Src/MapDialogC.cpp: includes ABL/Sun.h of ABL"),
            ("the map linking the application base",
             {"Platform/ABLMap/CMakeLists.txt": MAP.replace("LINK GUI", "LINK ABL GUI")},
             "Platform/ABLMap/CMakeLists.txt: ABLMap links ABL"),
            ("the application base naming the rail application's job sub-kind",
             {"Platform/ABL/Src/Sun.cpp": '#include "ABL/Sun.h"\nlong l = ODM::DbJobC::JSK_Corvane_Rail;\n'},
             "Platform/ABL/Src/Sun.cpp: names JSK_Corvane_Rail"),
            ("the template objects including the design file's reader",
             {"Applications/Common/AlidorToolset/SRC/CVE_CrossSectsDocObjects.cpp":
                 '#include "CVE_CrossSectsDocObjects.h"\n#include "CVE_XMLManager.h"\n'},
             "CVE_CrossSectsDocObjects.cpp: includes CVE_XMLManager.h"),
            ("the template objects asking the reader for the store",
             {"Applications/Common/AlidorToolset/SRC/CVE_CrossSectsDocObjects.h":
                 "XSectTableC& Store() { return XMLManagerC::Instance()->GetTemplateStore(); }\n"},
             "CVE_CrossSectsDocObjects.h: calls XMLManagerC"),
            ("the machine system's adapter including the machine guidance's link",
             {"Applications/TPS/Steerwise/Src/STW_SerialLink.h": "#pragma once\n",
              "Applications/Common/MachineLink/Src/STW_SerialLink.h": None,
              "Applications/TPS/Steerwise/Src/STW_ComSync.h": '#include "STW_SerialLink.h"\n'},
             "FFX_ComAdapter.h: includes STW_SerialLink.h of Steerwise"),
            ("the machine link including a header of the machine guidance",
             {"Applications/TPS/MachineLink/Src/STW_SearchWindow.cpp": '#include "STW_ComSync.h"\n'},
             "STW_SearchWindow.cpp: includes STW_ComSync.h of Steerwise"),
            ("the machine guidance including the machine system's header",
             {"Applications/TPS/Steerwise/Src/STW_ComSync.cpp": '#include "FFX_ComAdapter.h"\n'},
             "STW_ComSync.cpp: includes FFX_ComAdapter.h of Fusionfix_TPS"),
            ("the machine link linking the machine guidance",
             {"Applications/CMakeLists.txt": APPLICATIONS.replace("LINK Common ABLTPS)", "LINK Steerwise Common ABLTPS)")},
             "MachineLink: links Steerwise"),
            ("the machine link's shared half including its total-station half",
             {"Applications/Common/MachineLink/Src/STW_SerialLink.h": '#include "STW_SearchWindow.h"\n'},
             "Common/MachineLink/Src/STW_SerialLink.h: includes STW_SearchWindow.h of a sensor build"),
            ("a benchmark including a test header by its path",
             {"bench/Platform/Road/RoadBench.cpp": '#include "../../../tests/Platform/Road/ElementEndCheck.h"\n'},
             "RoadBench.cpp: includes ../../../tests/Platform/Road/ElementEndCheck.h from tests/"),
            ("a benchmark putting a test folder on its include path",
             {"bench/Platform/Road/CMakeLists.txt":
                 BENCH + "target_include_directories(bench_Road PRIVATE ${CMAKE_SOURCE_DIR}/tests/Platform/Road)\n"},
             "bench/Platform/Road/CMakeLists.txt: puts a folder of tests/"),
            ("the alignment editor reading its own units again",
             {"Applications/Common/AlidorToolset/SRC/CVE_LandXmlDocObjects.cpp":
                 'if (IsName(pszValue, L"USSurveyFoot")) dFactor = 1.0 / 3.28083333333;\n'},
             "CVE_LandXmlDocObjects.cpp: reads USSurveyFoot itself"),
            ("the mesh kit knowing a binary DXF file by itself",
             {"Platform/TmqMsc100/Src/GPolyhedronReaders.cpp": 'if (strText.rfind("AutoCAD Binary DXF", 0) == 0)\n'},
             "GPolyhedronReaders.cpp: reads AutoCAD Binary DXF itself"),
            ("a simulated sensor's header including the GUI's timer",
             {"Platform/SensorData/Include/SensorData/SimulatedGaugeDeviceC.h": '#include "GUI/TimerC.h"\n'},
             "SimulatedGaugeDeviceC.h: includes GUI/TimerC.h of GUI"),
            ("a simulated sensor reading the GUI's clock",
             {"Platform/SensorData/Src/SensorC.cpp": '#include "GUI/ClockC.h"\n'},
             "Platform/SensorData/Src/SensorC.cpp: includes GUI/ClockC.h of GUI"),
            ("the simulated sensors linking the GUI",
             {"Platform/SensorData/CMakeLists.txt": SENSOR_DATA.replace("LINK TmqGeometry Common", "LINK TmqGeometry Common GUI")},
             "SensorData: links GUI"),
            ("the simulated sensors linking the GUI through the application base",
             {"Platform/SensorData/CMakeLists.txt": SENSOR_DATA.replace("LINK TmqGeometry Common", "LINK ABL Common")},
             "SensorData: links GUI"),
            ("the number helpers' folder held by Math as well as by Common",
             {"Platform/Math/Include/UTL/Numeric.h": "#pragma once\n"},
             "UTL/: an include folder of Common and Math"),
            ("the application base defining the coordinate converter's class name again",
             {"Platform/ABL/CMakeLists.txt": ABL.replace("LINK GUI", "LINK ABLCoord GUI"),
              "Platform/ABL/Src/Sun.h": "namespace CVT {\nclass ConverterC : public BaseC\n{\n  int i;\n};\n}\n"},
             "CVT::ConverterC: defined in Platform/ABL/Src/Sun.h of ABL and Platform/ABLCoord/Include/CVT/ConverterC.h"),
            ("an application's library holding a folder of the platform's",
             {"Applications/Common/Solidcalc/Include/GMP/SolidC.h": "#pragma once\n"},
             "GMP/: an include folder of Solidcalc and TmqGeometry"),
        ]
        for what, changes, expected in cases:
            with self.subTest(what):
                found = self.faults(changes)
                self.assertEqual(1, len([f for f in found if expected in f]), found)

    def test_one_class_name_apart_or_only_declared_is_no_fault(self):
        found = self.faults({
            # The map does not link the converter: the two never meet in one process.
            "Platform/ABLMap/Src/MapDialogC.h": "namespace CVT\n{\nclass ConverterC\n{\n};\n}\n",
            # The application base links it, but only declares the class, or defines one of its
            # own file's anonymous namespace, a nested one, an enum class or a specialisation.
            "Platform/ABL/CMakeLists.txt": ABL.replace("LINK GUI", "LINK ABLCoord GUI"),
            "Platform/ABL/Src/Sun.h": "namespace CVT\n{\nclass ConverterC;\nenum class ConverterC { A };\n"
                                      "template <> struct ConverterC<int> {};\nclass SunC\n{\n  class ConverterC {};\n};\n}\n"
                                      "namespace\n{\nclass ConverterC {};\n}\n",
        })
        self.assertEqual([], found)

    def test_commented_lines_are_no_arrow(self):
        found = self.faults({
            "bench/Platform/Road/CMakeLists.txt": BENCH + "# was ${CMAKE_SOURCE_DIR}/tests/Platform/Road\n",
            "Platform/Math/CMakeLists.txt": MATH + "# field_library(NAME Math LINK GUI)\n",
        })
        self.assertEqual([], found)


if __name__ == "__main__":
    unittest.main()
