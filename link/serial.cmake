# The serial link (zq_link, QtCore + QtSerialPort): the port, the settings file and the port
# map, the clock, the handshake and the trace.
add_library(zq_link STATIC
    clock.h
    handshake.cpp handshake.h
    link_session.cpp link_session.h
    port_map.cpp port_map.h
    port_selection.cpp port_selection.h
    qserialport_link.cpp qserialport_link.h
    real_clock.cpp real_clock.h
    serial_link.h
    settings_file.cpp settings_file.h
    trace.cpp trace.h)
target_include_directories(zq_link PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(zq_link PUBLIC zq_codec Qt6::Core Qt6::SerialPort)

# Test doubles for code that talks to the radio: a virtual clock and a link to a scripted radio.
add_library(zq_link_testing STATIC
    testing/fake_radio_link.cpp testing/fake_radio_link.h
    testing/virtual_clock.cpp testing/virtual_clock.h)
target_link_libraries(zq_link_testing PUBLIC zq_link)
