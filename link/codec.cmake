# The radio's memory map and the decoders of its blocks. QtCore only: the emulator and the
# command-line tool link it without a serial port.
add_library(zq_codec STATIC
    memory_map.cpp memory_map.h
    decoders.h
    decoders_fields.cpp decoders_fields.h
    decoders_slot.cpp decoders_slot.h
    decoders_settings.cpp decoders_settings.h)
target_include_directories(zq_codec PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(zq_codec PUBLIC zq_model Qt6::Core)
