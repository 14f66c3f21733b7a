# The configuration file and the report layout: QtCore only, so that the command-line tool
# links without a display.
add_library(zq_files STATIC
    configuration_file.cpp configuration_file.h
    read_only_file.cpp read_only_file.h
    report_layout.cpp report_layout.h
    zml_format.cpp zml_format.h
    zml_items.cpp zml_items.h
    zml_writer.cpp zml_writer.h)
target_include_directories(zq_files PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(zq_files PUBLIC zq_editor zq_model Qt6::Core)

# Drawing the report on a printer or into a PDF: the only part of this layer that needs QtGui.
add_library(zq_report_pdf STATIC report_printer.cpp report_printer.h)
target_link_libraries(zq_report_pdf PUBLIC zq_files Qt6::Gui Qt6::PrintSupport)

# libFuzzer target for the file reader (configure with clang and -DZQ_FUZZ=ON; see
# scripts/fuzz.sh).
if(ZQ_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "ZQ_FUZZ needs clang (libFuzzer): configure with CXX=clang++")
    endif()
    add_executable(zml_open_fuzz fuzz/zml_open_fuzz.cpp)
    set(zq_fuzz_flags -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
    target_compile_options(zml_open_fuzz PRIVATE ${zq_fuzz_flags})
    target_link_options(zml_open_fuzz PRIVATE ${zq_fuzz_flags})
    target_link_libraries(zml_open_fuzz PRIVATE zq_files)
endif()
