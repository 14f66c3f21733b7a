# The encoders that turn the configuration into the radio's blocks. QtCore only.
add_library(zq_encoders STATIC
    encoders.h
    encoders_text.cpp encoders_text.h
    encoders_fields.cpp encoders_fields.h
    encoders_channel.cpp encoders_channel.h
    encoders_settings.cpp encoders_settings.h)
target_include_directories(zq_encoders PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(zq_encoders PUBLIC zq_codec zq_model Qt6::Core)
