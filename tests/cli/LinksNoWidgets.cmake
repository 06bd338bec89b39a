# Fails when the command-line tool needs Qt Widgets (or Qt Print Support,
# which brings them in): it must run where no widget library is installed.
# Usage: cmake -DPROGRAM=path/to/mountrix-cli -P LinksNoWidgets.cmake
execute_process(COMMAND ldd "${PROGRAM}" OUTPUT_VARIABLE libraries RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT libraries MATCHES "libQt6Gui")
    message(FATAL_ERROR "ldd could not list the libraries of ${PROGRAM}:\n${libraries}")
endif()
if(libraries MATCHES "libQt6(Widgets|PrintSupport)[^\n]*")
    message(FATAL_ERROR "${PROGRAM} links ${CMAKE_MATCH_0}")
endif()
