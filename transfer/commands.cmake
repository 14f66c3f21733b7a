# The read and write commands (zq_transfer): their schedules and the exchanges they share.
add_library(zq_transfer STATIC
    radio_exchange.cpp radio_exchange.h
    read_from_radio.cpp read_from_radio.h
    read_schedule.cpp read_schedule.h
    transfer_observer.h
    transfer_steps.cpp transfer_steps.h
    write_schedule.cpp write_schedule.h
    write_to_radio.cpp write_to_radio.h)
target_include_directories(zq_transfer PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(zq_transfer PUBLIC zq_encoders zq_codec zq_link zq_editor)
