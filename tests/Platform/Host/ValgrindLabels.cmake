# The walks run under valgrind carry the label valgrind, so that a machine without it can
# leave them out (ctest -LE valgrind); they skip themselves there all the same.
set_tests_properties(HostTest.OneStartAndCloseLeaksNothing HostRailMeasureTest.ACheckMeasuredAndLeftLeaksNothing
                     PROPERTIES LABELS valgrind)
